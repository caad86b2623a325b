/*
 * Defines horses that can be fed, tamed, equipped, tied to a post and ridden. A right click goes
 * through on_horse_click, which settles on feeding, the menu, the post or riding; after that,
 * horse_step drives the horse for as long as it has a rider. The saddle, armour, shoes and post
 * live in the HorseTack from tack_of, the rider and speeds in `riding`, and overrides of the
 * type's behaviour in `own`. Tying, untying, mounting and dismounting each call update_horse once
 * the state has changed. A tied horse and one with its menu open both have the stand order, so
 * only the tack's post flag tells them apart.
 */
#include "mods/creatures/mobs_horse/horse.hpp"

#include <fmt/format.h>

#include "builtin/game/items/item_registry.hpp"
#include "mods/creatures/mobs_horse/horse_equipment.hpp"
#include "mods/creatures/mobs_horse/horse_menu.hpp"
#include "mods/creatures/mobs_horse/horse_tack.hpp"
#include "mods/creatures/mobs_horse/mobs_horse.hpp"
#include "mods/mobs/mobs/appearance/labels.hpp"
#include "mods/mobs/mobs/keeping/feeding.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "mods/mobs/mobs/moving/movement.hpp"
#include "mods/mobs/mobs/moving/riding/driving.hpp"
#include "mods/mobs/mobs/moving/riding/riding.hpp"
#include "platform/objects/objects.hpp"

