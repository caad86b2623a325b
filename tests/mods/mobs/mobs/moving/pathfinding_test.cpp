/*
 * Pits chasing mobs against walls and closed cells to see what each pathfinding mode may do: walk
 * round, dig out or build up. The helpers set an attack on Ann directly, so a chase does not
 * depend on the mob noticing her, and the tests then run the world until a node changes, Ann is
 * hurt or time runs out.
 */
#include "mods/mobs/mobs/fighting/attack.hpp"
#include "tests/mods/mobs/behaviour_fixture.hpp"

namespace terravox {
namespace {

class MobPathfindingTest : public MobBehaviourTest {
 protected:
  using MobBehaviourTest::MobBehaviourTest;

  // Overrides the mode on a copy of the hunter's definition, so one test can add a planner and a
  // digger side by side.
  Mob& add_chaser(Pathfinding pathfinding, NodePos cell) {
    MobTypeDef chaser = hunter_definition();
    chaser.pathfinding = pathfinding;
    Mob& mob = add(chaser, cell);
    do_attack(mob, ann.handle());
    return mob;
  }

  /// A closed cell of dirt, one wide and two high, at x = 5.
  void build_cell() {
    world.fill({{4, 0, -1}, {6, 2, 1}}, "default:dirt");
    world.fill({{5, 0, 0}, {5, 1, 0}}, "air");
  }

  bool is_ann_bitten_behind_a_wall() {
    world.fill({{2, 0, -2}, {2, 2, 2}}, "default:stone");
    do_attack(add_mob(world, wolf_name, {4, 0, 0}), ann.handle());
    return world.run_until([&] { return ann.handle().obj_health() < 20; }, 20s);
  }
};

class MultiplayerPathfindingTest : public MobPathfindingTest {
 protected:
  // The flag starts the same world as a multiplayer game, where the wolf is expected not to find
  // the way round.
  MultiplayerPathfindingTest() : MobPathfindingTest(true) {}
};

TEST_F(MobPathfindingTest, AWolfFindsItsWayRoundAWall) {
  EXPECT_TRUE(is_ann_bitten_behind_a_wall());
}

TEST_F(MultiplayerPathfindingTest, AWolfStaysBehindAWall) {
  EXPECT_FALSE(is_ann_bitten_behind_a_wall());
}

TEST_F(MobPathfindingTest, OnlyADiggerBreaksOut) {
  build_cell();
  const ObjectHandle planner = add_chaser(Pathfinding::plan, {5, 0, 0}).object();
  world.run_for(7s);
  EXPECT_EQ(world.name_at({4, 0, 0}), "default:dirt");
  // The planner must leave before the digger is put into the same one-node-wide cell.
  planner.obj_despawn();

  add_chaser(Pathfinding::dig_and_build, {5, 0, 0});
  ASSERT_TRUE(world.run_until([&] { return world.name_at({4, 0, 0}) == "air"; }, 7s));
  EXPECT_EQ(world.name_at({4, 1, 0}), "air");
  // Two drops, one for each node of the two-high doorway.
  EXPECT_THAT(world.dropped_items(), testing::ElementsAre("default:dirt", "default:dirt"));
}

TEST_F(MobPathfindingTest, ADoorLeavesAProtectedUpperNode) {
  build_cell();
  // Protecting the upper node alone shows that the two halves of a doorway are judged separately.
  protect({{4, 1, 0}, {4, 1, 0}});
  add_chaser(Pathfinding::dig_and_build, {5, 0, 0});

  ASSERT_TRUE(world.run_until([&] { return world.name_at({4, 0, 0}) == "air"; }, 7s));
  EXPECT_EQ(world.name_at({4, 1, 0}), "default:dirt");
}

TEST_F(MobPathfindingTest, ADiggerBuildsUpTowardsAHigherTarget) {
  build_cell();
  world.put({0, 2, 0}, "default:stone");
  ann.go({0, 3, 0});
  Mob& digger = add_chaser(Pathfinding::dig_and_build, {5, 0, 0});

  ASSERT_TRUE(world.run_until([&] { return world.name_at({5, 0, 0}) == "default:dirt"; }, 7s));
  // The digger opens the roof at y = 2, puts dirt where it stood and ends up at the height of the
  // former roof.
  EXPECT_EQ(world.name_at({5, 2, 0}), "air");
  EXPECT_THAT(digger.position(), IsNear(Vec3{5, 2, 0}, 0.01));
}

}  // namespace
}  // namespace terravox
