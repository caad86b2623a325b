/*
 * Settles what a change in a mob's health leads to. `check_for_death` compares `health` with
 * `old_health`: a survivor gets its sound and health display, while a dying mob has its cause
 * recorded, drops its items, and then runs its type's `on_die`, plays its death clip, or simply
 * vanishes. `cause_of_death` marks a mob whose death is already settled, and an empty `own.drops`
 * marks one whose items are already dropped.
 */
#include "mods/mobs/mobs/fighting/death.hpp"

#include <algorithm>
#include <variant>

#include "builtin/game/items/item_registry.hpp"
#include "mods/mobs/mobs/appearance/animation.hpp"
#include "mods/mobs/mobs/appearance/labels.hpp"
#include "mods/mobs/mobs/appearance/mob_effects.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "mods/mobs/mobs/moving/movement.hpp"
#include "mods/mobs/mobs/moving/riding/riding.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "support/overloaded.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

constexpr int health_display_checks = 2;
constexpr double default_die_speed = 15;
constexpr double dying_spin_rate = 5;
constexpr double drop_rise = 6;

void survive(Mob& mob, const HarmCause& cause, bool was_hurt) {
  if (was_hurt) mob_sound(mob, mob.type.sounds.damage);
  mob.health = std::min(mob.health, mob.type.hp_max);
  put_name_aside(mob);

  if (mob.mobs.settings.show_health && cause.type == HarmKind::punch) {
    mob.htimer = health_display_checks;
    show_health(mob);
  }
}

// Leaves a body that can't be pointed at for as long as the clip lasts. It isn't saved with the
// map, so a body unloaded before the end doesn't come back.
void play_death(Mob& mob, const MobClip& clip) {
  release_rider(mob);
  mob.attack = {};
  mob.following = {};
  mob.v_start = false;
  mob.timer = 0;
  mob.blinktimer = 0;
  mob.own.passive = true;
  mob.state = MobState::die;
  mob.object().obj_apply_properties([&](ObjectProperties& properties) {
    properties.ent_pointable = false;
    properties.ent_collides_with_objects = false;
    properties.ent_saved_with_map = false;
    if (mob.type.animation.die_rotate) properties.ent_spin_rate = dying_spin_rate;
  });
  set_velocity(mob, 0);
  set_animation(mob, MobAnimation::die);

  // A clip from frame 0 to 30 without a speed of its own lasts 30 / 15 = 2 seconds. One that ends
  // before it starts would give a negative delay, hence the lower bound of 0.
  const double seconds = (clip.end - clip.start) / clip.speed.value_or(default_die_speed);
  run_for_mob_after(mob, std::max(0.0, seconds), remove_mob);
}

// The cause has to be stored first: `item_drop` reads it, and it makes a second `check_for_death`
// return at once.
void die(Mob& mob, const HarmCause& cause) {
  mob.cause_of_death = cause;
  item_drop(mob);
  mob_sound(mob, mob.type.sounds.death);
  if (!mob.exists()) return;

  // A type's own `on_die` takes the place of the clip, and the mob is removed as soon as it
  // returns.
  if (mob.type.on_die) {
    mob.type.on_die(mob, mob.position());
  } else if (const MobClip* clip = find_entry(mob.type.animation.clips, "die")) {
    play_death(mob, *clip);
    return;
  }
  remove_mob(mob);
}

void offer_orbs(const Mob& mob) {
  const std::optional<OrbRange>& orbs = mob.type.orbs;
  if (!orbs || !mob.mobs.add_orb || mob.own.drops) return;
  mob.mobs.add_orb(mob.game.random.random_int_between(orbs->min, orbs->max), mob.position());
}

// The mob's own list wins over its type's, even when empty. The type holds either a fixed list or
// a function that chooses one for this place.
MobDropList drops_of(const Mob& mob) {
  if (mob.own.drops) return *mob.own.drops;

  const Overloaded as_list{
      [](const MobDropList& drops) { return drops; },
      [&](const auto& choose_drops) { return choose_drops(mob.game, mob.position()); },
  };
  return std::visit(as_list, mob.type.drops);
}

ItemPile cooked(const Crafts& crafts, const ItemPile& raw) {
  const ItemPile result = crafts.evaluate_recipe(CraftMethod::smelting, raw).item;
  return result.pile_is_empty() ? raw : result;
}

// Whole rolls from -10 to 10, divided by 9, give about -1.11 to 1.11.
double drop_scatter(SeededRandom& random) {
  return random.random_int_between(-10, 10) / 9.0;
}

void roll_drop(Game& game, Vec3 position, const MobDrop& drop, const HarmCause& cause) {
  if (!game.random.one_in(drop.chance)) return;

  const int count = game.random.random_int_between(drop.min, drop.max);
  // A minimum of 0 marks a drop that only a player's kill can yield, and even then the count may
  // come out as 0.
  if (drop.min == 0 && !cause.puncher.obj_is_player()) return;

  const ItemPile raw = game.items.make_item_pile(drop.name);
  if (!raw.pile_is_registered()) return;

  const ItemPile pile = (cause.hot ? cooked(game.crafts, raw) : raw).with_count(count);
  if (const ObjectHandle dropped = game.objects.drop_item_at(position, pile)) {
    const double scatter_x = drop_scatter(game.random);
    dropped.obj_set_velocity({scatter_x, drop_rise, drop_scatter(game.random)});
  }
}

}  // namespace

bool check_for_death(Mob& mob, const HarmCause& cause) {
  if (mob.cause_of_death) return true;
  // Unchanged health ends the matter only above zero. A fall from 10 to 7 goes on to `survive`,
  // and a mob found at 0 dies even if `old_health` is 0 too.
  if (mob.health == mob.old_health && mob.health > 0) return false;

  const bool was_hurt = mob.health < mob.old_health;
  mob.old_health = mob.health;
  if (mob.health > 0) {
    survive(mob, cause, was_hurt);
    return false;
  }

  die(mob, cause);
  return true;
}

void item_drop(Mob& mob) {
  if (mob.child) return;

  // A mob that isn't dying has no cause yet, so a default one stands in for it.
  const HarmCause cause = mob.cause_of_death.value_or(HarmCause{});
  offer_orbs(mob);
  for (const MobDrop& drop : drops_of(mob)) roll_drop(mob.game, mob.position(), drop, cause);
  // An empty list, unlike an unset one, hides the type's drops and stops the orbs. It must be set
  // last, or this very call would drop nothing.
  mob.own.drops.emplace();
}

void remove_mob(Mob& mob) {
  mob.object().obj_despawn();
}

}  // namespace terravox
