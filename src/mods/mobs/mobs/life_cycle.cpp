/*
 * Brings a mob to life from its restored fields and later lets it expire. Two looks are kept
 * apart: `base` is the lasting adult look, and `look` is worked out afresh from it whenever the
 * mob changes, then copied to the object. Activation therefore settles `base` first, then the worn
 * look and the health, and runs the type's handlers when all of that is in place. `mob_expire`
 * works on its own, through the remaining lifetime.
 */
#include "mods/mobs/mobs/life_cycle.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <variant>

#include "mods/mobs/mobs/appearance/animation.hpp"
#include "mods/mobs/mobs/appearance/labels.hpp"
#include "mods/mobs/mobs/fighting/death.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "mods/mobs/mobs/moving/movement.hpp"
#include "support/overloaded.hpp"
#include "support/random.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

constexpr double child_scale = 0.5;
constexpr int first_turn_steps = 6;
constexpr double expiry_watch_radius = 15;
constexpr double reprieve_seconds = 20;

/// No mob of the game reaches half as far from its centre.
constexpr double farthest_box_reach = 8;

/// A stored box that reaches farther is damaged. It would also make each step of the mob's physics weigh thousands of
/// nodes against each other.
bool is_sound_box(const Box& box) {
  // The limit holds for each coordinate by itself: 8 passes, 8.1 does not. A coordinate that is
  // not a number fails the comparison as well, so such a box is rejected.
  return std::ranges::all_of(std::array{box.min, box.max}, [](Vec3 corner) {
    return std::ranges::all_of(std::array{corner.x, corner.y, corner.z},
                               [](double coordinate) { return std::abs(coordinate) <= farthest_box_reach; });
  });
}

void choose_base_look(Mob& mob) {
  // Textures mark a look that was stored before, because `adult_look` leaves them empty. Such a
  // look is kept, and only a damaged box is replaced, each box by itself.
  if (!mob.base.textures.empty()) {
    const MobLook adult = adult_look(mob.type);
    if (!is_sound_box(mob.base.collisionbox)) mob.base.collisionbox = adult.collisionbox;
    if (!is_sound_box(mob.base.selectionbox)) mob.base.selectionbox = adult.selectionbox;
    return;
  }

  mob.base = adult_look(mob.type);
  if (!mob.type.textures.empty()) mob.base.textures = mob.game.random.pick(mob.type.textures);
}

/// Half the size of the adult, and in the child's textures where there are any.
MobLook child_look(const MobType& type, MobLook adult) {
  // The mesh can be moved out because `adult` is this function's own copy.
  return {
      .collisionbox = adult.collisionbox.scaled(child_scale),
      .selectionbox = adult.selectionbox.scaled(child_scale),
      .visual_size = {adult.visual_size.x * child_scale, adult.visual_size.y * child_scale},
      .textures = type.child_texture.empty() ? adult.textures : type.child_texture,
      .mesh = std::move(adult.mesh),
  };
}

MobLook current_look(const Mob& mob) {
  // Starting from `base` and not from the worn look keeps repeated calls from halving a child
  // again and again. The gotten look is applied before the child's, so child textures, where a
  // type has them, win over gotten ones, while the gotten mesh stays.
  MobLook look = mob.base;
  if (mob.gotten && !mob.type.gotten_texture.empty()) look.textures = mob.type.gotten_texture;
  if (mob.gotten && !mob.type.gotten_mesh.empty()) look.mesh = mob.type.gotten_mesh;
  return mob.child ? child_look(mob.type, std::move(look)) : look;
}

void roll_health(Mob& mob) {
  // Zero stands for health not yet rolled, so a restored mob keeps what it had.
  if (mob.health != 0) return;
  mob.health = mob.game.random.random_int_between(floor_to_int(mob.type.hp_min), floor_to_int(mob.type.hp_max));
}

