#include "mods/creatures/mobs_animals/turtle.hpp"

#include "builtin/common/scheduler.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/creatures/mobs_animals/mobs_animals.hpp"
#include "mods/creatures/mobs_animals/turtle_egg.hpp"
#include "mods/mobs/mobs/keeping/feeding.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "mods/player/gearward/gearward.hpp"
#include "platform/objects/objects.hpp"

namespace terravox {
namespace {

/// A typing slip of long ago, under which turtles were stored.
constexpr std::string_view misspelt_turtle_name = "mobs_animals:tutrle";
constexpr int feed_count = 8;

constexpr double nest_radius = 16;
/// A turtle lays no egg among more turtles than this, itself included.
constexpr int most_turtles_near_nest = 3;
constexpr double laying_hop_speed = 5;
constexpr double laying_delay_seconds = 0.1;

/// Where it moves freely, and what its shore borders on.
NameList medium() {
  return {"air", "default:water_source", "default:water_flowing", "default:river_water_source",
          "default:river_water_flowing"};
}

/// No egg while another lies near, or the shore is crowded.
bool has_room_for_egg(Mobs& mobs, Vec3 nest) {
  int turtles = 0;
  for (const ObjectHandle object : mobs.nearby(nest, nest_radius)) {
    const Entity* entity = object.obj_entity_table();
    if (!entity) continue;
    if (entity->registered_name() == turtle_egg_name) return false;
    if (entity->registered_name() == turtle_name && ++turtles > most_turtles_near_nest) return false;
  }
  return true;
}

/// It hops, and the egg appears on the sand a moment later. The sand itself stays.
bool lay_egg(Mob& turtle, NodePos sand, std::string_view /*old_node*/, std::string_view /*new_node*/) {
  if (!has_room_for_egg(turtle.mobs, sand.center())) return false;

  turtle.object().obj_set_velocity({0, laying_hop_speed, 0});
  Game& game = turtle.game;
  game.scheduler.run_after(laying_delay_seconds,
                           [&game, at = sand.above().center()] { game.objects.spawn_entity(at, turtle_egg_name); });
  return false;
}

/// Turtles come only from eggs: feeding two shows their mood, but no young is born.
bool refuse_birth(Mob& /*turtle*/, Mob* /*partner*/) {
  return false;
}

void on_turtle_click(Mob& turtle, PlayerHandle clicker) {
  feed_tame(turtle, clicker, {.feed_count = feed_count});
}

MobTypeDef turtle_definition(const Translator& S) {
  return {
      .type = MobKind::animal,
      .description = S("Turtle"),
      .visual = VisualKind::mesh_model,
      .mesh = "mobs_turtle.b3d",
      .textures = {{"mobs_turtle.png"}, {"mobs_turtle2.png"}},
      .collisionbox = {-0.58, -0.05, -0.79, 0.58, 0.27, 0.79},
      .animation = {.clips = {{"stand", {0, 16}}, {"walk", {17, 53}}, {"fly", {54, 90}}}},
      .hp_min = 25,
      .hp_max = 35,
      .run_velocity = 1,
      .jump = false,
      .fear_height = 5,
      // It moves at full speed in water, and sinks to walk on the bottom.
      .fly_in = medium(),
      .floats = false,
      .fall_speed = -8,
      .fall_damage = 0,
      .water_damage = 0,
      .drops = MobDropList{{"mobs:meat_raw"},
                           {"ocean:posidonia", 3},
                           {"ocean:codium", 3},
                           {"ocean:nitella", 3},
                           {"gearward:chestplate_turtle", 4}},
      .passive = true,
      .runaway = true,
      .follow = {"ocean:posidonia", "ocean:codium", "ocean:nitella"},
      .replace_rate = 128,
      .replace_what = {{{"group:sand"}, "", -1}},
      .on_rightclick = on_turtle_click,
      .on_replace = lay_egg,
      .on_breed = refuse_birth,
  };
}

void define_shell(Armor& armor, const Translator& S) {
  armor.register_armor(":gearward:chestplate_turtle",
                       {.item = {.item_title = S("Turtle Shell"),
                                 .icon_texture = "mobs_turtle_armor_inv_chestplate_turtle.png",
                                 .group_ratings = {{"armor_torso", 35}, {"armor_heal", 20}, {"armor_use", 250}}}});
}

}  // namespace

void define_turtle(Mobs& mobs, const MobsAnimals& mod, Armor* armor) {
  mobs.register_mob(turtle_name, turtle_definition(mod.S));
  mobs.spawn({
      .name = std::string(turtle_name),
      .nodes = {"default:sand", "default:redsand"},
      .neighbors = medium(),
      .min_light = 5,
      .chance = 10000,
      .min_height = -8,
      .day_toggle = SpawnTime::day,
  });
  mobs.register_egg(turtle_name, {mod.S("Turtle Egg"), "mobs_turtle_egg.png"});
  define_turtle_egg(mobs.game, mod.S);
  if (armor) define_shell(*armor, mod.S);

  mobs.alias_mob(misspelt_turtle_name, turtle_name);
  mobs.game.items.define_alias(misspelt_turtle_name, turtle_name);
}

}  // namespace terravox
