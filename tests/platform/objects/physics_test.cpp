/*
 * Drops and pushes bodies onto nodes and onto each other in a test world, and checks where they
 * come to rest. The scenes share one body shape, half a node wide and one high with its position
 * at its feet, under a pull of 10 and above a floor whose top is at y = -0.5. Resting heights are
 * mostly compared exactly, because a stopped body must sit flush with what stopped it. The last
 * tests read the collision boxes of turned, mounted and joined nodes directly, without a body.
 */
#include <gmock/gmock.h>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/registration.hpp"
#include "platform/map/shapes/node_boxes.hpp"
#include "platform/objects/objects.hpp"
#include "tests/support/fixture_mod.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;

// Boxes list the low corner and then the high one, measured from the middle of the node, so a full
// node runs from -0.5 to 0.5. This one ends at the middle.
constexpr Box lower_half{-0.5, -0.5, -0.5, 0.5, 0, 0.5};
constexpr Box thick_mat{-0.5, -0.5, -0.5, 0.5, 0.45, 0.5};
// Reaches half a node above its own cell, so a body on a fence stands at 1 instead of 0.5.
constexpr Box post{-0.125, -0.5, -0.125, 0.125, 1, 0.125};
constexpr Box left_arm{-0.5, -0.5, -0.125, 0, 1, 0.125};
constexpr Box right_arm{0, -0.5, -0.125, 0.5, 1, 0.125};

void define_shapes(Game& game) {
  game.items.define_node("shapes:slab",
                         {.shape_boxes = NodeBoxes::fixed({lower_half}), .param2_mode = Param2Mode::turn_facing});
  game.items.define_node("shapes:mat", {.shape_boxes = NodeBoxes::fixed({thick_mat})});
  game.items.define_node("shapes:fence", {.collide_boxes = NodeBoxes{.box_kind = BoxKind::joining_set,
                                                                     .fixed_boxes = {post},
                                                                     .joined_left_box = {left_arm},
                                                                     .joined_right_box = {right_arm}},
                                          .joins_with = {"group:fence"}});
  // Counts as a fence through its group, but accepts joins on its left and right sides only, and
  // those turn with its facing.
  game.items.define_node("shapes:gate", {.item = {.group_ratings = {{"fence", 1}}},
                                         .join_sides = {NodeSide::left, NodeSide::right},
                                         .param2_mode = Param2Mode::turn_facing});
  game.items.define_node(
      "shapes:sign", {.shape_boxes = NodeBoxes{.box_kind = BoxKind::wall_set}, .param2_mode = Param2Mode::wall_facing});
  game.items.define_node("shapes:slime", {.item = {.group_ratings = {{"bouncy", 50}}}});
  // The step height of 0.6 lets a body climb half a node but not a whole one.
  define_entity(game, "shapes:body",
                {.initial_object_properties = {.ent_collides_with_nodes = true,
                                               .ent_collision_box = {-0.25, 0, -0.25, 0.25, 1, 0.25},
                                               .ent_step_height = 0.6}});
}

class PhysicsTest : public testing::Test {
 protected:
  // Entities are put away when nobody is near, so a player has to stay close, yet clear of the
  // scenes around the origin.
  PhysicsTest() { world.join("ann").go({-8, 0, -8}); }

  // The position is that of the feet. Without the acceleration set here a body would not fall,
  // since a spawned one is given none by its definition.
  ObjectHandle release(Vec3 position, Vec3 velocity = {}) {
    const ObjectHandle body = world.game().objects.spawn_entity(position, "shapes:body");
    body.obj_set_velocity(velocity);
    body.obj_set_acceleration({0, -10, 0});
    return body;
  }

