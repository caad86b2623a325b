#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/objects/entity_snapshot.hpp"
#include "platform/objects/punch.hpp"
#include "platform/players/player_handle.hpp"
#include "platform/server/mod_roster.hpp"
#include "support/memory/large_page_memory.hpp"

namespace terravox {

struct EntityTypeDef;

/// The behaviour and state of one live entity. Its object exists from `handle_activate` on, not in the constructor.
/// It may remove itself in any handler: the memory is freed after the step.
class Entity {
 public:
  Entity() = default;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity() = default;

  /// Every turn reads an entity, and thousands lie scattered: they live on large pages, each beginning a cache line.
  static void* operator new(std::size_t size) { return large_page_memory::allocate(size); }
  static void operator delete(void* entity, std::size_t size) noexcept { large_page_memory::release(entity, size); }

  ObjectHandle entity_object_handle() const { return object_; }
  const std::string& registered_name() const;
  ModName origin_mod() const;

  /// At creation, and each time that its block becomes active.
  virtual void handle_activate(std::string_view /*static_data*/, double /*seconds_stored*/) {}
  virtual void handle_step(double /*seconds*/) {}
  /// Runs in place of a turn while the entity rests (see `ObjectHandle::obj_rest`), and gives whether that was all
  /// the turn would have done. When it gives false it must have changed nothing: the whole turn follows at once.
  virtual bool handle_resting_step(double /*seconds*/) { return false; }
  /// `damage` is what the platform deals afterwards, unless this gives true.
  virtual bool handle_entity_punch(const Punch& /*punch*/, int /*damage*/) { return false; }
  virtual void handle_entity_right_click(PlayerHandle /*clicker*/) {}
  virtual void handle_child_detached(ObjectHandle /*child*/) {}
  /// Once, when it leaves the active world by any road: removed, stored or cleared. Its object is gone already.
  virtual void handle_deactivate() {}
  /// Forgets whoever rides it, for a player who is boarding something else.
  virtual void clear_rider() {}

  /// The text to activate it from, taken at any checkpoint without an effect on play.
  virtual std::string snapshot_static_data() const { return {}; }
  /// The same text, written into `room` and valid until the next call with it. A checkpoint takes the entities in
  /// shares, side by side on several threads, and lends each thread a room for all the entities of its shares in
  /// turn: the writer reads only its own entity and what no step changes, may change only what it keeps of its last
  /// text, and runs as no mod.
  virtual std::string_view write_static_data(StaticDataRoom& room) const {
    room.text = snapshot_static_data();
    return room.text;
  }
  /// The same text, asked for once after a spawn and when the entity is put away. It may change the entity.
  virtual std::string save_static_data() { return snapshot_static_data(); }
  /// Asks the processor for the memory that `snapshot_static_data` reads, a few entities before it is called: a
  /// checkpoint takes thousands of them, and each would otherwise wait for its state on every cache line it reads.
  virtual void prefetch_static_data() const {}

  /// How many of its first bytes a turn reads, asked once as it is made: the objects ask the processor for them some
  /// turns ahead. An entity whose turns read past its first lines keeps those fields at its front and gives more.
  virtual std::size_t bytes_read_each_turn() const { return usual_bytes_read_each_turn; }
  static constexpr std::size_t usual_bytes_read_each_turn = 192;

  /// Whether others of its kind look for it near them, as piles that merge do, asked once as it is made. Such
  /// entities are kept in a grid of their own, whose changes tell those searches when to look again.
  virtual bool is_sought_by_kin() const { return false; }

  /// What it holds, in a few words for an observer.
  virtual std::string describe_contents() const { return {}; }
  /// A push it has taken but adds to its velocity only at its next step, so that an observer can tell it will move.
  virtual Vec3 pending_push() const { return {}; }
  /// The first of its textures, which is all that a flat display shows: an answer for `describe_contents`.
  std::string front_texture() const;

  /// From now on this runs in place of `handle_step`, for this entity only.
  void replace_step(std::function<void(double seconds)> step) { replaced_step_ = std::move(step); }

 private:
  friend class Objects;
  friend class RestingTurns;

  ObjectHandle object_;
  const EntityTypeDef* type_ = nullptr;
  std::function<void(double)> replaced_step_;
};

/// An entity type: the properties that a new entity starts with, and how to build its behaviour.
struct EntityTypeDef {
  ObjectProperties initial_object_properties;
  std::function<std::unique_ptr<Entity>(Game&)> make_entity;

  // Set by registration.
  std::string registered_name;
  ModName origin_mod = unknown_mod;
};

/// The factory of a class that is built from the game alone: `.make_entity = make_entity_of<Boat>`.
template <typename EntityClass>
std::unique_ptr<Entity> make_entity_of(Game& game) {
  return std::make_unique<EntityClass>(game);
}

}  // namespace terravox
