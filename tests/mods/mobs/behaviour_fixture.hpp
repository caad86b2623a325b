#pragma once

#include <gmock/gmock.h>

#include "mods/mobs/mobs/fighting/projectile.hpp"
#include "tests/mods/mobs/fixture_creatures.hpp"

namespace terravox {

inline constexpr char arrow_name[] = "creatures:arrow";

/// Flies straight on, and hits nothing.
struct FixtureArrow : Entity, Projectile {
  explicit FixtureArrow(Game& /*game*/) { velocity = 6; }
};

/// Has 100 health, and neither walks nor turns by itself.
MobTypeDef dummy_definition();
/// A dummy that is a monster, never lets a target go, and bites for 2.
MobTypeDef hunter_definition(AttackType attack_type = AttackType::dogfight);
/// A click mounts and dismounts it.
MobTypeDef horse_definition();

MATCHER_P2(IsNear, expected, tolerance, "") {
  *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
  return vector::distance(arg, expected) <= tolerance;
}

/// Ann stands at the origin, with an empty hand.
class MobBehaviourTest : public testing::Test {
 protected:
  explicit MobBehaviourTest(bool multiplayer = false, NameMap<std::string> settings = {});

  Mobs& mobs() { return world.mod<Mobs>(); }
  /// Registers the type as "creatures:<name>", and makes a mob of it.
  Mob& add(MobTypeDef definition, NodePos cell, std::string_view name = {});
  /// Against everybody, and from now on.
  void protect(const NodeArea& area);
  double distance_to_ann(const Mob& mob) { return vector::distance(mob.position(), ann.handle().obj_position()); }

  TestWorld world;
  TestPlayer& ann;

 private:
  int types_added_ = 0;
};

}  // namespace terravox