  /// Of a node that is put at the origin.
  std::vector<Box> boxes_of(std::string_view name, int param2 = 0) {
    // Replaces what was at the origin but leaves the neighbours alone, which the fence test relies
    // on. At the origin, boxes in the world and boxes relative to the node have the same numbers,
    // so results compare directly with the constants above.
    world.put({}, name, param2);
    std::vector<Box> boxes;
    NodeBoxReader(world.map(), world.game().items.table()).add_collision_boxes({}, world.map().read_node({}), boxes);
    return boxes;
  }

  TestWorld world{{.mods = [](ModLoader& mods) {
    load_fixture_mod(mods);
    mods.load("shapes", define_shapes);
  }}};
};

TEST_F(PhysicsTest, ABodyRestsExactlyOnWhatItLandsOnUntilThatGoes) {
  // Each height is the top of the node's collision box. Water holds nothing, so the body sinks
  // through to the floor at -0.5.
  const std::pair<std::string_view, double> grounds[] = {
      {"fixture:dirt", 0.5}, {"shapes:slab", 0}, {"shapes:fence", 1}, {"fixture:water_source", -0.5}};
  for (const auto& [ground, height] : grounds) {
    SCOPED_TRACE(ground);
    world.put({}, ground);
    const ObjectHandle body = release({0, 3.3, 0});
    world.run_for(2s);
    EXPECT_EQ(body.obj_position(), (Vec3{0, height, 0}));
    EXPECT_EQ(body.obj_velocity(), Vec3{});
    EXPECT_TRUE(world.game().objects.last_contact(body).is_on_ground);

    // The body has been at rest for a while by now and must notice that its support is gone.
    world.put({}, "air");
    world.run_for(1s);
    EXPECT_EQ(body.obj_position().y, -0.5);
    body.obj_despawn();
  }
}

/// A body that rests on what is not a whole cube stays where it is without looking around again, until something
/// that its move reads changes: the same node turned, a node in the next block, or a body below that leaves its cell.
TEST_F(PhysicsTest, ARestingBodyFallsOnceWhatHeldItChanges) {
  struct Case {
    std::string_view change;
    NodePos slab;
    bool is_on_a_body;
    Vec3 start;
    double resting_height;
    void (*make_change)(TestWorld& world, NodePos slab, ObjectHandle below);
    double fallen_height;
  };
  // In the first scene the body spans x from 4.45 to 4.95, and param2 16 turns the slab to cover 5
  // to 5.5, out from under it. In the second it stands at -0.6, in the next block, with its edge
  // still over the slab. In the third it stands at 4 on a body one high, which itself stands on
  // the slab's top at 3.
  const Case cases[] = {
      {"turned aside",
       {5, 0, 5},
       false,
       {4.7, 1, 5},
       0,
       [](TestWorld& world, NodePos slab, ObjectHandle) { world.put(slab, "shapes:slab", 16); },
       -0.5},
      {"removed across a block's edge",
       {0, 0, 5},
       false,
       {-0.6, 1, 5},
       0,
       [](TestWorld& world, NodePos slab, ObjectHandle) { world.put(slab, "air"); },
       -0.5},
      {"left by the body below",
       {5, 3, 5},
       true,
       {5, 6, 5},
       4,
       [](TestWorld&, NodePos, ObjectHandle below) { below.obj_despawn(); },
       3},
  };
  for (const Case& scene : cases) {
    SCOPED_TRACE(scene.change);
    world.put(scene.slab, "shapes:slab");
    const ObjectHandle below = scene.is_on_a_body ? release(scene.slab.center()) : ObjectHandle{};
    const ObjectHandle body = release(scene.start);
    // Long enough to land and come to rest, so that the change meets a body that no longer looks
    // around.
    world.run_for(2s);
    ASSERT_EQ(body.obj_position().y, scene.resting_height);

    scene.make_change(world, scene.slab, below);
    world.run_for(1s);
    EXPECT_EQ(body.obj_position().y, scene.fallen_height);
    world.put(scene.slab, "air");
    // The handle is empty in the scenes without a lower body and already dead in the third;
    // despawning through it must do nothing.
    below.obj_despawn();
    body.obj_despawn();
  }
}

