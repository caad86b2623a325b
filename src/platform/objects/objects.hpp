#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/items/piles/item_pile.hpp"
#include "platform/map/block_pos.hpp"
#include "platform/objects/entity_snapshot.hpp"
#include "platform/objects/object_handle.hpp"
#include "platform/objects/stored_entity.hpp"
#include "support/function_ref.hpp"
#include "support/name_map.hpp"

namespace terravox {

class ObjectTable;
class Physics;
class RestingTurns;
struct EntityTypeDef;
struct MapBlock;
struct ObjectRecord;
struct RestingWatch;

/// How far clearing the objects reaches.
enum class ClearMode {
  /// The active entities and those of loaded blocks at once, the others as their blocks load.
  quick,
  full,
};

/// The active players' bodies and entities: who is where, how they move, and when they are put away.
/// Every list of them is in the order of their creation.
class Objects {
 public:
  explicit Objects(Platform& platform);
  ~Objects();

  /// Replaces an earlier type of its name. Mods register through the core layer's `define_entity`.
  void add_entity_type(EntityTypeDef definition);
  const NameMap<const EntityTypeDef*>& entity_registry() const;

  /// Activates the entity and takes its static data once. The handle tests false for an unknown type or an unusable
  /// position, and when the entity removed itself.
  ObjectHandle spawn_entity(Vec3 position, std::string_view type_name, std::string_view static_data = {});
  /// Makes a dropped item. An empty pile drops nothing.
  ObjectHandle drop_item_at(Vec3 position, const ItemPile& pile);

  /// Players and entities whose position is within the radius, the boundary included.
  std::vector<ObjectHandle> nearby_objects(Vec3 center, double radius) const;
  /// The same into a vector that the caller keeps, so that a hot path allocates nothing.
  void nearby_objects(Vec3 center, double radius, std::vector<ObjectHandle>& found) const;
  /// The players among them, when the search costs less than testing each of `candidates` players in turn; false
  /// otherwise, and nothing is found. A world of many players far apart then finds a few without reading all.
  bool nearby_players(Vec3 center, double radius, std::size_t candidates, std::vector<ObjectHandle>& found) const;
  /// The entities of one class among them, such as the displays that a node keeps in front of itself.
  template <typename EntityClass>
  std::vector<ObjectHandle> nearby_entities_of(Vec3 center, double radius) const {
    std::vector<ObjectHandle> found = nearby_objects(center, radius);
    std::erase_if(found, [](const ObjectHandle& object) { return !object.entity_as<EntityClass>(); });
    return found;
  }
  /// Grows with every addition, removal and move of an object, and with every mark that it changed.
  std::uint64_t object_change_count() const;
  /// Whether, among the entities that are sought by their kin (`Entity::is_sought_by_kin`) alone, one came, went or
  /// moved within the radius or near it, or was marked changed there, after the count `since`, where kin still are. A
  /// search for kin that found nothing need not be made again until it has: no place that they left holds any to find.
  bool has_kin_changed_near(Vec3 center, double radius, std::uint64_t since) const;
  std::vector<Entity*> live_entity_tables() const;
  ObjectHandle find_by_serial(std::uint32_t serial) const;

  void clear_all_objects(ClearMode mode);

  // For the platform itself.

  /// A body for a player. Physics moves it like any other, by the velocity and acceleration that it is given.
  ObjectHandle add_player_body(Vec3 position, const ObjectProperties& properties);
  void remove_player_body(ObjectHandle body);
  /// Sets the health without any handler.
  void store_health(ObjectHandle object, int health);

  /// What the object's last move ran into.
  struct Contact {
    bool is_on_ground = false;
    /// The downward speed that the ground took from it.
    double landing_speed = 0;
  };
  Contact last_contact(ObjectHandle object) const;

  int count_in_block(BlockPos block) const;
  /// Brings a block's entities back. Gives those whose type is not registered, which stay stored.
  std::vector<StoredEntity> activate_entities(std::vector<StoredEntity> entities);
  /// Hands every entity that is not in an active block to `BlockLoader::store_entity`.
  void store_inactive_entities();
  /// How many shares `snapshot_entities` takes the active entities in.
  std::size_t entity_share_count() const;
  /// Hands over each active entity of one share that is saved with the map, in order and without any effect on it.
  /// The shares may be taken side by side on several threads, each with a room of its own, while nothing else runs
  /// that changes an entity. What `take` is given is valid only during its call. An entity whose writer throws ends
  /// its share, which gives the failure back.
  std::optional<EntityWriteFailure> snapshot_entities(std::size_t share, StaticDataRoom& room,
                                                      FunctionRef<void(const StoredEntityView&)> take) const;

  /// Moves every object, steps every entity, and stores those that have left the active blocks.
  void step(double seconds);
  /// Frees the removed entities. No handler may be running.
  void free_removed();

 private:
  friend class ObjectHandle;

  ObjectRecord& create_entity(const EntityTypeDef& type, Vec3 position);
  /// Also makes the map's next lookups of that block cheap.
  MapBlock* home_block(ObjectRecord& object) const;
  void rest(ObjectRecord& object, const RestingWatch& watch);
  std::optional<EntityWriteFailure> snapshot_entity(const ObjectRecord& object, double now, StaticDataRoom& room,
                                                    FunctionRef<void(const StoredEntityView&)> take) const;
  void take_turn(ObjectRecord& object, double seconds);
  void move(ObjectRecord& object, double seconds);
  void store_if_inactive(ObjectRecord& object);
  void step_entity(Entity& entity, double seconds);
  StoredEntity stored_form(const ObjectRecord& object, std::string static_data) const;
  void store(ObjectRecord& object);
  void remove(ObjectRecord& object);

  Platform& platform_;
  std::unique_ptr<ObjectTable> table_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<RestingTurns> resting_turns_;
  /// A type that was replaced stays here, for the entities that are still of it.
  std::vector<std::unique_ptr<const EntityTypeDef>> entity_types_;
  NameMap<const EntityTypeDef*> entity_registry_;
  /// Entities that were stored before this game time have been cleared.
  double cleared_at_ = 0;
};

}  // namespace terravox
