/*
 * Launches entities from a player and steers them until they hit something. throw_item spawns the
 * projectile, replaces its step with a Flight, and then sets it moving. On each step the Flight
 * checks its time and position, then looks for a node ahead and an object nearby; either one
 * triggers the impact callback and ends the flight. A name that is no entity type but a known item
 * flies as a ThrownItem, which only supplies the looks.
 */
#include "builtin/game/entities/throwing.hpp"

#include <utility>

#include "builtin/game/entities/dropped_item.hpp"
#include "builtin/game/entities/gravity.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/registration.hpp"
#include "platform/map/search/sight.hpp"
#include "platform/objects/objects.hpp"
#include "platform/players/players.hpp"

namespace terravox {
namespace {

constexpr double launch_height = 1.5;
constexpr double max_flight_seconds = 20;
// At the default launch speed of 19, this is about 0.16 seconds of flight.
constexpr double look_ahead = 3;
/// A throw that meets a node ends this far before it.
constexpr double impact_setback = 1.5;
constexpr double hit_radius = 1.5;

/// Draws an item in flight. A flight cannot be stored, so it is gone when its block loads again.
class ThrownItem final : public Entity {
 public:
  explicit ThrownItem(Game& /*game*/) {}

  void handle_activate(std::string_view static_data, double /*seconds_stored*/) override {
    // A new throw is spawned without this mark; an entity restored from its snapshot has it and
    // goes at once.
    if (static_data == expired) entity_object_handle().obj_despawn();
  }

  std::string snapshot_static_data() const override { return std::string(expired); }

 private:
  static constexpr std::string_view expired = "expired";
};

/// The step of a thrown object, in place of its type's own.
struct Flight {
  Game& game;
  ObjectHandle object;
  // A name and not a handle, because the player may leave during the flight. It is looked up at
  // the impact.
  std::string thrower;
  Vec3 throw_direction;
  std::function<void(Game&, const Impact&)> on_impact;
  double throw_timer = 0;

  void operator()(double seconds) {
    throw_timer += seconds;
    if (throw_timer > max_flight_seconds || !position_usable(object.obj_position())) {
      // A flight that ends here reports no impact.
      object.obj_despawn();
      return;
    }

    // Runs first because it may move the object, and the search for a hit object starts from the
    // new position. Both are looked for, so one impact can involve a node and an object.
    const bool has_hit_node = stop_before_node();
    const ObjectHandle hit_object = find_hit_object();
    if (!has_hit_node && !hit_object) return;

    if (on_impact) {
      on_impact(game, {game.players.find_online_player(thrower), object.obj_position(), throw_direction, hit_object});
    }
    // Comes after the callback, whose impact position is read from the object.
    object.obj_despawn();
  }

  bool stop_before_node() const {
    const Vec3 position = object.obj_position();
    const Vec3 course = vector::normalize(object.obj_velocity());
    const SightLine line = sight_line_clear(game.map, position, position + course * look_ahead);
    if (line) return false;

    // With a node centre 3 ahead, the object jumps 1.5 forward; with one 1 ahead, it is set back
    // by 0.5.
    object.obj_shift_to(line.blocked_at->center() - course * impact_setback);
    return true;
  }

  ObjectHandle find_hit_object() const {
    for (const ObjectHandle other : game.objects.nearby_objects(object.obj_position(), hit_radius)) {
      if (can_hit(other)) return other;
    }
    return {};
  }

  bool can_hit(ObjectHandle other) const {
    if (const PlayerHandle player = other.as_player()) return player.player_login_name() != thrower;
    const std::string& type = other.obj_entity_table()->registered_name();
    // The search is centred on the projectile, so it can find itself. Other thrown items and
    // dropped items are passed through.
    return other != object && type != thrown_item_type && type != dropped_item_type;
  }
};

ObjectHandle spawn_projectile(Game& game, std::string_view name, Vec3 position) {
  // An entity type takes precedence over an item of the same name.
  if (game.objects.entity_registry().contains(name)) return game.objects.spawn_entity(position, name);
  if (!game.items.find_item(name)) return {};

  const ObjectHandle object = game.objects.spawn_entity(position, thrown_item_type);
  object.obj_apply_properties([name](ObjectProperties& look) { look.ent_textures = {std::string(name)}; });
  return object;
}

}  // namespace

ObjectHandle throw_item(Game& game, std::string_view name, PlayerHandle thrower, ThrowOptions options) {
  if (!thrower || !position_usable(thrower.obj_position())) return {};

  const ObjectHandle object = spawn_projectile(game, name, thrower.obj_position().raised(launch_height));
  if (!object) return {};

  const Vec3 direction = thrower.player_look_vector();
  object.obj_entity_table()->replace_step(
      Flight{game, object, thrower.player_login_name(), direction, std::move(options.on_impact)});
  object.obj_apply_properties([](ObjectProperties& look) { look.ent_visible = true; });
  object.obj_set_velocity(direction * options.speed);
  // The upward part of the drag is replaced by gravity. With the defaults, a look of (0.6, 0.8, 0)
  // gives velocity (11.4, 15.2, 0) and acceleration (-1.8, -9.81, 0).
  object.obj_set_acceleration((direction * options.acceleration).with_y(-movement_gravity(game.settings)));
  return object;
}

void define_thrown_item(Game& game) {
  const ObjectProperties properties{
      .ent_collision_box = {},
      .ent_visual_kind = VisualKind::held_item_model,
      .ent_visual_scale = {0.4, 0.4},
      .ent_textures = {""},
      .ent_visible = false,
  };
  define_entity(game, ":" + std::string(thrown_item_type), {properties, make_entity_of<ThrownItem>});
}

}  // namespace terravox
