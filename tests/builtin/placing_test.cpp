/*
 * Places items through a simulated player or by calling the placing functions directly, and checks
 * the node that results, the pile left in the hand and the log. A small mod defines one node for
 * each way of being oriented, hung, replaced or clicked. Ann stands at the origin throughout, so
 * facings that depend on the placer follow from where the target lies. The last tests turn to
 * handlers and to the protection tests that placing relies on.
 */
#include "builtin/game/interaction/placing.hpp"

#include <fmt/format.h>

#include "builtin/game/handlers.hpp"
#include "builtin/game/interaction/protection.hpp"
#include "builtin/game/items/item_colors.hpp"
#include "support/geometry/position_text.hpp"
#include "tests/builtin/item_play.hpp"

namespace terravox {
namespace {

void define_content(Game& game) {
  game.items.define_node(
      "test:torch",
      {.item = {.group_ratings = {{"attached_node", 1}}}, .param2_mode = Param2Mode::wall_facing, .is_solid = false});
  game.items.define_node("test:oven", {.param2_mode = Param2Mode::colored_facing});
  game.items.define_node("test:fixed", {.param2_mode = Param2Mode::turn_facing, .placed_param2 = 7});
  game.items.define_node("test:log", {.item = {.handle_place = place_rotated}, .param2_mode = Param2Mode::turn_facing});
  game.items.define_node("test:grass", {.is_solid = false, .is_replaceable = true});
  game.items.define_node("test:board",
                         {.item = {.handle_place = hang_on_side_face}, .param2_mode = Param2Mode::wall_facing});
  // Clicking the bell puts glass into the clicker's hand, so a wielded "fixture:glass" proves that
  // the pointed node answered instead of the item.
  game.items.define_node("test:bell", {.handle_node_right_click = [](Game& owner, auto&&...) -> PileResult {
                           return owner.items.make_item_pile("fixture:glass");
                         }});
}

class PlacingTest : public testing::Test, protected ItemPlay {
 protected:
  PlacingTest() : ItemPlay(define_content) {}
};

TEST_F(PlacingTest, NodesAreOrientedByThePlacement) {
  struct Case {
    std::string_view item;
    // The step from the placed node to the node it is placed against: {0, -1, 0} is the floor,
    // {-1, 0, 0} a wall and {0, 1, 0} the ceiling.
    NodePos against;
    int param2;
  };
  const Case cases[] = {
      {"test:torch", {0, -1, 0}, 1}, {"test:torch", {-1, 0, 0}, 3}, {"test:oven", {0, -1, 0}, 3},
      {"test:fixed", {0, -1, 0}, 7}, {"test:log", {0, -1, 0}, 3},   {"test:log", {-1, 0, 0}, 13},
      {"test:log", {0, 0, -1}, 4},   {"test:log", {0, 1, 0}, 21},
  };
  // The target lies towards negative x from Ann. That gives the oven its 3 whatever it stands on,
  // while the torch and the log also turn with the face they are placed against.
  const NodePos pos{-2, 1, 0};
  for (const Case& entry : cases) {
    SCOPED_TRACE(&entry - cases);
    // The position is emptied again, since the node of the previous case would otherwise be in the
    // way.
    world.put(pos, "air");
    world.put(pos + entry.against, "fixture:dirt");
    ann.place(entry.item, pos, entry.against);
    EXPECT_EQ(world.name_at(pos), entry.item);
    EXPECT_EQ(world.map().read_node(pos).param2, entry.param2);
    EXPECT_EQ(ann.wielded(), "");
  }
  EXPECT_TRUE(world.logged("ann places node test:oven at (-2,1,0)"));
}

TEST_F(PlacingTest, AColouredItemKeepsItsColourAndReplacesGrass) {
  world.put({-2, 0, 0}, "test:grass");
  // The item carries palette index 96 and Ann's facing towards negative x is 3; both share the one
  // param2 byte, which becomes 96 + 3 = 99.
  ann.handle().player_set_wielded_pile(item_with_palette_index(world.pile("test:oven"), 96));
  ann.right_click({-2, 0, 0});
  // The new node stands where the grass was, not above it, because the grass is replaceable.
  EXPECT_EQ(world.name_at({-2, 0, 0}), "test:oven");
  EXPECT_EQ(world.map().read_node({-2, 0, 0}).param2, 99);
}

TEST_F(PlacingTest, ThePointedNodeAnswersFirstUnlessThePlayerSneaks) {
  world.put({2, 0, 0}, "test:bell");
  // Dirt is placed in the default way and the log through its own handle_place; the bell must come
  // first in both cases.
  for (const std::string_view item : {"fixture:dirt", "test:log"}) {
    ann.place(item, {2, 1, 0});
    EXPECT_EQ(world.name_at({2, 1, 0}), "air");
    EXPECT_EQ(ann.wielded(), "fixture:glass");
  }
  // With the sneak key held the bell is passed over and the dirt goes on top of it.
  ann.client().hold_keys({.sneak = true});
  ann.place("fixture:dirt", {2, 1, 0});
  EXPECT_EQ(world.name_at({2, 1, 0}), "fixture:dirt");
}

TEST_F(PlacingTest, ABoardHangsOnlyOnASideFace) {
  world.put({2, 0, 0}, "test:bell");
  // This aims at the top of the bell. The board refuses that face before the bell is asked, so the
  // hand still holds the board and not glass.
  ann.place("test:board", {2, 1, 0});
  EXPECT_EQ(world.name_at({2, 1, 0}), "air");
  EXPECT_EQ(ann.wielded(), "test:board");

  // Now the side of the same bell is pointed at, and the bell answers before the board is hung.
  ann.place("test:board", {1, 0, 0}, {1, 0, 0});
  EXPECT_EQ(ann.wielded(), "fixture:glass");

  world.put({-2, 0, 0}, "fixture:dirt");
  ann.place("test:board", {-1, 0, 0}, {-1, 0, 0});
  EXPECT_EQ(world.name_at({-1, 0, 0}), "test:board");
  EXPECT_EQ(world.map().read_node({-1, 0, 0}).param2, 3);
}

TEST_F(PlacingTest, AnItemCanHandThePunchOnToThePointedNode) {
  std::vector<std::string> punched;
  game().handlers.add_node_punch_handler([&](NodePos pos, Node node, PlayerHandle puncher, const AimTarget&) {
    punched.push_back(fmt::format("{} {} {}", puncher.player_login_name(), node.name(), format_position(pos)));
  });
  world.put({2, 0, 0}, "test:bell");
  // The map can hold a name that no mod has defined. Neither a punch on such a node nor one with
  // an empty aim reaches the handlers, so one entry is left of three calls.
  world.put({3, 0, 0}, "test:unregistered");
  let_pointed_node_take_punch(game(), ann.handle(), AimTarget::at_node({2, 0, 0}, {2, 1, 0}));
  let_pointed_node_take_punch(game(), ann.handle(), AimTarget::at_node({3, 0, 0}, {3, 1, 0}));
  let_pointed_node_take_punch(game(), ann.handle(), {});
  EXPECT_THAT(punched, testing::ElementsAre("ann test:bell (2,0,0)"));
}

TEST_F(PlacingTest, ARefusedPlacementTakesNoItem) {
  ItemPile torch = world.pile("test:torch");
  // True when no position came back, the pile still holds its one torch and the message was
  // logged. The log is searched as a whole, so the messages expected below have to differ from one
  // another.
  const auto refusal_is = [&](NodePos pointed, std::string_view logged) {
    const auto pos = place_node_item(game(), torch, ann.handle(), AimTarget::at_node(pointed, pointed.above()));
    return !pos && torch.pile_count() == 1 && world.logged(logged);
  };
  // Grass is replaceable, so the torch would go to (2,5,0) itself and not above it, and there it
  // has nothing to hold on to.
  world.put({2, 5, 0}, "test:grass");
  EXPECT_TRUE(refusal_is({2, 5, 0}, "attached node test:torch can not be placed at (2,5,0)"));
  EXPECT_TRUE(refusal_is({9000, 0, 0}, "ann tried to place node in unloaded position (9000,1,0)"));
  // Here the place above the pointed node is inside the ground and already holds stone, which
  // cannot be replaced.
  EXPECT_TRUE(refusal_is({0, -3, 0}, "in invalid position (0,-2,0), replacing fixture:stone"));

  std::vector<NodePos> violations;
  game().handlers.add_protection_violation_handler([&](NodePos pos, std::string_view) { violations.push_back(pos); });
  // This comes last, because from here on a placement anywhere is refused as protected and the
  // other reasons could no longer be seen.
  protect_everything();
  EXPECT_TRUE(refusal_is({2, -1, 0}, "ann tried to place test:torch at protected position (2,0,0)"));
  EXPECT_THAT(violations, testing::ElementsAre(NodePos{2, 0, 0}));
}

TEST_F(PlacingTest, AHandlerMayKeepTheItemAndRunsAsThePlacingMod) {
  std::vector<std::string> running_mods;
  std::vector<std::string> piles_seen;
  // The handlers are registered while "bystander" is the loading mod, so that finding "test" as
  // the running mod proves the placed node's mod is named during the call, not the one that added
  // the handler.
  game().mods.begin_loading("bystander");
  game().handlers.add_node_place_handler([&](const NodePlacement&, ItemPile& pile) {
    running_mods.emplace_back(game().mods.running_mod());
    piles_seen.push_back(pile.pile_to_text());
    pile.pile_clear();
    // Returning true keeps the item: both logs are still in Ann's hand although one has been
    // placed.
    return true;
  });
  game().handlers.add_node_place_handler([&](const NodePlacement&, ItemPile& pile) {
    piles_seen.push_back(pile.pile_to_text());
    return false;
  });
  game().mods.end_loading();

  ann.place("test:log 2", {2, 0, 0});
  EXPECT_EQ(world.name_at({2, 0, 0}), "test:log");
  // Each handler is given the pile as it was, and what one does to its copy reaches neither the next nor the placer.
  EXPECT_EQ(ann.wielded(), "test:log 2");
  EXPECT_THAT(piles_seen, testing::ElementsAre("test:log 2", "test:log 2"));
  EXPECT_THAT(running_mods, testing::ElementsAre("test"));
}

TEST_F(PlacingTest, AnAreaIsSampledUpToItsFarthestCorner) {
  // With steps of 4 from y = 1 the samples would fall on 1 and 5, and the next step would
  // overshoot to 9. The corner at y = 6 is found only because the end of the range is sampled too.
  game().operations.position_protected = [](NodePos pos, std::string_view) { return pos == NodePos{2, 6, 0}; };
  EXPECT_EQ(area_protected_for(game(), {{-2, 1, 0}, {2, 6, 0}}, "ann", 4), (NodePos{2, 6, 0}));
  EXPECT_EQ(area_protected_for(game(), {{-2, 1, 0}, {2, 5, 0}}, "ann", 4), std::nullopt);
}

TEST_F(PlacingTest, AnAbsentPlayerIsTestedAsNobody) {
  // The position is closed to whoever is not "ann", so an empty handle, which has no such name, is
  // refused there but not at a position that is open.
  game().operations.position_protected = [](NodePos pos, std::string_view name) {
    return pos == NodePos{1, 0, 0} && name != "ann";
  };
  EXPECT_FALSE(is_protected_from(game(), {1, 0, 0}, ann.handle()));
  EXPECT_TRUE(is_protected_from(game(), {1, 0, 0}, PlayerHandle()));
  EXPECT_FALSE(is_protected_from(game(), {2, 0, 0}, PlayerHandle()));
}

}  // namespace
}  // namespace terravox
