#include "platform/objects/object_table.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace terravox {

ObjectRecord& ObjectTable::add(Vec3 position, const ObjectProperties& properties) {
  const std::uint32_t slot = take_free_slot();
  slots_[slot] = std::make_unique<ObjectRecord>();

  ObjectRecord& object = *slots_[slot];
  object.handle = {platform_, {++last_serial_, slot}};
  object.presence = Presence::live;
  object.position = position;
  object.properties = properties;
  object.health = properties.ent_max_health;
  object.armor = {{"fleshy", 100}};

  in_order_.push_back(&object);
  fine_grid_.insert(object, ++changes_);
  block_grid_.insert(object, changes_);
  note_body(object, properties.ent_collision_box);
  return object;
}

ObjectRecord& ObjectTable::add_player(Vec3 position, const ObjectProperties& properties) {
  ObjectRecord& player = add(position, properties);
  player.is_listed_player = true;
  player_grid_.insert(player, changes_);
  return player;
}

void ObjectTable::list_as_kin(ObjectRecord& object) {
  object.is_listed_kin = true;
  kin_grid_.insert(object, ++changes_);
}

std::uint32_t ObjectTable::take_free_slot() {
  if (free_slots_.empty()) {
    slots_.emplace_back();
    return static_cast<std::uint32_t>(slots_.size() - 1);
  }
  const std::uint32_t slot = free_slots_.back();
  free_slots_.pop_back();
  return slot;
}

void ObjectTable::remove(ObjectRecord& object) {
  object.presence = Presence::gone;
  fine_grid_.erase(object, ++changes_);
  block_grid_.erase(object, changes_);
  if (std::exchange(object.is_listed_body, false)) body_grid_.erase(object, changes_);
  if (std::exchange(object.is_listed_player, false)) player_grid_.erase(object, changes_);
  if (std::exchange(object.is_listed_kin, false)) kin_grid_.erase(object, changes_);
  removed_slots_.push_back(object.handle.id().slot);
}

void ObjectTable::free_removed() {
  if (removed_slots_.empty()) return;

  take_removed_out_of_order();
  for (const std::uint32_t slot : removed_slots_) {
    slots_[slot].reset();
    free_slots_.push_back(slot);
  }
  removed_slots_.clear();
}

/// A search by serial reads a few records where a pass over the whole list would read every one of them, which in a
/// large world is most of the memory that a step waits for; a pass is only cheaper when many have gone at once.
void ObjectTable::take_removed_out_of_order() {
  constexpr std::size_t records_read_per_search = 16;
  if (removed_slots_.size() * records_read_per_search > in_order_.size()) {
    std::erase_if(in_order_, [](const ObjectRecord* object) { return object->presence == Presence::gone; });
    return;
  }

  const auto serial_of = [](const ObjectRecord* object) { return object->handle.id().serial; };
  removed_places_.clear();
  for (const std::uint32_t slot : removed_slots_) {
    const auto found = std::ranges::lower_bound(in_order_, slots_[slot]->handle.id().serial, {}, serial_of);
    removed_places_.push_back(found - in_order_.begin());
  }
  for (const std::ptrdiff_t place : removed_places_) in_order_[place] = nullptr;
  std::erase(in_order_, nullptr);
}

/// A body that rests on what is not a whole cube is moved to where it was in every step: that changes nothing that a
/// search would find, so it leaves the grids alone, and the dropped items around it need not look again.
void ObjectTable::move(ObjectRecord& object, Vec3 position) {
  const bool has_moved = position != object.position;
  object.position = position;
  if (has_moved) {
    object.is_resting = false;
    fine_grid_.update(object, ++changes_);
    block_grid_.update(object, changes_);
    if (object.is_listed_body) {
      keep_body_facts(object);
      body_grid_.update(object, changes_);
    }
    if (object.is_listed_player) player_grid_.update(object, changes_);
    if (object.is_listed_kin) kin_grid_.update(object, changes_);
  }
  for (ObjectRecord* child : object.children) move_to_seat(*child);
}

void ObjectTable::move_to_seat(ObjectRecord& child) {
  constexpr double model_units_per_node = 10;
  const Vec3 offset = child.pose.offset / model_units_per_node;
  const double sine = std::sin(child.parent->heading);
  const double cosine = std::cos(child.parent->heading);
  const Vec3 turned{offset.x * cosine - offset.z * sine, offset.y, offset.x * sine + offset.z * cosine};
  move(child, child.parent->position + turned);
}

/// Each change to the bodies' grid has a count of its own, so that a resting body that remembered the count of its
/// last move sees every change after it.
void ObjectTable::note_body(ObjectRecord& object, const Box& box_before) {
  object.is_resting = false;
  const bool is_body = object.presence != Presence::gone && object.is_solid_body();
  if (is_body) {
    largest_body_ = largest_body_.joined_with(object.properties.ent_collision_box.sorted());
    keep_body_facts(object);
  }
  if (is_body == object.is_listed_body) {
    if (is_body && object.properties.ent_collision_box != box_before) body_grid_.touch(object, ++changes_);
    return;
  }

  object.is_listed_body = is_body;
  if (is_body) {
    body_grid_.insert(object, ++changes_);
  } else {
    body_grid_.erase(object, ++changes_);
  }
}

void ObjectTable::note_parent(ObjectRecord& object) {
  if (!object.is_listed_body) return;
  keep_body_facts(object);
  body_grid_.touch(object, ++changes_);
}

void ObjectTable::keep_body_facts(ObjectRecord& object) {
  object.body_box = object.world_box();
  object.is_carried_body = object.parent != nullptr;
}

/// Beyond the fine cells, a change anywhere counts.
bool ObjectTable::has_kin_changed_around(const Box& region, std::uint64_t since) const {
  const std::optional<NodeArea> cells = kin_cells_around(region);
  return cells ? kin_grid_.has_changed_since(*cells, since) : changes_ > since;
}

std::optional<NodeArea> ObjectTable::kin_cells_around(const Box& region) {
  const NodeArea cells = KinGrid::cells_of(region);
  return cells.volume() <= max_fine_cells ? std::optional(cells) : std::nullopt;
}

void ObjectTable::note_change(ObjectRecord& object) {
  object.is_resting = false;
  ++changes_;
  if (object.is_listed_kin) kin_grid_.touch(object, changes_);
}

int ObjectTable::count_in_block(BlockPos block) const {
  return block_grid_.count_in({block.x, block.y, block.z});
}

}  // namespace terravox