/// The framework keeps a mob's health itself, so the platform must deal it no damage.
ArmorRatings armor_ratings(const MobArmor& armor) {
  const Overloaded as_ratings{
      [](double fleshy) {
        return ArmorRatings{{"fleshy", fleshy}};
      },
      [](const ArmorRatings& ratings) { return ratings; },
  };
  // Armor is either one number, taken as the "fleshy" rating, or a full set of ratings. The
  // immortal rating is added to both.
  return std::visit(as_ratings, armor).with({{armor_immortal, 1}});
}

void dress_object(const Mob& mob) {
  const ObjectHandle object = mob.object();
  wear_overrides(mob);
  object.obj_set_texture_modifier(mob.type.texture_mods);
  object.obj_apply_properties([&](ObjectProperties& properties) { properties.ent_hover_text = mob.infotext; });
}

void show_look(const Mob& mob) {
  mob.object().obj_apply_properties([&](ObjectProperties& properties) {
    properties.ent_collision_box = mob.look.collisionbox;
    properties.ent_selection_box = mob.look.selectionbox;
    properties.ent_visual_scale = mob.look.visual_size;
    properties.ent_textures = mob.look.textures;
    properties.ent_mesh_file = mob.look.mesh;
  });
}

double random_heading(SeededRandom& random) {
  // Whole degrees turned into radians: 90 becomes about 1.57.
  return random.random_int_between(-180, 180) * std::numbers::pi / 180;
}

bool is_watched(Mob& mob, Vec3 position) {
  const NearbyObjects around = mob.mobs.nearby(position, expiry_watch_radius);
  return std::ranges::any_of(around, &ObjectHandle::obj_is_player);
}

}  // namespace

void mob_activate(Mob& mob, std::string_view static_data, double seconds_stored) {
  choose_base_look(mob);
  wear_current_look(mob);
  roll_health(mob);
  // Taken after the roll, so that the first comparison with the old health starts from the real
  // value.
  mob.old_health = mob.health;
  mob.old_y = mob.position().y;
  // Only a missing name is filled in from the type; an empty one that was set stays.
  if (!mob.nametag) mob.nametag = mob.type.nametag;

  dress_object(mob);
  set_yaw(mob, random_heading(mob.game.random), first_turn_steps);
  update_tag(mob);
  set_animation(mob, MobAnimation::stand);

  // A handler that returns false leaves the flag unset, so the next activation calls it again.
  // `after_activate` runs at every activation.
  if (mob.type.on_spawn && !mob.on_spawn_run) mob.on_spawn_run = mob.type.on_spawn(mob);
  if (mob.type.after_activate) mob.type.after_activate(mob, static_data, seconds_stored);
}

MobLook adult_look(const MobType& type) {
  return {
      .collisionbox = type.collisionbox,
      .selectionbox = *type.selectionbox,
      .visual_size = type.visual_size,
      .mesh = type.mesh,
  };
}

void wear_current_look(Mob& mob) {
  mob.look = current_look(mob);
  show_look(mob);
}

void wear_overrides(const Mob& mob) {
  const ObjectHandle object = mob.object();
  object.obj_set_armor_ratings(armor_ratings(mob.armor()));
  object.obj_apply_properties([&](ObjectProperties& properties) { properties.ent_step_height = mob.stepheight(); });
}

void mob_expire(Mob& mob, Vec3 position, double seconds) {
  if (mob.tamed || mob.state == MobState::attack || mob.lifetimer() >= endless_lifetime) return;

  // The rest is written to the mob's own fields, so others of its type are unaffected. With 3
  // seconds left and a step of 5 it falls to -2: a player within 15 gives the mob 20 more seconds,
  // otherwise it is removed.
  mob.own.lifetimer = mob.lifetimer() - seconds;
  if (mob.lifetimer() > 0) return;

  if (is_watched(mob, position)) {
    mob.own.lifetimer = reprieve_seconds;
  } else {
    remove_mob(mob);
  }
}

}  // namespace terravox
