#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "platform/objects/object_id.hpp"
#include "platform/objects/object_properties.hpp"
#include "platform/platform.hpp"
#include "support/function_ref.hpp"
#include "support/ratings.hpp"

namespace terravox {

class Entity;
class PlayerHandle;
struct ObjectRecord;
struct Punch;
struct RestingWatch;

/// For each damage group, the percentage of its damage that gets through.
using ArmorRatings = Ratings<double>;

/// Rated above 0, the platform deals the object no damage.
inline constexpr char armor_immortal[] = "immortal";
/// Rated above 0, a hit makes no sound.
inline constexpr char armor_silent[] = "silent";
inline constexpr char armor_rating_level[] = "level";

/// Where an object that is gone lies: outside the world, so it is near nothing and nothing can be put there.
inline constexpr Vec3 nowhere{1e9, 1e9, 1e9};

/// A weak reference to a player or an entity. Once the object is gone the handle tests false, its setters do nothing,
/// and its getters give `nowhere`, zero or the defaults. Setters ignore numbers that are not finite.
class ObjectHandle {
 public:
  ObjectHandle() = default;
  ObjectHandle(Platform& platform, ObjectId id) : platform_(&platform), id_(id) {}

  explicit operator bool() const;
  ObjectId id() const { return id_; }
  /// Hints that the object will soon be read, so that its record is asked for from memory meanwhile. The record is
  /// found through a table: the first hint asks for that, and the second, a little later, for the record itself.
  void obj_prefetch_lookup() const;
  void obj_prefetch() const;
  /// How far ahead a loop over scattered objects gives each hint: the record is found by the time it is asked for.
  static constexpr std::size_t lookups_ahead = 8;
  static constexpr std::size_t records_ahead = 4;
  friend bool operator==(const ObjectHandle& a, const ObjectHandle& b) { return a.id_ == b.id_; }

  bool obj_is_player() const;
  /// Tests false for an entity.
  PlayerHandle as_player() const;
  /// Null for a player. The entity stays in memory until the end of the step, even if it is removed.
  Entity* obj_entity_table() const;

  /// Null unless it is an entity of that class.
  template <typename EntityClass>
  EntityClass* entity_as() const {
    return dynamic_cast<EntityClass*>(obj_entity_table());
  }

  /// Removes an entity from every query at once, also from inside its own handlers. Players stay.
  void obj_despawn() const;

  /// A player's is at the feet.
  Vec3 obj_position() const;
  void obj_place_at(Vec3 position) const;
  /// The same move, which a client would draw smoothly.
  void obj_shift_to(Vec3 position) const;
  Vec3 obj_velocity() const;
  void obj_set_velocity(Vec3 velocity) const;
  Vec3 obj_acceleration() const;
  void obj_set_acceleration(Vec3 acceleration) const;
  /// In radians: heading h faces (-sin h, 0, cos h).
  double obj_heading() const;
  void obj_set_heading(double heading) const;

  int obj_health() const;
  /// A player's change passes the health handlers and is clamped. An entity's is only stored.
  void obj_set_health(int health) const;
  const ArmorRatings& obj_armor_ratings() const;
  void obj_set_armor_ratings(ArmorRatings ratings) const;

  /// Runs the punch handlers and deals the damage before it returns. Gives the wear for the puncher's tool.
  int obj_strike(const Punch& punch) const;
  /// Runs an entity's right-click handler.
  void obj_interact_by(PlayerHandle clicker) const;

  /// The references that these getters give are valid until the end of the step.
  const ObjectProperties& obj_properties() const;
  void obj_apply_properties(FunctionRef<void(ObjectProperties&)> change) const;
  /// Tells searches around it that something they look at, which the platform cannot see, has changed. It also wakes
  /// the object, if it rests.
  void obj_mark_changed() const;
  /// For an entity at the end of its turn: its next turns would change nothing but what `Entity::handle_resting_step`
  /// changes, until what the watch names changes, or its record does. They then wait, and only that handler runs,
  /// until one of these wakes it. Refused for an object in motion, attached or carrying others, or with a replaced
  /// step.
  void obj_rest(const RestingWatch& watch) const;
  NameTag obj_name_tag() const;
  void obj_set_name_tag(NameTag tag) const;
  const std::string& obj_texture_modifier() const;
  void obj_set_texture_modifier(std::string_view modifier) const;
  const Animation& obj_animation() const;
  void obj_play_animation(const Animation& animation) const;

  /// The object rides along from now on. A ring of attachments is refused.
  void obj_attach_to(ObjectHandle parent, AttachmentPose pose = {}) const;
  void obj_detach() const;
  ObjectHandle obj_attachment_parent() const;

 protected:
  Platform* platform_ = nullptr;
  ObjectId id_;

 private:
  /// Null once the object is gone.
  ObjectRecord* record() const;
  /// An object that is gone reads as a blank one.
  const ObjectRecord& state() const;
};

/// In a loop over `handles`, hints the objects that come a few places after `index`.
template <typename Handle>
void prefetch_objects_ahead(std::span<const Handle> handles, std::size_t index) {
  const std::size_t later = index + ObjectHandle::lookups_ahead;
  const std::size_t sooner = index + ObjectHandle::records_ahead;
  if (later < handles.size()) handles[later].obj_prefetch_lookup();
  if (sooner < handles.size()) handles[sooner].obj_prefetch();
}

}  // namespace terravox
