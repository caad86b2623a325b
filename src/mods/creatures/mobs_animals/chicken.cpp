/*
 * Registers the chicken, its meat and its earlier names, and has the egg items defined along the
 * way. Laying is driven by the mob's custom step, lay_eggs, which keeps its clock in a Laying
 * extension on each chicken. The order in define_chicken matters at its end:
 * keep_spawn_egg_from_servers replaces names that the steps before it have set, so it must stay
 * last.
 */
#include "mods/creatures/mobs_animals/chicken.hpp"

#include "builtin/game/interaction/eating.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/creatures/mobs_animal/mobs_animal.hpp"
#include "mods/creatures/mobs_animals/chicken_eggs.hpp"
#include "mods/creatures/mobs_animals/mobs_animals.hpp"
#include "mods/mobs/mobs/keeping/feeding.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/players/effects.hpp"
#include "platform/server/settings.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

// One try a minute with a chance of one in ten makes an egg about every ten minutes on average.
constexpr double laying_roll_seconds = 60;
constexpr int laying_chance = 10;

/// The time since the chicken last tried to lay.
struct Laying {
  double egg_timer = 0;

  // Ties the timer to the key it is saved under; with another key, a value saved earlier would no
  // longer be found.
  static void saved_fields(auto field) { field("egg_timer", &Laying::egg_timer); }
};

bool lay_eggs(Mob& chicken, double seconds) {
  double& timer = chicken.extension<Laying>().egg_timer;
  // Time is added before the test for a chick, so the clock runs while it grows up. A chicken that
  // comes of age with 60 seconds or more on it makes its first try at once.
  timer += seconds;
  if (chicken.child || timer < laying_roll_seconds) return true;

  // Reset before the roll, so a failed try also costs a full minute. What lies beyond 60 is
  // dropped: 60.4 becomes 0, not 0.4.
  timer = 0;
  if (!chicken.game.random.one_in(laying_chance)) return true;

  Game& game = chicken.game;
  const Vec3 position = chicken.position();
  game.objects.drop_item_at(position, game.items.make_item_pile(chicken_egg));
  game.effects.play_sound({"default_place_node_hard"}, {.at_position = position, .hear_distance = 10});
  return true;
}

void on_chicken_click(Mob& chicken, PlayerHandle clicker) {
  feed_tame(chicken, clicker, {.feed_count = 8});
}

// make_extension gives each chicken the Laying that lay_eggs asks for, so the two must be set
// together. With a fall damage of 0 a drop does not hurt it.
MobTypeDef chicken_definition(const Translator& S) {
  return {
      .type = MobKind::animal,
      .description = S("Chicken"),
      .visual = VisualKind::mesh_model,
      .mesh = "mobs_chicken.b3d",
      .textures = {{"mobs_chicken.png"}, {"mobs_chicken_black.png"}, {"mobs_chicken_brown.png"}},
      .collisionbox = {-0.35, -0.01, -0.35, 0.35, 0.75, 0.35},
      .animation = {.clips = {{"stand", {0, 20}}, {"walk", {20, 40}}, {"run", {60, 80}}}},
      .makes_footstep_sound = true,
      .sounds = {.random = "mobs_chicken"},
      .hp_min = 3,
      .hp_max = 6,
      .run_velocity = 3,
      .fear_height = 5,
      .fall_speed = -4,
      .fall_damage = 0,
      .drops = MobDropList{{"mobs_animals:chicken_raw"}},
      .orbs = OrbRange{2, 3},
      .passive = true,
      .runaway = true,
      .follow = {"seed"},
      .make_extension = make_mob_extension<Laying>,
      .on_rightclick = on_chicken_click,
      .do_custom = lay_eggs,
  };
}

// Raw and cooked meat stand in different groups, food_meat_raw and food_meat, so a recipe that
// asks for a group can tell them apart. Smelting turns the first into the second.
void define_chicken_meat(Game& game, const Translator& S) {
  game.items.define_craft_item(
      "mobs_animals:chicken_raw",
      {.item_title = S("Raw Chicken"),
       .icon_texture = "mobs_chicken_raw.png",
       .group_ratings = {{"food_meat_raw", 1}, {"food_chicken_raw", 1}, {"flammable", 2}, {"food", 1}},
       .handle_use = make_eat_handler(2, {}, -3)});
  game.items.define_craft_item("mobs_animals:chicken_cooked",
                               {.item_title = S("Cooked Chicken"),
                                .icon_texture = "mobs_chicken_cooked.png",
                                .group_ratings = {{"food_meat", 1}, {"food_chicken", 1}, {"flammable", 2}, {"food", 1}},
                                .handle_use = make_eat_handler(6)});
  game.crafts.define_recipe(SmeltingRecipe{"mobs_animals:chicken_cooked", "mobs_animals:chicken_raw"});
}

void define_earlier_names(Mobs& mobs) {
  mobs.alias_mob("mobs_animal:chicken", chicken_name);
  ItemRegistry& items = mobs.game.items;
  items.define_alias("mobs_animal:chicken", chicken_name);
  items.define_alias("mobs:chicken_raw", "mobs_animals:chicken_raw");
  items.define_alias("mobs:chicken_cooked", "mobs_animals:chicken_cooked");
  items.define_alias("mobs:egg", chicken_egg);
  // Thrown eggs use this earlier name as their item, so the alias is needed for more than old
  // inventories.
  items.define_alias("mobs:chicken_egg", chicken_egg);
  items.define_alias("mobs:chicken_egg_fried", "mobs_animals:chicken_egg_fried");
}

/// Among other players a chicken comes only from eggs that it laid, unless the world is creative. The earlier name
/// leads to the egg too, since a lookup follows only one alias.
void keep_spawn_egg_from_servers(Mobs& mobs) {
  // A creative_mode setting that is absent counts as off. Alone or in creative mode, the spawn egg
  // stays as it was registered.
  if (mobs.game.settings.single_player_game() || mobs.game.settings.setting_flag("creative_mode").value_or(false))
    return;
  // The name already belongs to the spawn egg registered in define_chicken, hence the forced
  // alias. Afterwards the name stands for the laid egg as an item, while the mob type of that name
  // is untouched.
  mobs.game.items.force_alias(chicken_name, chicken_egg);
  mobs.game.items.define_alias("mobs_animal:chicken", chicken_egg);
}

}  // namespace

void define_chicken(Mobs& mobs, const MobsAnimals& mod, const MobsAnimal& first_mod) {
  mobs.register_mob(chicken_name, chicken_definition(mod.S));
  mobs.spawn({
      .name = std::string(chicken_name),
      .nodes = first_mod.spawn_nodes,
      .min_light = 5,
      .chance = 20000,
      .min_height = 0,
      .day_toggle = SpawnTime::day,
  });
  // This is the spawn egg, kept under the mob's own name. The egg that a chicken lays is another
  // item, chicken_egg.
  mobs.register_egg(chicken_name, {mod.S("Chicken Egg"), "mobs_chicken_egg_inv.png"});
  define_chicken_eggs(mobs, mod);
  define_chicken_meat(mobs.game, mod.S);
  define_earlier_names(mobs);
  keep_spawn_egg_from_servers(mobs);
}

}  // namespace terravox