TEST_F(PhysicsTest, NoSpeedTunnelsThroughAThinWall) {
  world.put({10, 0, 0}, "shapes:sign", 3);
  // The slowest crosses a node in many small moves, the others would pass the wall within a single
  // step. The largest also tests that the sweep copes with huge distances. The wall's face is at
  // 9.5, and half a body's width before it gives 9.25.
  for (const double speed : {30.0, 1e4, 1e300}) {
    const ObjectHandle body = release({0, -0.5, 0}, {speed, 0, 0});
    world.run_for(1s);
    EXPECT_EQ(body.obj_position(), (Vec3{9.25, -0.5, 0})) << speed;
    EXPECT_EQ(body.obj_velocity(), Vec3{});
    body.obj_despawn();
  }
}

TEST_F(PhysicsTest, ABodyClimbsStepsButSlidesAlongAWall) {
  world.put({1, 0, 0}, "shapes:slab");
  // Together with the slab this makes stairs with tops at 0 and 0.5, each half a node up. The row
  // above them is a full node higher, too much for a step, and stops the body at 2.5 - 0.25 =
  // 2.25.
  world.fill({{2, 0, 0}, {3, 0, 5}}, "fixture:dirt");
  world.fill({{3, 1, 0}, {3, 1, 5}}, "fixture:dirt");
  const ObjectHandle body = release({0, -0.5, 0}, {2, 0, 0});
  world.run_for(2s);
  EXPECT_EQ(body.obj_position(), (Vec3{2.25, 0.5, 0}));

  // The wall takes the part of the velocity that points into it and leaves the part along it, so
  // one second carries the body 2 nodes along z.
  body.obj_set_velocity({2, 0, 2});
  world.run_for(1s);
  EXPECT_EQ(body.obj_velocity(), (Vec3{0, 0, 2}));
  EXPECT_NEAR(body.obj_position().z, 2, 1e-9);
}

/// A ceiling that only a climb reaches, a row above the rows around the body, stops the climb.
TEST_F(PhysicsTest, ABodyClimbsOnlyWhereItsHeadHasRoom) {
  for (const bool has_ceiling : {false, true}) {
    SCOPED_TRACE(has_ceiling);
    // The climb from the mat at 0.45 to the slab's top at 1 is 0.55, within the step height. It
    // lifts the head from 1.45 to 2, while the ceiling's underside is at 1.5, so the body must
    // stay down and lose its speed.
    world.fill({{-1, 0, -1}, {0, 0, 1}}, "shapes:mat");
    world.fill({{1, 1, -1}, {3, 1, 1}}, "shapes:slab");
    world.fill({{-1, 2, -1}, {0, 2, 1}}, has_ceiling ? "fixture:dirt" : "air");
    const ObjectHandle body = release({0.125, 0.45, 0}, {1, 0, 0});
    world.run_for(1s);
    EXPECT_EQ(body.obj_position().y, has_ceiling ? 0.45 : 1);
    EXPECT_EQ(body.obj_velocity().x, has_ceiling ? 0 : 1);
    body.obj_despawn();
  }
}

TEST_F(PhysicsTest, BodiesStopEachOtherOnlyWhenBothAskForIt) {
  const ObjectHandle lower = release({0, -0.5, 0});
  const ObjectHandle upper = release({0, 3, 0});
  world.run_for(2s);
  EXPECT_EQ(upper.obj_position().y, 0.5);

  // One side's refusal is enough: the upper body drops through to the floor. It is lifted away
  // again below before the setting is restored, since by then the two overlap.
  lower.obj_apply_properties([](ObjectProperties& body) { body.ent_collides_with_objects = false; });
  world.run_for(1s);
  EXPECT_EQ(upper.obj_position().y, -0.5);

  lower.obj_apply_properties([](ObjectProperties& body) { body.ent_collides_with_objects = true; });
  upper.obj_place_at({0, 3, 0});
  world.run_for(2s);
  EXPECT_EQ(upper.obj_position().y, 0.5);
}

