/*
 * Builds the mobs and the world that the behaviour tests share. The definitions start from a
 * motionless dummy, and the hunter and the horse change what they need. The fixture constructor
 * loads the creatures mod with the arrow in it and places Ann. A test then passes a definition to
 * add(), which registers it as a new type and spawns one mob of it.
 */
#include "tests/mods/mobs/behaviour_fixture.hpp"

#include <fmt/format.h>

#include "builtin/game/operations.hpp"
#include "builtin/game/registration.hpp"
#include "mods/mobs/mobs/moving/riding/driving.hpp"
#include "mods/mobs/mobs/moving/riding/riding.hpp"

namespace terravox {
namespace {

void define_arrow(Mobs& mobs) {
  define_entity(mobs.game, arrow_name, {.make_entity = make_entity_of<FixtureArrow>});
}

void equip_horse(Mob& horse, std::string_view /*static_data*/, double /*seconds_stored*/) {
  horse.riding.accel = 5;
  horse.riding.max_speed_forward = 6;
  horse.riding.max_speed_reverse = 2;
  horse.riding.terrain_type = 3;
  horse.riding.driver_attach_at = {0, 14, 0};
  horse.riding.driver_eye_offset = {0, 5, 0};
}

// The result tells whether the horse was left to itself: true without a rider, false once drive()
// has moved it for this step.
bool step_horse(Mob& horse, double seconds) {
  if (!horse.riding.driver) return true;
  drive(horse, {.moving_anim = "run", .stand_anim = "stand"}, seconds);
  return false;
}

void click_horse(Mob& horse, PlayerHandle clicker) {
  if (horse.riding.driver == clicker) {
    detach(horse.mobs, clicker);
  } else {
    attach(horse, clicker);
  }
}

}  // namespace

// Equal health limits make every dummy start at exactly 100, so a test can work out damage as 100
// minus the health.
MobTypeDef dummy_definition() {
  return {
      .type = MobKind::animal,
      .collisionbox = {-0.3, 0, -0.3, 0.3, 0.9, 0.3},
      .hp_min = 100,
      .hp_max = 100,
      .jump = false,
      .walk_chance = 0,
      .randomly_turn = false,
  };
}

MobTypeDef hunter_definition(AttackType attack_type) {
  MobTypeDef hunter = dummy_definition();
  hunter.type = MobKind::monster;
  hunter.damage = 2;
  hunter.view_range = 10;
  hunter.attack_chance = 0;
  hunter.attack_type = attack_type;
  hunter.arrow = arrow_name;
  return hunter;
}

MobTypeDef horse_definition() {
  MobTypeDef horse = dummy_definition();
  horse.collisionbox = {-0.75, 0, -0.75, 0.75, 1.7, 0.75};
  horse.animation.clips = {{"stand", {106, 426}}, {"run", {41, 105}}};
  horse.jump_height = 3;
  horse.knock_back = false;
  horse.passive = true;
  horse.on_rightclick = click_horse;
  horse.do_custom = step_horse;
  horse.after_activate = equip_horse;
  return horse;
}

// The world has to be built before ann, which refers to a player that lives in it.
MobBehaviourTest::MobBehaviourTest(bool multiplayer, NameMap<std::string> settings)
    : world({.mods = with_creatures(define_arrow), .settings = std::move(settings), .multiplayer = multiplayer}),
      ann(world.join("Ann")) {
  ann.go({0, 0, 0});
  ann.hold("");
  world.step();
}

Mob& MobBehaviourTest::add(MobTypeDef definition, NodePos cell, std::string_view name) {
  // Unnamed types become type1, type2 and so on, so a test can add similar definitions in a loop
  // without a clash of names.
  const std::string own_name = name.empty() ? fmt::format("type{}", ++types_added_) : std::string(name);
  // The leading colon permits a registration from outside the mod of that prefix and is not part
  // of the final name, so the spawn uses the name that registration returns.
  return add_mob(world, mobs().register_mob(":creatures:" + own_name, std::move(definition)).name, cell);
}

void MobBehaviourTest::protect(const NodeArea& area) {
  // The area is copied into the hook, which outlives this call. The player name is ignored.
  world.game().operations.position_protected = [area](NodePos pos, std::string_view) { return area.contains(pos); };
}

}  // namespace terravox
