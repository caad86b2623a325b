/*
 * Checks how cocoa pods come to hang on jungle trunks, by a bean placed by hand or by the periodic
 * action of the tree, and how they grow, wait and fall. The fixture builds a short trunk, and the
 * tests change its surroundings, the time of day or the protection. Growth is driven through the
 * pod's node timer, while the periodic action is called directly, so neither depends on waiting
 * for its turn.
 */
#include "builtin/game/handlers.hpp"
#include "builtin/game/interaction/facing.hpp"
#include "platform/server/clock.hpp"
#include "support/geometry/position_text.hpp"
#include "tests/mods/nature/farming_addons/addons_test.hpp"

namespace terravox {
namespace {

class CocoaTest : public AddonsTest {
 protected:
  CocoaTest() {
    // The logs fill y = 1 to 3, so the node called trunk is the middle one and has a log above and
    // below it.
    for (int y = 0; y < 3; ++y) world.put(trunk + NodePos{0, y - 1, 0}, "default:jungletree");
    anna.go({-2, 0, 4});
  }

  /// Aims the bean at the face of the node at `pointed` that looks into `place`.
  void place_bean(NodePos pointed, NodePos place, std::string_view bean = "farming_addons:cocoa_bean 3") {
    anna.hold(bean);
    anna.client().right_click(AimTarget::at_node(pointed, place));
  }

  /// The jungle-tree action's turn at the trunk.
  void run_spawn_action() {
    for (const PeriodicNodeAction& action : world.game().platform.node_actions.periodic_node_action_list()) {
      // Only the action whose node list is exactly this one runs. Calling its function directly
      // skips the interval and chance of the scheduler, and the node is read afresh so that the
      // action sees the current map.
      if (action.match_nodes == std::vector<std::string>{"default:jungletree"}) {
        action.periodic_action_fn(world.game(), {trunk, world.map().read_node(trunk)});
      }
    }
  }

  const NodePos trunk{0, 2, 6};
  // This is initialised from trunk and so has to stay declared after it.
  const NodePos west = trunk + NodePos{-1, 0, 0};
};

TEST_F(CocoaTest, ABeanHangsOnTheSideOfAJungleTrunkAndGrowsByDay) {
  place_bean(trunk, west);
  ASSERT_EQ(world.name_at(west), "farming_addons:cocoa_1");
  // The pod faces east, from its own cell towards the trunk.
  EXPECT_EQ(world.map().read_node(west).param2, facing_from_direction({1, 0, 0}));
  EXPECT_EQ(anna.wielded(), "farming_addons:cocoa_bean 2");
  EXPECT_THAT(timer_at(west).timer_timeout(), AllOf(Ge(332), Le(572)));

  // Day fraction 0 is midnight. The pod then keeps its stage and tries again after 80 to 160
  // seconds, sooner than a normal growth step of 332 to 572.
  world.game().clock.set_day_fraction(0);
  hasten(west);
  EXPECT_EQ(world.name_at(west), "farming_addons:cocoa_1") << "too dark";
  EXPECT_THAT(timer_at(west).timer_timeout(), AllOf(Ge(80), Le(160)));

  world.game().clock.set_day_fraction(0.5);
  // Two steps by day take the pod from stage 1 to stage 3, the last, which needs no timer.
  hasten(west);
  hasten(west);
  EXPECT_EQ(world.name_at(west), "farming_addons:cocoa_3");
  EXPECT_FALSE(timer_at(west).timer_is_armed());
  EXPECT_EQ(yield_range("farming_addons:cocoa_3"),
            (std::map<std::string, std::pair<int, int>>{{"farming_addons:cocoa_bean", {1, 3}}}));
}

TEST_F(CocoaTest, ABeanTakesOnlyAFreeSideOfAJungleTrunk) {
  world.put(trunk + NodePos{0, 0, 1}, "default:stone");
  world.put(trunk + NodePos{2, 0, 0}, "default:tree");
  // The pointed node decides, not just the neighbours of the free cell: in the last pair the cell
  // touches the jungle trunk too, but the bean is aimed at the ordinary tree.
  const std::pair<NodePos, NodePos> refused[] = {
      {trunk, trunk.above()},
      {trunk + NodePos{0, -2, 0}, trunk + NodePos{0, -3, 0}},
      {trunk + NodePos{0, 0, 1}, trunk + NodePos{0, 0, 2}},
      {trunk + NodePos{2, 0, 0}, trunk + NodePos{1, 0, 0}},
  };
  for (const auto& [pointed, place] : refused) {
    place_bean(pointed, place);
    EXPECT_EQ(anna.wielded(), "farming_addons:cocoa_bean 3") << format_position(place);
  }
  // Searching the whole surroundings also catches a pod that landed in another cell than the one
  // aimed at.
  EXPECT_TRUE(world.map()
                  .list_nodes_in_box({trunk - NodePos{3, 3, 3}, trunk + NodePos{3, 3, 3}},
                                     world.game().items.make_matcher({"group:cocoa"}))
                  .empty());
}

TEST_F(CocoaTest, APodWhoseTrunkIsGoneWaitsAndFallsWithoutSupport) {
  place_bean(trunk, west);
  // This second stone gives the pod another solid neighbour, so both have to be dug before it is
  // expected to fall.
  world.put(west + NodePos{0, 0, 1}, "default:stone");
  world.put(trunk, "default:stone");
  hasten(west);
  EXPECT_EQ(world.name_at(west), "farming_addons:cocoa_1");
  EXPECT_THAT(timer_at(west).timer_timeout(), AllOf(Ge(80), Le(160)));

  anna.dig(trunk);
  anna.dig(west + NodePos{0, 0, 1});
  world.run_for(1s);
  EXPECT_EQ(world.name_at(west), "air");
}

TEST_F(CocoaTest, PodsAppearByDayAwayFromOtherPodsWithRoomBelow) {
  world.game().clock.set_day_fraction(0.2);
  run_spawn_action();
  EXPECT_EQ(world.name_at(trunk + NodePos{1, 0, 0}), "air") << "at night";

  world.game().clock.set_day_fraction(0.5);
  std::vector<NodePos> violations;
  world.game().handlers.add_protection_violation_handler(
      [&](NodePos pos, std::string_view) { violations.push_back(pos); });
  // The action asks with an empty player name, so this rule refuses the action alone. The
  // violation is reported at the trunk, not at the cell meant for the pod.
  world.game().operations.position_protected = [](NodePos, std::string_view name) { return name.empty(); };
  run_spawn_action();
  EXPECT_THAT(violations, ElementsAre(trunk));
  world.game().operations.position_protected = [](NodePos, std::string_view) { return false; };

  // This cell is two below the trunk's height, so the cell right under the future pod is still
  // free, and yet no pod appears.
  world.put(trunk + NodePos{1, -2, 0}, "default:stone");
  run_spawn_action();
  EXPECT_EQ(world.name_at(trunk + NodePos{1, 0, 0}), "air") << "something below";

  world.put(trunk + NodePos{1, -2, 0}, "air");
  run_spawn_action();
  EXPECT_EQ(world.name_at(trunk + NodePos{1, 0, 0}), "farming_addons:cocoa_1");
  // The pod from the run before still hangs on the east side. Clearing the west side makes the
  // check tell only of the next run.
  world.put(trunk + NodePos{-1, 0, 0}, "air");
  run_spawn_action();
  EXPECT_EQ(world.name_at(trunk + NodePos{-1, 0, 0}), "air") << "beside another pod";
}

}  // namespace
}  // namespace terravox