/// Bodies are found by the cells of a grid, four nodes wide: one that lies in the next cell stops a body all the same.
TEST_F(PhysicsTest, BodiesStopEachOtherWhereverTheyLieInTheGrid) {
  // The pairs lie in one cell, then across the borders at 3.5, at -4.5 and at 7.5, the last with
  // the lower body in the higher cell. They are at most 0.2 apart, less than a body's width, so
  // each pair overlaps.
  const std::pair<double, double> places[] = {{0.1, 0.3}, {3.45, 3.55}, {-4.55, -4.45}, {7.6, 7.4}};
  for (const auto& [lower_x, upper_x] : places) {
    SCOPED_TRACE(lower_x);
    const ObjectHandle lower = release({lower_x, -0.5, 0});
    const ObjectHandle upper = release({upper_x, 5, 0});
    world.run_for(2s);
    EXPECT_EQ(upper.obj_position().y, 0.5);
    lower.obj_despawn();
    upper.obj_despawn();
  }
}

/// Bodies that share a cell of the grid stop each other as they would apart, and stop no longer once gone.
TEST_F(PhysicsTest, ManyBodiesInOneCellStopEachOther) {
  constexpr int column_count = 5;
  std::vector<std::pair<ObjectHandle, ObjectHandle>> columns;
  for (int column = 0; column < column_count; ++column) {
    // Columns stand 0.6 apart and bodies are 0.5 wide, so neighbours never touch. The last is at
    // 2.5, still short of the cell's border at 3.5.
    const double x = 0.1 + 0.6 * column;
    columns.emplace_back(release({x, -0.5, 0}), release({x, 2, 0}));
  }
  world.run_for(2s);
  for (const auto& [lower, upper] : columns) EXPECT_EQ(upper.obj_position().y, 0.5);

  // Takes one from the edge and one from the middle of the cell, so that the removals must leave
  // the other bodies there findable.
  columns[0].first.obj_despawn();
  columns[3].first.obj_despawn();
  world.run_for(1s);
  for (int column = 0; column < column_count; ++column) {
    EXPECT_EQ(columns[column].second.obj_position().y, column == 0 || column == 3 ? -0.5 : 0.5) << column;
  }
}

/// A body stops others with its box as it is now, and stops none while it rides another.
TEST_F(PhysicsTest, ABodyStopsOthersAsItIsNow) {
  const ObjectHandle lower = release({0, -0.5, 0});
  world.run_for(1s);
  // Grows a body that already lies still. Its top moves from 0.5 to 1.5, and the next one must
  // land on the new height.
  lower.obj_apply_properties(
      [](ObjectProperties& grown) { grown.ent_collision_box = {-0.25, 0, -0.25, 0.25, 2, 0.25}; });
  const ObjectHandle on_grown = release({0, 4, 0});
  world.run_for(2s);
  EXPECT_EQ(on_grown.obj_position().y, 1.5);
  on_grown.obj_despawn();

  // The carrier stands apart, and seats the rider where it stood.
  const ObjectHandle carrier = world.game().objects.spawn_entity({4, -0.5, 0}, "shapes:body");
  // Offsets count in tenths of a node, so -40 puts the rider 4 nodes back from the carrier at x =
  // 4, exactly where it was. A body that falls past it is then let through because it rides, not
  // because it moved.
  lower.obj_attach_to(carrier, {.offset = {-40, 0, 0}});
  const ObjectHandle past_rider = release({0, 4, 0});
  world.run_for(2s);
  EXPECT_EQ(lower.obj_position(), Vec3(0, -0.5, 0));
  EXPECT_EQ(past_rider.obj_position().y, -0.5);
  past_rider.obj_despawn();

  // Once let go it blocks again, still with the grown box.
  lower.obj_detach();
  const ObjectHandle on_let_go = release({0, 4, 0});
  world.run_for(2s);
  EXPECT_EQ(on_let_go.obj_position().y, 1.5);
}

