/*
 * Places panes beside various neighbours and checks node name and param2, which together tell the
 * flat form, the joined form and the facing. A change beside a pane reshapes it, so the tests
 * build up and dig away neighbours around the origin. One test restarts a world on disk, for panes
 * stored while their mod was not loaded, and another hands unfinished definitions to the
 * registration.
 */
#include "mods/building/xpanes/xpanes.hpp"

#include <gmock/gmock.h>

#include "builtin/game/items/item_registry.hpp"
#include "mods/building/walls/walls.hpp"
#include "mods/world/default/default_mod.hpp"
#include "platform/map/blocks/block_loader.hpp"
#include "support/errors.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

void load_base_world(ModLoader& mods) {
  mods.load<DefaultMod>("default");
}

// The walls are loaded too because the neighbour cases name nodes of theirs.
void load_panes(ModLoader& mods) {
  load_base_world(mods);
  mods.load<Walls>("walls");
  mods.load<Xpanes>("xpanes");
}

/// The base world, the walls and the panes, with a player whose digs drop straight into the inventory.
class PanesTest : public testing::Test {
 protected:
  // Puts name and param2 in one string, such as "xpanes:pane_flat 2", so one comparison covers
  // both.
  std::string form_at(NodePos pos) {
    return fmt::format("{} {}", world.name_at(pos), world.map().read_node(pos).param2);
  }

  void dig(NodePos pos, std::string_view tool = "default:pick_steel") {
    ann.hold(tool);
    ASSERT_EQ(ann.dig(pos).refusal, std::nullopt) << world.name_at(pos);
  }

  TestWorld world{{.mods = load_panes, .settings = {{"node_drop", "false"}}}};
  TestPlayer& ann = world.join("ann");
};

TEST_F(PanesTest, PanesStandFlatInALineAndJoinAtACorner) {
  constexpr char glass[] = "default:glass";
  EXPECT_EQ(ann.craft({glass, glass, glass, glass, glass, glass}), "xpanes:pane_flat 16");

  ann.go({0, 0, -3});
  ann.place("xpanes:pane_flat", {0, 0, 0});
  EXPECT_EQ(form_at({0, 0, 0}), "xpanes:pane_flat 0");
  ann.place("xpanes:pane_flat", {1, 0, 0});
  // The facing follows the side of the one neighbour: 2 for +x, 0 for -x and, further down, 3 for
  // -z.
  EXPECT_EQ(form_at({0, 0, 0}), "xpanes:pane_flat 2");
  EXPECT_EQ(form_at({1, 0, 0}), "xpanes:pane_flat 0");

  ann.place("xpanes:pane_flat", {0, 0, 1});
  // Neighbours at +x and +z form a corner, which turns the flat pane into the joined one.
  EXPECT_EQ(form_at({0, 0, 0}), "xpanes:pane 0");
  EXPECT_EQ(form_at({0, 0, 1}), "xpanes:pane_flat 3");

  ann.place("xpanes:pane_flat", {-1, 0, 0});
  EXPECT_EQ(form_at({0, 0, 0}), "xpanes:pane 0");
  dig({0, 0, 1});
  // What is left is -x and +x, a straight line, so the pane is flat again.
  EXPECT_EQ(form_at({0, 0, 0}), "xpanes:pane_flat 0");
  dig({-1, 0, 0});
  EXPECT_EQ(form_at({0, 0, 0}), "xpanes:pane_flat 2");
  // Two glass panes have been dug by now and neither reached the inventory, unlike the bars
  // further down.
  EXPECT_EQ(ann.count("xpanes:pane_flat"), 0);
}

TEST_F(PanesTest, APaneCountsStoneWoodAndWallsButNotFences) {
  const struct {
    std::string_view neighbour;
    int facing;
  } cases[] = {
      {"default:stone", 2}, {"default:wood", 2},       {"default:tree", 2},  {"walls:sandstone", 2},
      {"wallet:wall_0", 2}, {"default:fence_wood", 0}, {"default:glass", 0}, {"air", 0},
  };
  for (const auto& [neighbour, facing] : cases) {
    world.put({1, 0, 0}, neighbour);
    // Clearing the origin lets every pass place a new pane next to the neighbour already there.
    // The result is 2 where the neighbour counts and 0 where it does not.
    world.put({0, 0, 0}, "air");
    ann.place("xpanes:pane_flat", {0, 0, 0}, {0, -1, 0});
    EXPECT_EQ(world.map().read_node({0, 0, 0}).param2, facing) << neighbour;
  }
}

TEST_F(PanesTest, BarsYieldTheFlatBarsInEitherFormAndTheJoinedFormIsHidden) {
  ann.place("xpanes:bar_flat", {0, 0, 0});
  ann.place("xpanes:bar_flat", {1, 0, 0});
  ann.place("xpanes:bar_flat", {0, 0, 1});
  ASSERT_EQ(world.name_at({0, 0, 0}), "xpanes:bar");
  dig({0, 0, 0});
  dig({1, 0, 0});
  EXPECT_EQ(ann.count("xpanes:bar_flat"), 2);

  const ItemRegistry& items = world.game().items;
  for (const std::string_view pane : {"xpanes:bar", "xpanes:pane"}) {
    EXPECT_EQ(items.item_group_rating(pane, "not_in_creative_inventory"), 1) << pane;
    EXPECT_EQ(items.item_group_rating(std::string(pane) + "_flat", "not_in_creative_inventory"), 0) << pane;
  }
}

TEST(PaneLoadTest, PanesStoredBeforeTheyKeptStepAreSetOnceWhenTheirBlockLoads) {
  // The world starts without the panes mod, so the three nodes are stored with nothing to shape
  // them.
  TestWorld world({.mods = load_base_world, .on_disk = true});
  const auto form_at = [&world](NodePos pos) {
    return fmt::format("{} {}", world.name_at(pos), world.map().read_node(pos).param2);
  };
  for (const NodePos pos : {NodePos{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}) world.put(pos, "xpanes:pane_flat");

  world.restart([](WorldOptions& options) { options.mods = load_panes; });
  world.game().blocks.activate_around({0, 0, 0});
  EXPECT_EQ(form_at({0, 0, 0}), "xpanes:pane 0");
  EXPECT_EQ(form_at({0, 0, 1}), "xpanes:pane_flat 3");

  // The pane is set back to flat by hand. That it stays so after the next load shows that the step
  // at block load does not run twice.
  world.map().exchange_node({0, 0, 0}, "xpanes:pane_flat");
  world.restart();
  world.game().blocks.activate_around({0, 0, 0});
  EXPECT_EQ(form_at({0, 0, 0}), "xpanes:pane_flat 0");
}

TEST_F(PanesTest, AnIncompletePaneIsRefused) {
  // Every copy below spoils one member of this definition, so a throw points at that member.
  const PaneDef complete{.textures = {"face.png", "edge.png"}, .group_ratings = {{"cracky", 1}}};
  PaneDef without_textures = complete;
  without_textures.textures = {"face.png"};
  PaneDef without_groups = complete;
  without_groups.group_ratings = {};
  PaneDef without_count = complete;
  without_count.recipe = {{"default:glass"}};

  Xpanes& panes = world.mod<Xpanes>();
  for (const PaneDef& definition : {without_textures, without_groups, without_count}) {
    EXPECT_THROW(panes.register_pane("odd", definition), ModError);
  }
  // The three attempts share one name, and a refusal leaves no node registered under it.
  EXPECT_EQ(world.game().items.find_node("xpanes:odd_flat"), nullptr);
}

}  // namespace
}  // namespace terravox
