/*
 * Tests how the screwdriver turns nodes and what a turn costs. A test clicks a node with the tool
 * in hand, then reads the node's param2 and the wear on the tool. Protection, a dig check or a
 * node's own answer can refuse a turn, and a refused turn adds no wear. A fixture node records
 * what the tool proposes, and its answer can be changed between turns.
 */
#include "mods/building/screwdriver/screwdriver.hpp"

#include <gmock/gmock.h>

#include "builtin/game/handlers.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "mods/player/creative/creative.hpp"
#include "mods/protocols/rotation.hpp"
#include "platform/map/map.hpp"
#include "tests/mods/world/default/content_test.hpp"

namespace terravox {
namespace {

constexpr char screwdriver[] = "screwdriver:screwdriver";
// At this rate a tool survives 199 turns, with a wear of 199 * 329 = 65471, and the 200th uses it
// up.
constexpr int wear_per_turn = 329;

/// A node without a second-byte mode of its own, which records what the tool proposed to it.
struct AnsweringNode {
  std::vector<int> proposals;
  // Read at each turn through the reference the callback holds, so a test can change it midway.
  RotateAnswer answer = RotateAnswer::handled;
};

void load_screwdriver(ModLoader& mods, AnsweringNode& answering) {
  load_base_world(mods);
  mods.load<Creative>("creative");
  mods.load("screwdriver", define_screwdriver);
  mods.load("fixture", [&answering](Game& game) {
    NodeTypeDef node;
    node.item.extensions.set(
        Rotation{.on_rotate = [&answering](Game&, NodePos, Node, ObjectHandle, RotateMode, int proposal) {
          answering.proposals.push_back(proposal);
          return answering.answer;
        }});
    game.items.define_node("fixture:answering", std::move(node));
  });
}

class ScrewdriverTest : public testing::Test {
 protected:
  ScrewdriverTest()
      : world({.mods = [this](ModLoader& mods) { load_screwdriver(mods, answering); },
               .settings = {{"node_drop", "false"}}}) {}

  /// Turns the node with the use key (about its axis) or the place key (onto the next axis).
  void turn(NodePos pos, RotateMode mode) {
    // Aiming from the cell above makes both keys hit the top face.
    const AimTarget aim = AimTarget::at_node(pos, pos.above());
    if (mode == RotateMode::face) {
      ann.use(aim);
    } else {
      ann.client().right_click(aim);
    }
  }

  int param2_at(NodePos pos) { return world.map().read_node(pos).param2; }
  // Reads the pile in hand, so it gives the tool's wear only while Ann holds the tool.
  int wear() { return ann.handle().player_wielded_pile().pile_wear(); }

