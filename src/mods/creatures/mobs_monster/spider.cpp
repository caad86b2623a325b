/*
 * Registers a large hostile spider and a small one that is an animal, each with a spawn rule and
 * an egg. They share the model, the textures, the animation and the spawn chance, and differ in
 * size, strength, drops and temper. The game's settings are read once, while the large spider's
 * definition is built, to decide whether it spins webs.
 */
#include "mods/creatures/mobs_monster/spider.hpp"

#include "mods/creatures/mobs_monster/mobs_monster.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "platform/server/settings.hpp"

namespace terravox {
namespace {

constexpr std::string_view spider_name = "mobs_monster:spider";
constexpr std::string_view small_spider_name = "mobs_monster:small_spider";
constexpr int spider_spawn_chance = 20000;

// Three sets of one texture each, not one set of three layers; both spiders use them.
const std::vector<TextureSet> spider_textures{
    {"mobs_spider.png"}, {"mobs_spider_grey.png"}, {"mobs_spider_orange.png"}};

MobAnimationDef spider_animation() {
  // Walking and running play the same frames, 1 to 21.
  return {.clips = {{"stand", {0, 0}}, {"walk", {1, 21}}, {"run", {1, 21}}, {"punch", {25, 45}}}};
}

/// Webs would soon fill a world that many players share, so spiders spin only in a game of one.
std::vector<ReplaceRule> webs(const Game& game) {
  // Without a rule there is nothing to replace, so `replace_rate` in the definition has no effect
  // in a shared game.
  if (!game.settings.single_player_game()) return {};
  return {{{"air"}, "mobs:cobweb"}};
}

MobTypeDef spider_definition(const Game& game) {
  return {
      .type = MobKind::monster,
      .visual = VisualKind::mesh_model,
      .mesh = "mobs_spider.b3d",
      .textures = spider_textures,
      .collisionbox = {-0.8, -0.5, -0.8, 0.8, 0, 0.8},
      .animation = spider_animation(),
      .sounds = {.random = "mobs_spider", .attack = "mobs_spider"},
      .hp_min = 15,
      .hp_max = 20,
      .damage = 2,
      .view_range = 15,
      .run_velocity = 3,
      .water_damage = 5,
      .drops = MobDropList{{"farming:string"}, {"farming:string", 2}},
      .docile_by_day = true,
      .replace_rate = 64,
      .replace_what = webs(game),
      .group_attack = true,
  };
}

/// An animal that seeks out nobody, but fights back with its kind when hit.
MobTypeDef small_spider_definition() {
  // The model is drawn at 0.3 of its size, and the bottom of the box follows: -0.5 * 0.3 = -0.15,
  // which keeps the feet on the ground. The sides, at 0.3, are a little wider than the scaled
  // 0.24. A new `visual_size` needs a new box.
  return {
      .type = MobKind::animal,
      .visual = VisualKind::mesh_model,
      .mesh = "mobs_spider.b3d",
      .textures = spider_textures,
      .visual_size = {0.3, 0.3},
      .collisionbox = {-0.3, -0.15, -0.3, 0.3, 0.05, 0.3},
      .animation = spider_animation(),
      .sounds = {.random = "mobs_spider", .attack = "mobs_spider"},
      .hp_min = 5,
      .hp_max = 10,
      .damage = 1,
      .view_range = 10,
      .run_velocity = 3,
      .water_damage = 5,
      .drops = MobDropList{{"farming:string"}},
      .group_attack = true,
  };
}

}  // namespace

void define_spiders(Mobs& mobs, const MobsMonster& mod) {
  mobs.register_mob(spider_name, spider_definition(mobs.game));
  mobs.spawn(
      {.name = std::string(spider_name), .nodes = mod.spawn_nodes, .max_light = 12, .chance = spider_spawn_chance});
  mobs.register_egg(spider_name, {mod.S("Spider Egg"), "mobs_monster_egg.png^mobs_monster_spider_egg.png"});

  mobs.register_mob(small_spider_name, small_spider_definition());
  // Sets no `max_light`, unlike the large spider with its 12, so the default of the spawn rule
  // applies.
  mobs.spawn({.name = std::string(small_spider_name), .nodes = mod.spawn_nodes, .chance = spider_spawn_chance});
  mobs.register_egg(small_spider_name,
                    {mod.S("Small Spider Egg"), "mobs_monster_egg.png^mobs_monster_spider_small_egg.png"});
}

}  // namespace terravox