namespace terravox {
namespace {

constexpr std::string_view old_horse_name = "mobs_horse:horse";
constexpr std::string_view brown_horse_name = "mobs_horse:horse_brown";

constexpr int feed_count = 10;
/// The platform's selection boxes are independent of the collision box, so the rider sits this low.
constexpr double rider_height = 14;
constexpr Vec3 rider_eye_offset{0, 5, 0};
// A little more than one node, so a ridden horse walks up a ledge one node high.
constexpr double riding_step_height = 1.1;
/// At its first step a horse rides with these, until its tack is next put on.
constexpr double first_accel = 6;
constexpr int swimming_terrain = 3;

/// One of the horse's colours.
struct HorseCoat {
  // Ends the mob's name: "brown" gives mobs_horse:horse_brown, which must stay equal to
  // brown_horse_name for the old item alias to find its target.
  std::string_view colour;
  std::string_view title;
  std::string_view body;
};

constexpr HorseCoat coats[] = {
    {"brown", "(Brown)", "mobs_horse.1.png"},
    {"black", "(Black)", "mobs_horse.2.png"},
    {"white", "(White)", "mobs_horse.3.png"},
};

// The coat fills the first of the model's four layers, and the three for tack start out blank.
TextureSet texture_set(const HorseCoat& coat) {
  return {std::string(coat.body), "blank.png", "blank.png", "blank.png"};
}

bool is_tied(Mob& horse) {
  return tack_of(horse).post;
}

void make_stand(Mob& horse) {
  horse.own.order = MobOrder::stand;
  horse.state = MobState::stand;
}

// Each override set in `own` here has to be cleared in untie, or the horse would keep it once it
// is free.
void tie(Mob& horse, PlayerHandle clicker) {
  HorseTack& tack = tack_of(horse);
  make_stand(horse);
  tack.post = true;
  horse.own.randomly_turn = false;
  set_velocity(horse, 0);
  // An empty list matches nothing, not even the empty hand: a tied horse is neither fed nor followed.
  horse.own.follow.emplace();
  // The horse turns towards the player who tied it, and the angle is kept so that
  // after_horse_activate can turn it the same way after loading.
  tack.post_yaw = yaw_to_pos(horse, clicker.obj_position());
  set_yaw(horse, *tack.post_yaw);
  update_horse(horse, false);
}

// The overrides are emptied rather than given opposite values, so the type's own turning and food
// list count again.
void untie(Mob& horse) {
  HorseTack& tack = tack_of(horse);
  horse.own.order.reset();
  tack.post = false;
  tack.post_yaw.reset();
  horse.own.randomly_turn.reset();
  horse.own.follow.reset();
  update_horse(horse, false);
}

/// True when the click was a post's.
bool tether(Mob& horse, PlayerHandle clicker) {
  // Tying needs a saddle, but the release below does not, so a horse without one can still be let
  // go. With any other order the click is left to the caller's next checks.
  if (tack_of(horse).saddle && horse.order() == MobOrder::none) {
    tie(horse, clicker);
    return true;
  }
  if (horse.order() == MobOrder::stand) {
    untie(horse);
    return true;
  }
  return false;
}

// The rider leaves first; the name that get_on put aside then comes back before the tag is
// redrawn, or the tag would go on showing the health text.
void get_off(Mob& horse, PlayerHandle rider) {
  detach(horse.mobs, rider);
  update_horse(horse, false);
  restore_name(horse);
  tack_of(horse).health2.reset();
  update_tag(horse);
}

void get_on(Mob& horse, PlayerHandle rider, const Translator& S) {
  horse.object().obj_apply_properties(
      [](ObjectProperties& properties) { properties.ent_step_height = riding_step_height; });
  // Set before attach, which places the rider.
  horse.riding.driver_attach_at = {0, rider_height, 0};
  attach(horse, rider);
  update_horse(horse, true);
  // The name has to be put aside before the health text takes its place in the tag, since get_off
  // restores it from there.
  put_name_aside(horse);
  horse.nametag = S("Health: @1 of @2", horse.health, horse.type.hp_max);
  tack_of(horse).health2 = horse.health;
  update_tag(horse);
}

bool fits_menu(const ItemPile& held) {
  const std::string_view item = held.pile_item_name();
  // The empty name is ruled out for horseshoes because find_horseshoes answers it with the bare
  // hooves. Without that test an empty hand would open the menu and could never mount the horse.
  return item == saddle_item || find_horse_armor(item) || (!item.empty() && find_horseshoes(item));
}

void open_menu(Mob& horse, PlayerHandle clicker, HorseMenu& menu) {
  menu.open(clicker, horse);
  make_stand(horse);
}

// The order of the checks decides what a click means. A tamed horse answers its owner alone, food
// goes before everything else, and a wild horse or a foal can do no more than be fed. A sneaking
// click opens the menu whatever is held, even on a tied horse.
void on_horse_click(Mob& horse, PlayerHandle clicker, const MobsHorse& mod, HorseMenu& menu) {
  if (horse.tamed && clicker.player_login_name() != horse.owner()) return;
  if (used_click(feed_tame(horse, clicker, {.feed_count = feed_count}))) return;
  if (!horse.tamed || horse.child) return;

  if (clicker.player_controls().sneak) return open_menu(horse, clicker, menu);
  const ItemPile held = clicker.player_wielded_pile();
  // Tether changes the horse, so it runs only when a fence is held; if it does nothing, the click
  // goes on to the checks below.
  if (held.rating("fence_wood") > 0 && tether(horse, clicker)) return;
  if (fits_menu(held)) return open_menu(horse, clicker, menu);
  // Comes after the menu checks, so a tied horse can still be equipped but not mounted.
  if (is_tied(horse)) return;

  if (horse.riding.driver == clicker) return get_off(horse, clicker);
  if (!horse.riding.driver && tack_of(horse).saddle) get_on(horse, clicker, mod.S);
}

void first_step(Mob& horse) {
  MobRiding& riding = horse.riding;
  riding.v2 = 0;
  riding.max_speed_forward = bare_hooves.max_speed_forward;
  riding.max_speed_reverse = bare_hooves.max_speed_reverse;
  riding.accel = first_accel;
  riding.terrain_type = swimming_terrain;
  riding.driver_attach_at = {0, rider_height, 0};
  riding.driver_eye_offset = rider_eye_offset;
}

/// A ridden horse goes only where its rider steers it.
bool horse_step(Mob& horse, double seconds) {
  // Comes before the check for a rider, so the speeds and the seat are in place before drive first
  // needs them.
  if (!horse.riding.v2) first_step(horse);
  if (!horse.riding.driver) return true;

  drive(horse, {.moving_anim = "run", .stand_anim = "stand"}, seconds);
  return false;
}

// A tied horse also has the stand order, so its branch must return before the last check, which
// would otherwise set it free. With no stored angle it faces 0.
void after_horse_activate(Mob& horse) {
  update_horse(horse, false);
  if (is_tied(horse)) {
    make_stand(horse);
    horse.own.randomly_turn = false;
    set_velocity(horse, 0);
    set_yaw(horse, tack_of(horse).post_yaw.value_or(0), 1);
    return;
  }
  // It was stored while its menu was open.
  if (horse.order() == MobOrder::stand) horse.own.order.reset();
}

void on_horse_death(Mob& horse, Vec3 position) {
  // The rider is let go first, so that no player stays attached to a dead horse.
  if (const PlayerHandle rider = horse.riding.driver) detach(horse.mobs, rider);
  Game& game = horse.game;
  const HorseTack& tack = tack_of(horse);
  const auto drop = [&](std::string_view item) {
    game.objects.drop_item_at(position, game.items.make_item_pile(item));
  };
  // The worn equipment falls in addition to the drops listed in the type, so the owner can recover
  // it.
  if (tack.saddle) drop(saddle_item);
  if (tack.armor_item) drop(*tack.armor_item);
  if (tack.shoed) drop(*tack.shoed);
}

/// Its own rider cannot hurt it.
bool lets_punch_through(Mob& horse, const Punch& punch) {
  // With no rider the first test already lets the blow through, so an empty driver is never
  // compared with the puncher.
  return !horse.riding.driver || punch.puncher != horse.riding.driver;
}

// The click handler keeps references to the mod and the menu, so both must outlive the registered
// mob types.
MobTypeDef horse_definition(const MobsHorse& mod, HorseMenu& menu, std::vector<TextureSet> textures) {
  return {
      .type = MobKind::animal,
      .description = mod.S("Horse"),
      .visual = VisualKind::mesh_model,
      .mesh = "mobs_horse.b3d",
      .textures = std::move(textures),
      .collisionbox = {-0.75, 0, -0.75, 0.75, 1.7, 0.75},
      .selectionbox = Box{-0.75, 0, -0.75, 0.75, 1.5, 0.75},
      .animation = {.speed_normal = 15,
                    .clips = {{"stand", {106, 426}}, {"walk", {0, 40, 30}}, {"run", {41, 105, 30}}}},
      .makes_footstep_sound = true,
      .hp_min = 25,
      .hp_max = 35,
      .armor = 100.0,
      .view_range = 20,
      .fear_height = 3,
      .lava_damage = 5,
      .knock_back = false,
      .drops = MobDropList{{"mobs:leather", 1, 1, 3}, {"mobs:meat_raw", 1, 1, 3}},
      .passive = true,
      .walk_chance = 60,
      .runaway = true,
      .follow = {"default:apple", "farming:wheat", "farming_addons:carrot", "farming_addons:corn",
                 "flowers:mushroom_brown"},
      .make_extension = make_mob_extension<HorseTack>,
      .on_rightclick = [&mod, &menu](Mob& horse, PlayerHandle clicker) { on_horse_click(horse, clicker, mod, menu); },
      .do_punch = lets_punch_through,
      .do_custom = horse_step,
      .on_die = on_horse_death,
      .after_activate = [](Mob& horse, std::string_view, double) { after_horse_activate(horse); },
  };
}

}  // namespace

void define_horses(Mobs& mobs, const MobsHorse& mod, HorseMenu& menu) {
  std::vector<TextureSet> all_coats;
  for (const HorseCoat& coat : coats) {
    const std::string name = fmt::format("mobs_horse:horse_{}", coat.colour);
    // Each coloured horse gets a single coat, while the old name below gets all three.
    mobs.register_mob(name, horse_definition(mod, menu, {texture_set(coat)}));
    mobs.spawn({
        .name = name,
        .nodes = mod.spawn_nodes,
        .min_light = 12,
        .interval = 60,
        .chance = 60000,
        .min_height = 0,
        .day_toggle = SpawnTime::day,
    });
    // The two halves are translated separately, so the colours share one "Horse Egg" text: brown
    // reads "Horse Egg (Brown)".
    mobs.register_egg(name, {fmt::format("{} {}", mod.S("Horse Egg"), mod.S(coat.title)), "mobs_horse_egg.png"});
    all_coats.push_back(texture_set(coat));
  }
  // Horses stored under the old single name keep loading, and its egg is the brown horse's.
  mobs.register_mob(old_horse_name, horse_definition(mod, menu, std::move(all_coats)));
  mobs.game.items.define_alias(old_horse_name, brown_horse_name);
}

}  // namespace terravox
