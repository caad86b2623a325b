/*
 * Keeps the active players' bodies and entities as records in one shared table, moves and steps
 * them in turn, and passes entities to and from the block loader's storage. An entity gets its
 * record in `create_entity`, then its activation handler, then a turn in each `step`, and leaves
 * through `remove`. Removal takes effect at once, but the record stays readable until
 * `free_removed` runs outside any handler. Handlers may remove the very object being handled, so
 * liveness is tested again after they return. Snapshots read the same table in shares and leave
 * the entities active.
 */
#include "platform/objects/objects.hpp"

#include <algorithm>
#include <utility>

#include "platform/game_hooks.hpp"
#include "platform/map/blocks/block_loader.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/attachment.hpp"
#include "platform/objects/entity_call.hpp"
#include "platform/objects/physics/physics.hpp"
#include "platform/objects/turns/resting_turns.hpp"
#include "platform/objects/turns/turn_prefetcher.hpp"
#include "platform/server/clock.hpp"
#include "platform/storage/world_store.hpp"
#include "support/prefetch.hpp"
#include "support/records/bytes.hpp"

namespace terravox {
namespace {

constexpr std::string_view cleared_at_key = "objects_cleared_at";
/// Small enough that the threads of a checkpoint end their last shares close together; a share of mobs is some
/// tenth of a millisecond.
constexpr std::size_t objects_per_share = 128;

/// What has left the world has no block to wait in.
bool is_saved(const ObjectRecord& object) {
  return object.properties.ent_saved_with_map && position_usable(object.position);
}

}  // namespace

Objects::Objects(Platform& platform)
    : platform_(platform),
      table_(std::make_unique<ObjectTable>(platform)),
      physics_(std::make_unique<Physics>(platform, *table_)),
      resting_turns_(std::make_unique<RestingTurns>(platform, *table_)) {
  const auto read_time = [](std::string_view bytes) { return ByteReader(bytes).read_double(); };
  // Without a stored time the member keeps its initial 0, so nothing stored at game time 0 or
  // later counts as cleared.
  cleared_at_ = platform.store.read_decoded(RecordKind::world, cleared_at_key, read_time).value_or(cleared_at_);
}

Objects::~Objects() = default;

void Objects::add_entity_type(EntityTypeDef definition) {
  // Entities and the registry point at the definition itself. Holding it by `unique_ptr` keeps its
  // address when the vector grows.
  const auto& type = entity_types_.emplace_back(std::make_unique<EntityTypeDef>(std::move(definition)));
  // The name is read from the stored type because `definition` has been moved from. Entities of a
  // replaced type keep their pointer to the older definition.
  entity_registry_[type->registered_name] = type.get();
}

const NameMap<const EntityTypeDef*>& Objects::entity_registry() const {
  return entity_registry_;
}

// Coming and going

ObjectHandle Objects::spawn_entity(Vec3 position, std::string_view type_name, std::string_view static_data) {
  const auto* type = find_entry(entity_registry_, type_name);
  if (!type || !position_usable(position)) return {};

  ObjectRecord& object = create_entity(**type, position);
  // The lambda may use `object` after activation even if the entity removed itself, since removal
  // leaves the record in place.
  call_entity(platform_.mods, *object.entity, [&](Entity& entity) {
    entity.handle_activate(static_data, 0);
    // The returned data is not used here. An entity that removed itself while activating is not
    // asked for it.
    if (object.is_live()) entity.save_static_data();
  });
  // Saving runs the entity's code too, so it may have removed itself since the test above.
  return object.is_live() ? object.handle : ObjectHandle{};
}

ObjectHandle Objects::drop_item_at(Vec3 position, const ItemPile& pile) {
  return pile.pile_is_empty() ? ObjectHandle{} : platform_.hooks.make_item_entity(position, pile);
}

// Builds the record and the entity and links them both ways, but runs no activation handler:
// `spawn_entity` and `activate_entities` do that afterwards. A type without `make_entity` gets a
// plain `Entity`.
ObjectRecord& Objects::create_entity(const EntityTypeDef& type, Vec3 position) {
  auto entity = type.make_entity ? type.make_entity(platform_.game) : std::make_unique<Entity>();
  ObjectRecord& object = table_->add(position, type.initial_object_properties);
  entity->object_ = object.handle;
  entity->type_ = &type;
  object.entity_bytes_in_use = static_cast<std::uint16_t>(entity->bytes_read_each_turn());
  object.entity = std::move(entity);
  // Listing as kin waits until the record owns its entity, so that whoever finds it there finds it
  // whole.
  if (object.entity->is_sought_by_kin()) table_->list_as_kin(object);
  return object;
}

ObjectHandle Objects::add_player_body(Vec3 position, const ObjectProperties& properties) {
  return table_->add_player(position, properties).handle;
}

void Objects::remove_player_body(ObjectHandle body) {
  if (ObjectRecord* object = table_->find(body.id())) remove(*object);
}

void Objects::remove(ObjectRecord& object) {
  if (!object.is_live()) return;

  // Set before anything else is called, so that a nested removal of the same object returns at the
  // test above.
  object.presence = Presence::leaving;
  // The object leaves its own parent first, then its children are let go. The loop takes the front
  // child anew each time because detaching shortens the list, and it ends only if it does.
  detach(*table_, platform_.mods, object);
  while (!object.children.empty()) detach(*table_, platform_.mods, *object.children.front());

  table_->remove(object);
  // The handler runs last, when the object is already out of the table and no longer live. A
  // player's body has no entity and gets no call.
  if (object.entity) call_entity(platform_.mods, *object.entity, [](Entity& entity) { entity.handle_deactivate(); });
}

void Objects::clear_all_objects(ClearMode mode) {
  // Goes through `remove`, not `store`, so these entities get their deactivation handler but are
  // not handed to the block loader.
  table_->for_each_entity([this](ObjectRecord& object) { remove(object); });
  platform_.blocks.clear_stored_entities(mode == ClearMode::full);

  cleared_at_ = platform_.clock.game_seconds();
  ByteWriter record;
  record.write_double(cleared_at_);
  // Written to the world store so that entities in blocks that load after a restart are still
  // recognised as cleared.
  platform_.store.write(RecordKind::world, cleared_at_key, record.take());
}

void Objects::free_removed() {
  table_->free_removed();
}

// Queries

std::vector<ObjectHandle> Objects::nearby_objects(Vec3 center, double radius) const {
  std::vector<ObjectHandle> found;
  nearby_objects(center, radius, found);
  return found;
}

namespace {

/// So that rounding does not lose an object that lies on the boundary.
Box search_region(Vec3 center, double radius) {
  return Box::cube(radius + contact_tolerance).moved_by(center);
}

}  // namespace

void Objects::nearby_objects(Vec3 center, double radius, std::vector<ObjectHandle>& found) const {
  found.clear();
  // Written as a negation so that a NaN radius is turned away along with negative ones, leaving
  // `found` empty.
  if (!(radius >= 0)) return;

  const double reach = radius + contact_tolerance;
  table_->for_each_around(search_region(center, radius), [&](const ObjectRecord& object) {
    const Vec3 offset = object.position - center;
    // The region is a cube, so its corners reach beyond the radius. With radius 5 and the
    // tolerance left aside, an offset of (4, 4, 0) is inside the cube, but 32 exceeds 25 and it is
    // dropped.
    if (vector::dot(offset, offset) <= reach * reach) found.push_back(object.handle);
  });
  // The search need not meet the objects in order of creation, which callers are promised. Sorting
  // by id restores it.
  if (found.size() > 1) std::ranges::sort(found, {}, &ObjectHandle::id);
}

bool Objects::nearby_players(Vec3 center, double radius, std::size_t candidates,
                             std::vector<ObjectHandle>& found) const {
  found.clear();
  // Beyond this the cells around outnumber any crowd, and their count could overflow.
  constexpr double farthest_search = 1024;
  // False means that no search was made, while true with an empty `found` means that nobody is
  // near. Callers must tell the two apart.
  if (!(radius >= 0 && radius <= farthest_search)) return false;

  // A cell costs a lookup, and a player tested in turn a look at its position: the grid pays where it has fewer cells.
  const Box region = search_region(center, radius);
  // A tie goes to testing the players: with 10 candidates, 9 cells are searched and 10 are not.
  if (ObjectTable::player_cells_around(region) >= static_cast<std::int64_t>(candidates)) return false;

  const double reach = radius + contact_tolerance;
  table_->for_each_player_around(region, [&](const ObjectRecord& player) {
    const Vec3 offset = player.position - center;
    if (vector::dot(offset, offset) <= reach * reach) found.push_back(player.handle);
  });
  return true;
}

std::uint64_t Objects::object_change_count() const {
  return table_->change_count();
}

bool Objects::has_kin_changed_near(Vec3 center, double radius, std::uint64_t since) const {
  return radius >= 0 && table_->has_kin_changed_around(search_region(center, radius), since);
}

std::vector<Entity*> Objects::live_entity_tables() const {
  std::vector<Entity*> entities;
  table_->for_each_entity([&](ObjectRecord& object) { entities.push_back(object.entity.get()); });
  return entities;
}

ObjectHandle Objects::find_by_serial(std::uint32_t serial) const {
  const auto serial_of = [](const ObjectRecord* object) { return object->handle.id().serial; };
  // The binary search relies on the table's list being sorted by rising serial.
  const auto found = std::ranges::lower_bound(table_->in_order(), serial, {}, serial_of);
  // The search gives the first serial that is not smaller: among 3, 5 and 9, looking for 6 lands
  // on 9, which the comparison rejects. The end must be ruled out before the element is read.
  const bool is_there = found != table_->in_order().end() && serial_of(*found) == serial && (*found)->is_live();
  return is_there ? (*found)->handle : ObjectHandle{};
}

int Objects::count_in_block(BlockPos block) const {
  return table_->count_in_block(block);
}

Objects::Contact Objects::last_contact(ObjectHandle object) const {
  const ObjectRecord* record = table_->find(object.id());
  return record ? record->contact : Contact{};
}

void Objects::store_health(ObjectHandle object, int health) {
  if (ObjectRecord* record = table_->find(object.id())) record->health = health;
}

// Storage

std::vector<StoredEntity> Objects::activate_entities(std::vector<StoredEntity> entities) {
  std::vector<StoredEntity> of_unknown_type;
  for (StoredEntity& stored : entities) {
    // Strictly earlier: after a clearing at 500, an entity stored at 499 is dropped and one stored
    // at 500 comes back. Dropped ones are not returned to the caller either.
    if (stored.stored_at < cleared_at_) continue;

    const auto* type = find_entry(entity_registry_, stored.type_name);
    if (!type) {
      of_unknown_type.push_back(std::move(stored));
      continue;
    }

    ObjectRecord& object = create_entity(**type, stored.position);
    // The stored state is put back before activation, so that the handler sees it and can still
    // change it.
    object.velocity = stored.velocity;
    object.heading = stored.heading;
    object.health = stored.health;
    // An entity stored at 100 and activated at 160 is told 60 seconds. A stored time ahead of the
    // clock gives 0, never a negative span.
    const double seconds_stored = std::max(platform_.clock.game_seconds() - stored.stored_at, 0.0);
    call_entity(platform_.mods, *object.entity,
                [&](Entity& entity) { entity.handle_activate(stored.static_data, seconds_stored); });
  }
  return of_unknown_type;
}

void Objects::store_inactive_entities() {
  table_->for_each_entity([this](ObjectRecord& object) { store_if_inactive(object); });
}

void Objects::store_if_inactive(ObjectRecord& object) {
  const MapBlock* block = home_block(object);
  // A block that is not found counts as inactive, so an entity that wandered out of the loaded map
  // is put away too.
  if (!block || !block->is_active) store(object);
}

void Objects::store(ObjectRecord& object) {
  std::string static_data;
  // Static data is taken while the entity is still live, before `remove` deactivates it. An entity
  // that is not saved with the map is not asked and is simply removed.
  if (is_saved(object)) {
    call_entity(platform_.mods, *object.entity, [&](Entity& entity) { static_data = entity.save_static_data(); });
  }

  // Giving its static data may have made it remove itself.
  const bool is_kept = object.is_live() && is_saved(object);
  remove(object);
  // The stored form is read from the removed record, so it includes whatever the deactivation
  // handler changed in position, velocity, heading or health, but not in static data.
  if (is_kept) platform_.blocks.store_entity(stored_form(object, std::move(static_data)));
}

std::size_t Objects::entity_share_count() const {
  // Rounds up, so the last share may be partly filled: 128 objects make 1 share, 129 make 2, and
  // none make 0.
  return (table_->in_order().size() + objects_per_share - 1) / objects_per_share;
}

/// Thousands of records and entities lie scattered in memory, and each is read only once here: the next ones are asked
/// for ahead, the records first, their entities once the records have come, and what the entities will read once
/// the entities have.
std::optional<EntityWriteFailure> Objects::snapshot_entities(std::size_t share, StaticDataRoom& room,
                                                             FunctionRef<void(const StoredEntityView&)> take) const {
  constexpr std::size_t records_ahead = 16;
  constexpr std::size_t entities_ahead = 8;
  constexpr std::size_t static_data_ahead = 4;
  const std::vector<ObjectRecord*>& objects = table_->in_order();
  const double now = platform_.clock.game_seconds();
  // Share 2 covers indexes 256 to 383, or fewer at the end of the list. Shares are cut by
  // position, so players and unsaved entities take up places but are skipped below.
  const std::size_t end = std::min(objects.size(), (share + 1) * objects_per_share);
  for (std::size_t index = share * objects_per_share; index < end; ++index) {
    if (index + records_ahead < end) prefetch_memory(objects[index + records_ahead], sizeof(ObjectRecord));
    if (index + entities_ahead < end) prefetch_memory(objects[index + entities_ahead]->entity.get());
    if (index + static_data_ahead < end) {
      const ObjectRecord& later = *objects[index + static_data_ahead];
      // Only a live entity is asked, since a player's record has no entity to call.
      if (later.is_live_entity()) later.entity->prefetch_static_data();
    }
    const ObjectRecord& object = *objects[index];
    if (!object.is_live_entity() || !is_saved(object)) continue;
    if (auto failure = snapshot_entity(object, now, room, take)) return failure;
  }
  return std::nullopt;
}

/// The writer runs as no mod, since the shares may be taken side by side; its error is still its mod's.
std::optional<EntityWriteFailure> Objects::snapshot_entity(const ObjectRecord& object, double now, StaticDataRoom& room,
                                                           FunctionRef<void(const StoredEntityView&)> take) const {
  std::string_view static_data;
  // Writing and taking have separate handlers so that blame falls rightly: an error here belongs
  // to the entity's mod, one from `take` to no known mod.
  try {
    static_data = object.entity->write_static_data(room);
  } catch (...) {
    return EntityWriteFailure{object.entity->origin_mod(), std::current_exception()};
  }
  try {
    take({
        .type_name = object.entity->registered_name(),
        .position = object.position,
        .velocity = object.velocity,
        .heading = object.heading,
        .health = object.health,
        .static_data = static_data,
        .stored_at = now,
    });
  } catch (...) {
    return EntityWriteFailure{unknown_mod, std::current_exception()};
  }
  return std::nullopt;
}

StoredEntity Objects::stored_form(const ObjectRecord& object, std::string static_data) const {
  return {
      .type_name = object.entity->registered_name(),
      .position = object.position,
      .velocity = object.velocity,
      .heading = object.heading,
      .health = object.health,
      .static_data = std::move(static_data),
      .stored_at = platform_.clock.game_seconds(),
  };
}

// The step

/// Each object has its whole turn at once, while it and the nodes around it are in the processor's cache.
/// Objects that a handler adds wait for the next step.
void Objects::step(double seconds) {
  const std::vector<ObjectRecord*>& objects = table_->in_order();
  TurnPrefetcher prefetcher(platform_.map, *table_, *resting_turns_, physics_->resting_moves(), objects);
  // The count is fixed before the first turn, which leaves out objects added meanwhile. Access by
  // index stays valid if such additions make the list reallocate, but the list must not shrink
  // during the loop.
  for (std::size_t index = 0, count = objects.size(); index < count; ++index) {
    prefetcher.before_turn(index);
    ObjectRecord& object = *objects[index];
    // A resting turn that returns false falls through to a full turn, so the object does not miss
    // this step.
    if (object.is_resting && object.is_live() && resting_turns_->take_resting_turn(object, seconds)) continue;
    take_turn(object, seconds);
  }
}

void Objects::rest(ObjectRecord& object, const RestingWatch& watch) {
  resting_turns_->rest(object, watch);
}

void Objects::take_turn(ObjectRecord& object, double seconds) {
  if (object.is_live()) move(object, seconds);
  // Players' bodies end their turn here: they are moved but have no entity to step.
  if (!object.is_live_entity()) return;

  // The move may have carried the object into another block, so the remembered one is renewed
  // before the entity's handler runs.
  home_block(object);
  step_entity(*object.entity, seconds);
  // The step may have removed the entity, and a removed one must not be stored.
  if (object.is_live_entity()) store_if_inactive(object);
}

MapBlock* Objects::home_block(ObjectRecord& object) const {
  return platform_.map.find_block(ObjectTable::block_of(object), object.home_block);
}

void Objects::move(ObjectRecord& object, double seconds) {
  home_block(object);
  // An attached object skips physics and follows its seat. Its velocity and contact are cleared so
  // that nothing remains from its last free move.
  if (!object.parent) return physics_->move(object, seconds);

  object.velocity = {};
  object.contact = {};
  table_->move_to_seat(object);
}

void Objects::step_entity(Entity& entity, double seconds) {
  call_entity(platform_.mods, entity, [seconds](Entity& stepped) {
    // A replaced step runs instead of `handle_step`, not in addition to it.
    if (stepped.replaced_step_) {
      stepped.replaced_step_(seconds);
    } else {
      stepped.handle_step(seconds);
    }
  });
}

}  // namespace terravox
