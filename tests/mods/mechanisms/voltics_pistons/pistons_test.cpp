/*
 * Runs pistons through extension, retraction, rotation, digging and being pushed themselves. Many
 * tests call `piston_on` and `piston_off` directly through `extend` and `retract` and check the
 * map at once; those about buttons, pulses and delay go through the circuit and have to let time
 * pass. An extended piston takes two cells, its base and a pusher in front, so checks usually look
 * at both. The "owner" text in the base's metadata decides whose rights a move is judged by.
 */
#include <numbers>

#include "mods/mechanisms/voltics_pistons/piston_kinds.hpp"
#include "mods/protocols/circuit_roles.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "tests/mods/mechanisms/voltics_mvps/stacks_test.hpp"

namespace terravox {
namespace {

constexpr char normal_piston[] = "voltics_pistons:piston_normal_off";
constexpr char normal_extended[] = "voltics_pistons:piston_normal_on";
constexpr char normal_pusher[] = "voltics_pistons:piston_pusher_normal";
constexpr char sticky_piston[] = "voltics_pistons:piston_sticky_off";
constexpr char sticky_extended[] = "voltics_pistons:piston_sticky_on";
constexpr char sticky_pusher[] = "voltics_pistons:piston_pusher_sticky";
constexpr char stone[] = "default:stone";

constexpr NodePos east{1, 0, 0};
/// The facing of a piston that pushes towards +x.
constexpr int facing_east = 3;

/// Headings in radians: 0 looks along +z.
constexpr double looking_west = std::numbers::pi / 2;
constexpr double looking_east = -std::numbers::pi / 2;

class PistonsTest : public MovableWorldTest {
 protected:
  Pistons& pistons() { return world.mod<Pistons>(); }