TEST_F(PhysicsTest, ABodyThatGrowsIntoACornerIsEasedOut) {
  world.fill({{1, 0, 0}, {1, 2, 0}}, "fixture:dirt");
  const ObjectHandle body = release({0.25, -0.5, 0});
  // The new box reaches 0.05 into the wall, whose face is at 0.5, and 0.1 into the floor. Easing
  // out moves the body by just these depths, to x = 0.2 and y = -0.4.
  body.obj_apply_properties([](ObjectProperties& grown) { grown.ent_collision_box = {-0.3, -0.1, -0.3, 0.3, 1, 0.3}; });
  world.run_for(1s);
  EXPECT_NEAR(body.obj_position().x, 0.2, 1e-9);
  EXPECT_NEAR(body.obj_position().y, -0.4, 1e-9);
}

TEST_F(PhysicsTest, ABouncyNodeThrowsABodyBackUntilItSettles) {
  world.put({}, "shapes:slime");
  const ObjectHandle body = release({0, 5.5, 0});
  ASSERT_TRUE(world.run_until([&] { return body.obj_velocity().y > 0; }, 2s));
  // A fall of 5 nodes under a pull of 10 ends at a speed of 10, and a bounciness of 50 returns
  // half of it. The margins allow for the length of a step. The landing speed is the one before
  // the bounce.
  EXPECT_NEAR(body.obj_velocity().y, 5, 0.3);
  EXPECT_NEAR(world.game().objects.last_contact(body).landing_speed, 10, 0.6);

  world.run_for(3s);
  EXPECT_EQ(body.obj_position().y, 0.5);
  EXPECT_EQ(body.obj_velocity(), Vec3{});
}

TEST_F(PhysicsTest, BoxesTurnWithFacingAndMounting) {
  // Indexed by facing / 4: the four turns within a group spin the slab about its own axis and
  // leave its box unchanged. Facing 16, for one, gives entry 4, the half towards +x.
  const Box slabs_by_axis[] = {
      lower_half,
      {-0.5, -0.5, -0.5, 0.5, 0.5, 0},
      {-0.5, -0.5, 0, 0.5, 0.5, 0.5},
      {-0.5, -0.5, -0.5, 0, 0.5, 0.5},
      {0, -0.5, -0.5, 0.5, 0.5, 0.5},
      {-0.5, 0, -0.5, 0.5, 0.5, 0.5},
  };
  for (int facing = 0; facing < 24; ++facing) {
    EXPECT_THAT(boxes_of("shapes:slab", facing), ElementsAre(slabs_by_axis[facing / 4])) << facing;
  }
  for (int mount = 0; mount < 6; ++mount) {
    const Box sign = boxes_of("shapes:sign", mount).at(0);
    // The sum of the corners is twice the middle of the box, so its direction names the face that
    // the sign hangs on.
    EXPECT_EQ(vector::normalize(sign.min + sign.max), face_offsets[mount].center()) << mount;
  }
}

TEST_F(PhysicsTest, AFenceJoinsAGateOnlyAtItsEnds) {
  // With facing 0 the gate's ends lie along x and meet the fence. A quarter turn points them along
  // z, so the gate on the right offers its flat side and gets no arm.
  world.put({-1, 0, 0}, "shapes:gate", 0);
  world.put({1, 0, 0}, "shapes:gate", 1);
  EXPECT_THAT(boxes_of("shapes:fence"), ElementsAre(post, left_arm));

  // Dirt is not in the fence group and gets no arm. Facing 2 is half a turn, which brings the
  // gate's ends back onto the x axis.
  world.put({-1, 0, 0}, "fixture:dirt");
  world.put({1, 0, 0}, "shapes:gate", 2);
  EXPECT_THAT(boxes_of("shapes:fence"), ElementsAre(post, right_arm));
}

}  // namespace
}  // namespace terravox