  // Stays above the world, whose loader and node callback refer to it: it is built before the
  // world and destroyed after it.
  AnsweringNode answering;
  TestWorld world;
  Game& game = world.game();
  TestPlayer& ann = world.join("ann");
};

TEST_F(ScrewdriverTest, TurnsAboutTheAxisWithUseAndOntoTheNextWithPlaceWearingEachTime) {
  const NodePos chest{2, 0, 0};
  world.put(chest, "default:chest", 3);
  ann.hold(screwdriver);

  // Facings come in groups of four, one group to an axis. Turning about the axis wraps 3 to 0, and
  // going to the next axis takes 0 to 4.
  turn(chest, RotateMode::face);
  EXPECT_EQ(param2_at(chest), 0);
  turn(chest, RotateMode::axis);
  EXPECT_EQ(param2_at(chest), 4);
  EXPECT_EQ(wear(), 2 * wear_per_turn);
}

TEST_F(ScrewdriverTest, ADigCheckThatRefusesStopsTheTurnWithoutWear) {
  const NodePos shelf{2, 0, 0};
  world.put(shelf, "default:bookshelf", 1);
  // A shelf with a book in it refuses to be dug, and the screwdriver honours the same check before
  // it turns.
  world.map().node_metadata_at(shelf).meta_node_inventory().inv_set_slot("books", 0, world.pile("default:book"));
  ann.hold(screwdriver);

  turn(shelf, RotateMode::face);
  EXPECT_EQ(param2_at(shelf), 1);
  EXPECT_EQ(wear(), 0);

  world.map().node_metadata_at(shelf).meta_node_inventory().inv_set_slot("books", 0, {});
  // With the book taken out the same click works: param2 goes from 1 to 2 and wear from 0 to 329.
  turn(shelf, RotateMode::face);
  EXPECT_EQ(param2_at(shelf), 2);
  EXPECT_EQ(wear(), wear_per_turn);
}

TEST_F(ScrewdriverTest, AFurnaceTurnsWithItsContentsKept) {
  const NodePos furnace{2, 0, 0};
  world.put(furnace, "default:furnace");
  // Two lists are filled because a turn that replaced the node outright could lose or drop what
  // they hold.
  const InventoryHandle lists = world.map().node_metadata_at(furnace).meta_node_inventory();
  lists.inv_set_slot("fuel", 0, world.pile("default:coal_lump 3"));
  lists.inv_set_slot("dst", 0, world.pile("default:steel_ingot 2"));
  ann.hold(screwdriver);

  turn(furnace, RotateMode::face);
  EXPECT_EQ(param2_at(furnace), 1);
  EXPECT_EQ(world.slot(furnace, "fuel"), "default:coal_lump 3");
  EXPECT_EQ(world.slot(furnace, "dst"), "default:steel_ingot 2");
  EXPECT_THAT(world.dropped_items(), testing::IsEmpty());
}

TEST_F(ScrewdriverTest, AWallMountedNodeSkipsMountingsWithoutSupport) {
  struct Case {
    std::string_view node;
    int from;
    RotateMode mode;
    int to;
  };
  // The wall torch at +x goes to -z, where a stone holds it; a floor torch finds no ceiling and stays on the floor.
  const Case cases[] = {{"default:torch_wall", 2, RotateMode::face, 5},
                        {"default:torch_wall", 2, RotateMode::axis, 5},
                        {"default:torch", 1, RotateMode::face, 1}};
  const NodePos torch{2, 0, 2};
  world.put(torch + NodePos{1, 0, 0}, "default:stone");
  world.put(torch + NodePos{0, 0, -1}, "default:stone");
  // For the wall torch at 2, the values 3 and 4 have no stone behind them, so both modes end at 5.
  // The floor torch stays at 1 and still costs a turn.
  for (const auto& [node, from, mode, to] : cases) {
    world.put(torch, node, from);
    // A new screwdriver for each case keeps the wear at that of one turn instead of a running sum.
    ann.hold(screwdriver);
    turn(torch, mode);
    EXPECT_EQ(param2_at(torch), to) << node << " from " << from;
    EXPECT_EQ(world.name_at(torch), node);
    EXPECT_EQ(wear(), wear_per_turn);
  }
}

TEST_F(ScrewdriverTest, AnAnswerDecidesForANodeWithoutARotationOfItsOwn) {
  const NodePos node{2, 0, 0};
  world.put(node, "fixture:answering", 7);
  ann.hold(screwdriver);

  turn(node, RotateMode::face);
  EXPECT_THAT(answering.proposals, testing::ElementsAre(7)) << "the proposal is the current byte";
  EXPECT_EQ(wear(), wear_per_turn) << "a handled turn wears the tool even though nothing changed";

  answering.answer = RotateAnswer::refused;
  turn(node, RotateMode::axis);
  // The wear is still the 329 of the first turn, since a refusal adds nothing.
  EXPECT_EQ(wear(), wear_per_turn);
}

TEST_F(ScrewdriverTest, ProtectionRefusesAndIsReportedWhileCreativeTurnsCostNothing) {
  std::vector<NodePos> violations;
  game.handlers.add_protection_violation_handler([&](NodePos pos, std::string_view) { violations.push_back(pos); });
  // The handler looks at the position alone: x = -2 is protected and x = 2 is open.
  game.operations.position_protected = [](NodePos pos, std::string_view) { return pos.x < 0; };
  const NodePos guarded{-2, 0, 0};
  const NodePos open{2, 0, 0};
  world.put(guarded, "default:chest");
  world.put(open, "default:chest");
  ann.hold(screwdriver);

  turn(guarded, RotateMode::face);
  EXPECT_EQ(param2_at(guarded), 0);
  EXPECT_THAT(violations, testing::ElementsAre(guarded));
  EXPECT_EQ(wear(), 0);

  // Granted only now, so that the zero wear above comes from the protection and not from creative.
  ann.grant("creative");
  turn(open, RotateMode::face);
  EXPECT_EQ(param2_at(open), 1);
  EXPECT_EQ(wear(), 0);
}

TEST_F(ScrewdriverTest, WearsOutAfterAboutTwoHundredTurnsAndIsCraftedFromAnIngotOverAStick) {
  const NodePos chest{2, 0, 0};
  world.put(chest, "default:chest");
  ann.hold(screwdriver);
  for (int turns = 0; turns < 199; ++turns) turn(chest, RotateMode::face);
  // A pile is written as name, count and wear, so the wear here reads 65471.
  EXPECT_EQ(ann.wielded(), fmt::format("{} 1 {}", screwdriver, 199 * wear_per_turn));
  turn(chest, RotateMode::face);
  EXPECT_EQ(ann.wielded(), "");

  ann.hold("");
  EXPECT_EQ(ann.craft({"default:steel_ingot", "", "", "default:stick"}), screwdriver);
  // A second name resolves to the same tool when a pile is made from it.
  EXPECT_EQ(world.pile("screwdriver:screwdriver3").pile_item_name(), screwdriver);
}

}  // namespace
}  // namespace terravox
