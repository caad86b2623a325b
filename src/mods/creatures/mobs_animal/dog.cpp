#include "mods/creatures/mobs_animal/dog.hpp"

#include "mods/creatures/mobs_animal/mobs_animal.hpp"
#include "mods/mobs/mobs/fighting/death.hpp"
#include "mods/mobs/mobs/keeping/feeding.hpp"
#include "mods/mobs/mobs/life_cycle.hpp"
#include "mods/mobs/mobs/mobs.hpp"

namespace terravox {
namespace {

constexpr std::string_view wolf_name = "mobs_animal:wolf";
constexpr std::string_view dog_name = "mobs_animal:dog";

constexpr FeedingRule wolf_feeding{.feed_count = 2, .breed = false};
constexpr FeedingRule dog_feeding{.feed_count = 6};

/// How a dog moves under each order: slowly where it waits or roams, briskly and over whole blocks behind its owner.
constexpr double calm_velocity = 2;
constexpr double calm_stepheight = 0.6;
constexpr double escort_velocity = 3;
constexpr double escort_stepheight = 1.1;

/// A tamed wolf becomes a dog of the wolf's owner. When no dog can be added, the tamed wolf stays.
void turn_into_dog(Mob& wolf, PlayerHandle feeder) {
  Mob* dog = as_mob(wolf.game.objects.spawn_entity(wolf.position(), dog_name));
  if (!dog) return;

  const std::string owner = wolf.owner().empty() ? feeder.player_login_name() : wolf.owner();
  remove_mob(wolf);
  dog->own.owner = owner;
  dog->tamed = true;
  dog->own.order = MobOrder::follow;
  if (feeder.player_login_name() == owner) dog->following = feeder;
}

/// Only a feeding that completes the count tames the wolf; a name tag names it and it stays a wolf.
void on_wolf_click(Mob& wolf, PlayerHandle clicker) {
  if (feed_tame(wolf, clicker, wolf_feeding) == FeedResult::completed_count) turn_into_dog(wolf, clicker);
}

void give_order(Mob& dog, MobOrder order, MobState state, double velocity, double stepheight) {
  dog.own.order = order;
  dog.state = state;
  dog.own.walk_velocity = velocity;
  dog.own.stepheight = stepheight;
  wear_overrides(dog);
}

/// With an empty hand the owner frees the dog (sneaking), or has it stand and follow in turn.
void on_dog_click(Mob& dog, PlayerHandle clicker) {
  if (used_click(feed_tame(dog, clicker, dog_feeding))) return;
  if (!clicker.player_wielded_pile().pile_is_empty() || clicker.player_login_name() != dog.owner()) return;

  if (clicker.player_controls().sneak) {
    give_order(dog, MobOrder::none, MobState::walk, calm_velocity, calm_stepheight);
  } else if (dog.order() == MobOrder::follow) {
    give_order(dog, MobOrder::stand, MobState::stand, calm_velocity, calm_stepheight);
  } else {
    give_order(dog, MobOrder::follow, MobState::walk, escort_velocity, escort_stepheight);
  }
}

/// What the wolf and the dog share; each changes what sets it apart.
MobTypeDef canine_definition() {
  return {
      .visual = VisualKind::mesh_model,
      .mesh = "mobs_wolf.x",
      .collisionbox = {-0.6, -0.01, -0.6, 0.6, 1.1, 0.6},
      .animation =
          {.speed_normal = 20,
           .clips = {{"stand", {10, 20}}, {"walk", {75, 100}}, {"run", {100, 130, 30}}, {"punch", {135, 155}}}},
      .makes_footstep_sound = true,
      .sounds = {.war_cry = "mobs_wolf_attack", .death = "mobs_wolf_attack"},
      .walk_velocity = 2,
      .fear_height = 4,
      .walk_chance = 75,
      .follow = {"food_meat_raw", "default:bone"},
      .pathfinding = Pathfinding::plan,
      .group_attack = true,
  };
}

MobTypeDef wolf_definition(const Translator& S) {
  MobTypeDef wolf = canine_definition();
  wolf.type = MobKind::animal;
  wolf.description = S("Wolf");
  wolf.textures = {{"mobs_wolf.png"}};
  wolf.hp_min = 8;
  wolf.hp_max = 10;
  wolf.damage = 2;
  wolf.view_range = 7;
  wolf.run_velocity = 3;
  wolf.on_rightclick = on_wolf_click;
  return wolf;
}

MobTypeDef dog_definition(const Translator& S) {
  MobTypeDef dog = canine_definition();
  dog.type = MobKind::npc;
  dog.description = S("Dog");
  dog.textures = {{"mobs_dog.png"}};
  dog.hp_min = 15;
  dog.hp_max = 25;
  dog.damage = 4;
  dog.view_range = 15;
  dog.run_velocity = 4;
  dog.water_damage = 0;
  dog.attacks_monsters = true;
  dog.on_rightclick = on_dog_click;
  return dog;
}

}  // namespace

void define_wolf_and_dog(Mobs& mobs, const MobsAnimal& mod) {
  mobs.register_mob(wolf_name, wolf_definition(mod.S));
  mobs.register_mob(dog_name, dog_definition(mod.S));
  mobs.spawn({
      .name = std::string(wolf_name),
      .nodes = mod.spawn_nodes,
      .chance = 20000,
      .min_height = 0,
      .day_toggle = SpawnTime::day,
  });
  mobs.register_egg(wolf_name, {mod.S("Wolf's Egg"), "mobs_wolf_egg.png"});
  mobs.register_egg(dog_name, {mod.S("Dog Egg"), "mobs_dog_egg.png"});
}

}  // namespace terravox