  /// A piston put there that pushes towards +x, owned by the name.
  NodePos put_piston(NodePos pos, std::string_view name, std::string_view owner = "ann") {
    world.put(pos, name, facing_east);
    // Putting the node directly gives it no owner, so the name that protection is asked about is
    // written here.
    world.map().node_metadata_at(pos).meta_put_text("owner", owner);
    return pos;
  }
  // Skips the circuit queue and its delay, so the result can be checked on the next line.
  void extend(NodePos pos) { pistons().piston_on(pos, world.map().read_node(pos)); }
  void retract(NodePos pos) { pistons().piston_off(pos, world.map().read_node(pos)); }
  // Calls the node's own rotate handler with Ann as the player. The last argument is the present
  // `param2`, so no new facing is handed in and any change comes from the handler.
  RotateAnswer turn(NodePos pos, RotateMode mode) {
    const Node node = world.map().read_node(pos);
    const auto& handler = std::get<RotateHandler>(rotation(node.definition()->item)->on_rotate);
    return handler(game, pos, node, ann.handle(), mode, node.param2);
  }
  int queued_switches() {
    // Looks only at actions still waiting, so it has to be called before the world runs long
    // enough to carry them out.
    return static_cast<int>(std::ranges::count(circuit().queue.actions(), "piston_switch", &CircuitAction::func));
  }
};

TEST_F(PistonsTest, AStickyPistonPushesABookshelfOnAButtonPressAndBringsItBackWithItsBooks) {
  EXPECT_EQ(ann.craft({"default:wood", "default:wood", "default:wood", "default:cobble", "default:steel_ingot",
                       "default:cobble", "default:cobble", "voltics:wire_00000000_off", "default:cobble"}),
            std::string(normal_piston) + " 2");
  EXPECT_EQ(ann.craft({"bluestone_materials:glue", "", "", normal_piston, "", "", "", "", ""}), sticky_piston);

  const NodePos piston{0, 0, 0};
  ann.go({2, 0, 0});
  // Ann stands at x = 2 and looks back at x = 0. The piston turns its front to her, which is +x.
  ann.client().face(looking_west, 0);
  ann.give(sticky_piston);
  ann.place(sticky_piston, piston);
  ASSERT_EQ(world.map().read_node(piston).param2, facing_east) << "it faces its placer";
  EXPECT_EQ(world.meta(piston, "owner"), "ann");

  ann.go({-3, 0, 0});
  ann.client().face(looking_east, 0);
  ann.give("bluestone_button:button_stone_off");
  ann.place("bluestone_button:button_stone_off", piston - east, east);
  put_bookshelf(piston + east, 4);
  world.put(piston + east * 2, stone);

  // The button sits on the piston's back at x = -1. The press moves the bookshelf from x = 1 to 2
  // and the stone from 2 to 3, and the pusher takes x = 1.
  ann.right_click(piston - east);
  world.run_for(0.5s);
  EXPECT_TRUE(ann.heard("piston_extend"));
  EXPECT_EQ(world.name_at(piston), sticky_extended);
  EXPECT_EQ(world.name_at(piston + east), sticky_pusher);
  EXPECT_EQ(books_at(piston + east * 2), 4);
  EXPECT_EQ(world.name_at(piston + east * 3), stone);

  // The button has let go by now. The pull brings back one node only, so the bookshelf returns to
  // x = 1 and the stone stays at 3.
  world.run_for(1.5s);
  EXPECT_EQ(world.name_at(piston), sticky_piston);
  EXPECT_EQ(books_at(piston + east), 4) << "pulled back";
  EXPECT_EQ(world.name_at(piston + east * 2), "air");
  EXPECT_EQ(world.name_at(piston + east * 3), stone);
  EXPECT_EQ(world.meta(piston, "owner"), "ann") << "kept across both switches";

  // A chest stops any row, so with one behind the bookshelf the same press must change nothing.
  world.put(piston + east * 2, "default:chest");
  ann.right_click(piston - east);
  world.run_for(0.5s);
  EXPECT_EQ(world.name_at(piston), sticky_piston);
  EXPECT_EQ(books_at(piston + east), 4);
  world.step(2);
  EXPECT_THAT(world.dropped_items(), testing::IsEmpty());
}

TEST_F(PistonsTest, APistonPushesUpToItsLimitAndOnlyAStickyOneBringsANodeBack) {
  struct Case {
    std::string_view piston;
    int length;
    std::string_view in_front;
    std::string_view after_retraction;
  };
  // Eleven stones are one over the limit, so the piston stays retracted with the stone still
  // before it. The sticky one pushes three stones and takes back the nearest.
  const Case cases[] = {
      {normal_piston, 10, normal_pusher, "air"},
      {normal_piston, 11, stone, stone},
      {sticky_piston, 3, sticky_pusher, stone},
  };
  int z = 0;
  for (const auto& [name, length, in_front, after_retraction] : cases) {
    const NodePos piston = put_piston({0, 0, z += 2}, name);
    for (int index = 1; index <= length; ++index) world.put(piston + east * index, stone);

    extend(piston);
    // The cell in front still holds stone only when the push was refused. With 10 stones at x = 1
    // to 10, a push fills x = 11; with 11 stones, x = 12 stays air.
    const bool extends = in_front != stone;
    EXPECT_EQ(world.name_at(piston + east), in_front) << name << " " << length;
    EXPECT_EQ(world.name_at(piston + east * (length + 1)), extends ? stone : "air") << name << " " << length;

    // Also called on the piston that never extended, where it must leave both the base and the
    // stone as they are.
    retract(piston);
    EXPECT_EQ(world.name_at(piston), name);
    EXPECT_EQ(world.name_at(piston + east), after_retraction) << name << " " << length;
  }
}

TEST_F(PistonsTest, AStickyPistonWithAStrangerInItsPushersCellPullsItselfTowardsItsBack) {
  const NodePos piston = put_piston({0, 0, 8}, sticky_extended);
  world.put(piston + east, stone);
  world.put(piston + east * 2, "default:cobble");
  world.put(piston - east, "default:dirt");

  // The stone stands where the pusher should be, so there is no pusher to take away. The whole
  // line shifts by one towards -x instead: dirt from -1 to -2, piston from 0 to -1, stone from 1
  // to 0 and cobble from 2 to 1.
  retract(piston);
  EXPECT_EQ(world.name_at(piston + east), "default:cobble");
  EXPECT_EQ(world.name_at(piston), stone);
  EXPECT_EQ(world.name_at(piston - east), sticky_piston);
  EXPECT_EQ(world.name_at(piston - east * 2), "default:dirt");
}

TEST_F(PistonsTest, AStickyPullWithNothingToPullStillDrawsAPlayerAtItsFaceTowardsThePiston) {
  const NodePos piston = put_piston({0, 0, 6}, sticky_piston);
  extend(piston);
  // Placed after the extension, so that only the pull can move her: exactly one node, from 1.8 to
  // 0.8.
  ann.handle().obj_place_at(Vec3{1.8, -0.5, 6});
  retract(piston);
  EXPECT_DOUBLE_EQ(ann.handle().obj_position().x, 0.8);
}

TEST_F(PistonsTest, APistonMovesNothingThatItsOwnerMayNotChange) {
  // Extending would bring the second stone from x = 2 to x = 3, the first protected cell. An empty
  // owner gets no more rights than Ann.
  protect_for_bob(3);
  const NodePos anns = put_piston({0, 0, 10}, normal_piston);
  const NodePos bobs = put_piston({0, 0, 12}, normal_piston, "bob");
  const NodePos ownerless = put_piston({0, 0, 14}, normal_piston, "");
  for (const NodePos piston : {anns, ownerless, bobs}) {
    world.put(piston + east, stone);
    world.put(piston + east * 2, stone);
  }
  extend(anns);
  extend(ownerless);
  EXPECT_EQ(world.name_at(anns), normal_piston) << "the second stone would enter the area";
  EXPECT_EQ(world.name_at(ownerless), normal_piston);
  // Has to come before Bob's piston extends, since she may hear that one.
  EXPECT_FALSE(ann.heard("piston_extend"));
  extend(bobs);
  EXPECT_EQ(world.name_at(bobs), normal_extended);
  EXPECT_EQ(world.name_at(bobs + east * 3), stone);

  const NodePos puller = put_piston({0, 0, 16}, sticky_extended);
  world.put(puller + east, sticky_pusher, facing_east);
  // Replaces the earlier rule. The pusher's cell at x = 1 stays free to change, but the bookshelf
  // at x = 2 is now inside, so the piston retracts without it.
  protect_for_bob(2);
  put_bookshelf(puller + east * 2, 6);
  retract(puller);
  EXPECT_EQ(world.name_at(puller + east), "air");
  EXPECT_EQ(books_at(puller + east * 2), 6) << "the bookshelf stays in the area";
}

TEST_F(PistonsTest, PlacedLookingSteeplyDownAPistonPushesUpAndLookingSteeplyUpItPushesDown) {
  const double headings[] = {0, looking_east, std::numbers::pi, looking_west};
  const struct {
    double pitch_degrees;
    NodePos front;
  } pitches[] = {{60, {0, 1, 0}}, {-60, {0, -1, 0}}};
  int x = 0;
  for (const double heading : headings) {
    // A steep pitch decides alone: the front must be the same for all four headings. Positive
    // pitch looks down, and each placement gets its own cell.
    for (const auto& [pitch_degrees, front] : pitches) {
      const NodePos pos{x += 2, 0, 20};
      ann.go(pos + NodePos{0, 0, 2});
      ann.client().face(heading, pitch_degrees * std::numbers::pi / 180);
      ann.give(normal_piston);
      ann.place(normal_piston, pos);
      EXPECT_EQ(piston_front(world.map().read_node(pos)), front) << heading << " " << pitch_degrees;
    }
  }
}

TEST_F(PistonsTest, NoPowerComesFromThePushersSide) {
  const struct {
    int facing;
    std::size_t rule_count;
  } cases[] = {{facing_east, 9}, {4, 8}, {6, 8}};
  for (const auto& [facing, rule_count] : cases) {
    const Node piston = game.items.make_node(normal_piston, facing);
    const NodePos front = *piston_front(piston);
    const FlatRules rules = flatten_rules(effector_get_rules(piston).list());
    EXPECT_EQ(rules.size(), rule_count) << facing;
    for (const CircuitRule& rule : rules) {
      // A rule is rejected for any offset on the front's side, diagonals included: with the front
      // at +x, nothing with an x of 1 may appear, whatever its y and z.
      EXPECT_FALSE((front.x && rule.offset.x == front.x) || (front.y && rule.offset.y == front.y)) << facing;
    }
  }
}

TEST_F(PistonsTest, APulseShorterThanTheDelayLeavesThePistonRetractedWithOneSwitchPending) {
  const NodePos piston = put_piston({0, 0, 24}, normal_piston);
  const NodePos source = piston - east;
  // Each pulse lasts a single step, and both end before the delayed switch is due.
  for (int pulse = 0; pulse < 2; ++pulse) {
    world.put(source, "parts:source_on");
    circuit().propagation.receptor_on(source);
    world.step();
    world.put(source, "parts:source_off");
    circuit().propagation.receptor_off(source);
    world.step();
  }
  // Four changes of power must not pile up as four switches. The one that may wait acts on the
  // power present when it runs, which is none, so nothing extends and no sound is heard.
  EXPECT_LE(queued_switches(), 1);
  world.run_for(1s);
  EXPECT_EQ(world.name_at(piston), normal_piston);
  EXPECT_FALSE(ann.heard("piston_extend"));

  world.put(source, "parts:source_on");
  circuit().propagation.receptor_on(source);
  world.run_for(1s);
  EXPECT_EQ(world.name_at(piston), normal_extended) << "lasting power extends it";
}

TEST_F(PistonsTest, AnAxisTurnMovesThePusherToTheFirstFreeOpenSideAndIsRefusedWithoutOne) {
  const NodePos piston = put_piston({0, 0, 26}, normal_piston);
  extend(piston);
  ASSERT_EQ(world.name_at(piston + east), normal_pusher);

  // After +x the table tries +y, then -z.
  world.put(piston.above(), stone);
  EXPECT_EQ(turn(piston + east, RotateMode::axis), RotateAnswer::handled) << "asked through the pusher";
  EXPECT_EQ(world.name_at(piston + east), "air");
  EXPECT_EQ(world.name_at(piston + NodePos{0, 0, -1}), normal_pusher);
  EXPECT_EQ(piston_front(world.map().read_node(piston)), (NodePos{0, 0, -1}));

  // This mode may change the facing of the base, and the pusher has to take the same `param2`, or
  // the two would no longer fit together.
  EXPECT_EQ(turn(piston, RotateMode::face), RotateAnswer::handled);
  EXPECT_EQ(world.map().read_node(piston).param2, world.map().read_node(piston + NodePos{0, 0, -1}).param2);

  // With every cell protected no side is open, so the turn must be refused before anything is
  // moved.
  game.operations.position_protected = [](NodePos, std::string_view) { return true; };
  EXPECT_EQ(turn(piston, RotateMode::axis), RotateAnswer::refused);
  EXPECT_EQ(world.name_at(piston + NodePos{0, 0, -1}), normal_pusher);
}

TEST_F(PistonsTest, AnExtendedPistonAndItsPusherMoveTogetherOnlyAlongItsAxis) {
  const NodePos piston = put_piston({2, 0, 30}, normal_piston);
  extend(piston);
  world.put(piston - east, "default:stone");

  EXPECT_FALSE(stacks().mvps_push(piston, NodePos{0, 0, 1}, 10, Mover{"ann"})) << "from the side";
  // The stone, the base and the pusher go from x = 1, 2 and 3 to 2, 3 and 4, and the owner travels
  // with the base.
  ASSERT_TRUE(stacks().mvps_push(piston - east, east, 10, Mover{"ann"}));
  EXPECT_EQ(world.name_at(piston + east), normal_extended);
  EXPECT_EQ(world.name_at(piston + east * 2), normal_pusher);
  EXPECT_EQ(world.meta(piston + east, "owner"), "ann");
}

TEST_F(PistonsTest, DiggingAnExtendedPistonGivesARetractedOneAndTakesThePusherAway) {
  const NodePos piston = put_piston({0, 0, 32}, sticky_piston);
  extend(piston);
  ann.go(piston + NodePos{0, 0, -2});
  ann.dig(piston + east);
  EXPECT_EQ(world.name_at(piston + east), sticky_pusher) << "a pusher cannot be dug";

  // Digging the base has to clear both cells, and the item received is the retracted form, never
  // the extended one.
  ann.dig(piston);
  EXPECT_EQ(world.name_at(piston + east), "air");
  EXPECT_EQ(ann.count(sticky_piston), 1);
  EXPECT_EQ(ann.count(sticky_extended), 0);
}

}  // namespace
}  // namespace terravox
