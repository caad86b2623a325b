/*
 * Arms node timers on a clock node and checks when they ring and with what elapsed time. The
 * fixture defines the node, places it, keeps its block loaded and steps once so that the block is
 * active before a test begins. Each ring is noted in rings, and on_ring then decides whether the
 * timer repeats. Time moves in steps of 0.05 s, which the expected values rely on.
 */
#include <gmock/gmock.h>

#include "builtin/game/items/item_registry.hpp"
#include "platform/map/blocks/block_loader.hpp"
#include "tests/support/fixture_mod.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;

class NodeTimerTest : public testing::Test {
 protected:
  static constexpr NodePos here{1, 0, 1};

  NodeTimerTest() {
    world.game().items.define_node(":t:clock", {.handle_node_timer = [this](Game&, NodePos, double elapsed) {
                                     // Noted before on_ring is asked, so on_ring already finds the
                                     // current ring in the list.
                                     rings.push_back(elapsed);
                                     return on_ring();
                                   }});
    world.put(here, "t:clock");
    world.game().blocks.keep_block_loaded(here);
    world.step();
  }

  TestWorld world{{.mods = load_fixture_mod}};
  NodeTimer timer = world.map().node_timer_at(here);
  std::vector<double> rings;
  std::function<bool()> on_ring = [] { return false; };
};

TEST_F(NodeTimerTest, RepeatsOnTimeWhileTheHandlerSaysSo) {
  on_ring = [&] { return rings.size() < 100; };
  timer.timer_arm(0.3);
  world.run_for(29.95s);
  // The 99th ring is due at 29.7 s and the 100th at 30 s, one step after this point.
  EXPECT_EQ(rings, std::vector(99, 0.3));

  world.step();
  EXPECT_EQ(rings.size(), 100U);
  EXPECT_FALSE(timer.timer_is_armed());
}

TEST_F(NodeTimerTest, CanBeReadRestoredAndArmedFromItsHandler) {
  on_ring = [&] {
    // Arming from inside the handler must hold although the handler returns false.
    timer.timer_arm(1e-9);
    return false;
  };
  timer.timer_arm(0.1);
  // Replaces the 0.1 s timer: 4 of 5 seconds have passed, so it rings after one more.
  timer.timer_restore(5, 4);
  world.run_for(0.5s);
  EXPECT_EQ(timer.timer_timeout(), 5);
  EXPECT_EQ(timer.timer_elapsed(), 4.5);

  world.run_for(0.55s);
  timer.timer_disarm();
  world.step();
  // The 1e-9 timer rings at the next step with the whole 0.05 s. Armed once more, it is then
  // stopped before it can ring again.
  EXPECT_THAT(rings, ElementsAre(5, 0.05));
}

TEST_F(NodeTimerTest, DoesNotFireOnceAnEarlierHandlerOfTheStepHasStoppedIt) {
  world.put(here.above(), "t:clock");
  world.map().node_timer_at(here.above()).timer_arm(1);
  timer.timer_arm(0.99);
  // Both timers fall due in the same step. The one at 0.99 rings first and rewrites the other
  // clock, which removes its timer.
  on_ring = [&] { return world.map().write_node(here.above(), "t:clock"); };

  world.run_for(1s);
  EXPECT_EQ(rings.size(), 1U);
}

TEST_F(NodeTimerTest, FiresOnceAndOnlyInAnActiveBlockThoughTheBlockWentIdleAndActiveMeanwhile) {
  timer.timer_arm(2);
  for (int round = 0; round < 5; ++round) {
    world.game().blocks.release_block(here);
    world.step();
    ASSERT_FALSE(world.game().blocks.is_active(BlockPos::of(here)));
    world.game().blocks.keep_block_loaded(here);
    world.step();
  }
  world.game().blocks.release_block(here);
  world.run_for(2s);
  // The handle still finds the timer, so the block is idle but loaded.
  ASSERT_TRUE(timer);
  EXPECT_THAT(rings, IsEmpty());

  world.game().blocks.keep_block_loaded(here);
  world.run_for(1s);
  // Ten steps in the loop, 2 s idle and one step after waking: 0.5 + 2 + 0.05.
  EXPECT_THAT(rings, ElementsAre(DoubleNear(2.55, 1e-6)));
}

TEST_F(NodeTimerTest, WaitsWhileItsBlockIsAwayAndCountsThatTime) {
  timer.timer_arm(2);
  world.game().blocks.release_block(here);
  world.run_for(60s);
  ASSERT_FALSE(timer);
  EXPECT_THAT(rings, IsEmpty());

  world.game().blocks.activate_around(here.center());
  // Rings during the activation itself, without a further step.
  EXPECT_THAT(rings, ElementsAre(DoubleNear(60, 1e-6)));
}

}  // namespace
}  // namespace terravox
