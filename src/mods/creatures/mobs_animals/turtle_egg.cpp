/*
 * Runs the egg's life as an entity: each step adds to its age, picks a spin rate from that age,
 * and at the end swaps the egg for a young turtle. The age is the only thing saved; the spin rate
 * follows from it again at the next step after loading.
 */
#include "mods/creatures/mobs_animals/turtle_egg.hpp"

#include <cmath>

#include "builtin/game/registration.hpp"
#include "mods/mobs/mobs/keeping/breeding.hpp"
#include "mods/mobs/mobs/mob.hpp"
#include "platform/objects/objects.hpp"
#include "support/records/value_text.hpp"

namespace terravox {
namespace {

constexpr double hatching_age = 300;
constexpr double resting_spin_rate = 2.5;
constexpr double egg_gravity = -9.81;

/// Towards the end the egg shakes ever harder: past each age, its spin rate.
struct Shaking {
  double age;
  double spin_rate;
};

// Sorted from oldest to youngest, because handle_step takes the first entry that the age has
// passed. At age 294 it skips 298 and 296 and spins at 15; in rising order every age past 285
// would stop at 5.
constexpr Shaking shaking_steps[] = {{298, 30}, {296, 20}, {293, 15}, {290, 10}, {285, 5}};

/// Seconds since it was laid, read from stored text; anything but a finite number starts the count anew.
double stored_age(std::string_view static_data) {
  const Value saved = deserialize_value(static_data);
  if (!saved.is_table()) return 0;
  const double age = saved["age"].number().value_or(0);
  // A NaN age would fail every comparison in handle_step, so the egg would never hatch.
  return std::isfinite(age) ? age : 0;
}

class TurtleEgg final : public Entity {
 public:
  explicit TurtleEgg(Game& game) : game_(game) {}

  // The seconds spent in storage are ignored, so the egg ages only while it is active.
  void handle_activate(std::string_view static_data, double /*seconds_stored*/) override {
    const ObjectHandle egg = entity_object_handle();
    egg.obj_set_armor_ratings({{armor_immortal, 1}, {armor_silent, 1}});
    egg.obj_set_acceleration({0, egg_gravity, 0});
    age_ = stored_age(static_data);
  }

  void handle_step(double seconds) override {
    age_ += seconds;
    if (age_ > hatching_age) return hatch();

    for (const Shaking& step : shaking_steps) {
      if (age_ <= step.age) continue;
      entity_object_handle().obj_apply_properties(
          [&](ObjectProperties& properties) { properties.ent_spin_rate = step.spin_rate; });
      return;
    }
  }

  std::string snapshot_static_data() const override { return serialize_value(Value::record({{"age", age_}})); }

 private:
  /// The egg is gone even when no turtle can come.
  void hatch() {
    const ObjectHandle egg = entity_object_handle();
    // The position is read before the despawn, while the egg still exists, and raised by one so
    // that the turtle appears above that spot.
    const Vec3 hatching_position = egg.obj_position().raised(1);
    egg.obj_despawn();
    if (Mob* young = as_mob(game_.objects.spawn_entity(hatching_position, turtle_name))) make_child(*young);
  }

  Game& game_;
  double age_ = 0;
};

}  // namespace

void define_turtle_egg(Game& game, const Translator& S) {
  const ObjectProperties properties{
      .ent_collides_with_nodes = true,
      .ent_collision_box = {-0.25, 0, -0.25, 0.25, 0.5, 0.25},
      .ent_visual_kind = VisualKind::mesh_model,
      .ent_mesh_file = "mobs_turtle_egg_entity.b3d",
      .ent_textures = {"mobs_turtle_egg_entity.png"},
      .ent_spin_rate = resting_spin_rate,
      .ent_hover_text = S("Turtle Egg"),
  };
  define_entity(game, turtle_egg_name,
                {.initial_object_properties = properties, .make_entity = make_entity_of<TurtleEgg>});
}

}  // namespace terravox
