/*
 * Checks how the default mod's nodes behave when they are dug, placed, covered or left to flow,
 * and who may place or use them. Most tests lay out a few nodes, act through the player or a game
 * operation and read the map back. The fixture aliases decide between a lone player and a
 * multiplayer world, which matters because placing liquid sources is restricted only in the
 * latter.
 */
#include "builtin/game/entities/falling.hpp"
#include "builtin/game/interaction/node_drops.hpp"
#include "builtin/game/operations.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "mods/world/default/ownership.hpp"
#include "platform/server/clock.hpp"
#include "tests/mods/world/default/content_test.hpp"

namespace terravox {
namespace {

using NodeTest = ContentTest;
using LiquidTest = MultiplayerContentTest;
using OwnershipTest = MultiplayerContentTest;

TEST_F(NodeTest, DropsComeUpAsOftenAsTheyShould) {
  struct Case {
    std::string_view node;
    std::string_view drop;
    double share;
  };
  constexpr Case cases[] = {
      {"default:dirt", "default:bone", 1.0 / 30},
      {"default:dirt_with_grass", "default:dirt", 1},
      {"default:gravel", "default:flint", 1.0 / 8},
      {"default:leaves", "default:vine", 19.0 / 20 / 12},
      {"default:pine_needles", "default:pine_needles", 19.0 / 20},
      {"default:bush_leaves", "default:bush_sapling", 1.0 / 5},
      {"default:glowstone", "default:glowstone_dust 2", 4.0 / 5 * 2 / 3 / 2},
      {"default:stone_with_lapis", "dye:blue 5", 1.0 / 16},
      {"default:glass", "default:glass", 0},
  };
  constexpr int digs = 4000;
  for (const auto& [node, drop, share] : cases) {
    // Counts piles that match in both item and size, so two single glowstone dusts do not count as
    // one pile of 2.
    double seen = 0;
    for (int dig = 0; dig < digs; ++dig) seen += std::ranges::count(node_drop_list(game, node), world.pile(drop));
    // Allows four standard deviations. For bone from dirt that is 4 * sqrt(1/30 * 29/30 / 4000),
    // about 0.011 around 0.033. Shares of 0 and 1 leave no tolerance and must be met exactly.
    EXPECT_NEAR(seen / digs, share, 4 * std::sqrt(share * (1 - share) / digs)) << node;
  }
}

TEST_F(NodeTest, SnowCoversOnlyDirtAndOnlyALayerKeepsItsMetadata) {
  const NodePos ground{2, -1, 0};
  // Both kinds of snow change the dirt below, but the layer keeps its metadata while the block
  // wipes it, which reads back as an empty text.
  for (const auto& [snow, mark] : {std::pair{"default:snow", "kept"}, {"default:snowblock", ""}}) {
    world.put(ground, "default:dirt_with_grass");
    world.map().node_metadata_at(ground).meta_put_text("mark", "kept");
    world.put(ground.above(), snow);
    EXPECT_EQ(world.name_at(ground), "default:dirt_with_snow");
    EXPECT_EQ(world.meta(ground, "mark"), mark);

    // Sand replaces the ground under the old snow, so the snow is put again to trigger its effect.
    world.put(ground, "default:sand");
    world.put(ground.above(), snow);
    EXPECT_EQ(world.name_at(ground), "default:sand");
  }
}

TEST_F(NodeTest, TrunksTurnToTheWallButPlanksNever) {
  world.fill({{3, 0, 0}, {3, 1, 0}}, "default:stone");
  EXPECT_NE(param2_at(ann.place("default:tree", {2, 0, 0}, {1, 0, 0})), 0);
  EXPECT_EQ(param2_at(ann.place("default:wood", {2, 1, 0}, {1, 0, 0})), 0);
  // A param2 of 0 would also fit a spot where nothing was placed, so the name is checked too.
  EXPECT_EQ(world.name_at({2, 1, 0}), "default:wood");
}

TEST_F(NodeTest, CuttingSugarCaneTakesEverythingAbove) {
  // The leading colon allows a name outside the current mod's prefix and is not part of the name,
  // as the later hold shows.
  game.items.define_tool(":test:shears",
                         {.dig_capabilities = DigCapabilities{.cap_group_digging = {{"snappy", {{1, 1, 1}}}}}});
  // The column fills heights 0 to 3. Digging height 1 yields that node and the two above it, and
  // the foot remains.
  world.fill({{1, 0, 0}, {1, 3, 0}}, "default:sugarcane");
  ann.hold("test:shears");

  ASSERT_TRUE(ann.dig({1, 1, 0}));
  EXPECT_EQ(ann.count("default:sugarcane"), 3);
  EXPECT_EQ(world.name_at({1, 0, 0}), "default:sugarcane");
}

TEST_F(NodeTest, AVineGrowsDownInLightAndAgainOnceItIsCut) {
  constexpr int on_east_wall = 2;
  const NodePos top{2, 2, 0};
  world.fill({{3, 0, 0}, {3, 2, 0}}, "default:stone");
  // At midnight a full minute must pass without growth, so the later growth can only be due to the
  // light.
  game.clock.set_day_fraction(0);
  world.put(top, "default:vine", on_east_wall);
  world.run_for(61s);
  EXPECT_EQ(world.name_at(top.below()), "air");

  game.clock.set_day_fraction(0.5);
  // The vine has to grow two nodes here, so the limit allows a minute for each and one second
  // more.
  ASSERT_TRUE(world.run_until([&] { return world.name_at(top.below(2)) == "default:vine"; }, 121s));
  EXPECT_EQ(param2_at(top.below(2)), on_east_wall);
  // Once a vine hangs below, the top one has nothing left to do and its timer must rest.
  EXPECT_FALSE(world.map().node_timer_at(top).timer_is_armed());

  // The cut takes the middle vine and the one hanging from it, hence two, and must start the top
  // vine's timer again.
  game.operations.dig_node_default(top.below(), world.map().read_node(top.below()), ann.handle());
  EXPECT_EQ(ann.count("default:vine"), 2);
  EXPECT_TRUE(world.run_until([&] { return world.name_at(top.below()) == "default:vine"; }, 61s));
}

TEST_F(NodeTest, PreciousThingsShowTheirColour) {
  const TextColors& colors = world.mod<DefaultMod>().colors;
  EXPECT_EQ(game.items.find_item("default:stone_with_emerald")->item_title, colors.emerald + "Emerald Ore");
  EXPECT_EQ(game.items.find_item("default:pick_ruby")->item_title, colors.ruby + "Ruby Pickaxe");
}

TEST(NodeSounds, TheCallersSoundWinsOverTheMaterialsAndThatOverTheDefault) {
  // One sound for each source: dug comes from the caller, step from the stone material, placed
  // from the general default, and digging is set by none of them.
  const NodeSoundSet sounds = node_sound_stone_defaults({.dug_sound = SoundSpec{"crack"}});
  EXPECT_EQ(sounds.dug_sound, SoundSpec{"crack"});
  EXPECT_EQ(sounds.step_sound, (SoundSpec{"default_hard_footstep", 0.3}));
  EXPECT_EQ(sounds.placed_sound, SoundSpec{"default_place_node_hard"});
  EXPECT_EQ(sounds.digging_sound, std::nullopt);
}

TEST_F(NodeTest, ALonePlayerMayPlaceASource) {
  EXPECT_EQ(world.name_at(ann.place("default:lava_source", {3, 0, 0})), "default:lava_source");
  EXPECT_TRUE(ann.heard("default_place_node_hard"));
}

TEST_F(LiquidTest, AmongOthersOnlyAnOperatorPlacesASource) {
  // A refused source stays in hand and the spot stays air, so all three can be tried at the same
  // position.
  for (const auto* source : {"default:water_source", "default:river_water_source_poured", "default:lava_source"}) {
    EXPECT_EQ(world.name_at(ann.place(source, {3, 0, 0})), "air");
    EXPECT_EQ(ann.wielded(), source);
  }
  ann.grant("server");
  EXPECT_EQ(world.name_at(ann.place("default:water_source", {3, 0, 0})), "default:water_source");
  EXPECT_EQ(ann.wielded(), "");
}

TEST_F(LiquidTest, EachWaterFlowsAsFarAsItShould) {
  struct Case {
    std::string_view source;
    std::string_view flowing;
    NodePos pos;
    int reach;
  };
  constexpr Case cases[] = {
      {"default:water_source_poured", "default:water_flowing_poured", {8, 0, 8}, 3},
      {"default:river_water_source", "default:river_water_flowing", {-8, 0, 8}, 2},
      {"default:river_water_source_poured", "default:river_water_flowing_poured", {8, 0, -8}, 2},
  };
  // The sources stand 16 nodes apart, far beyond their reach, so they can flow at the same time
  // without meeting.
  for (const Case& water : cases) world.put(water.pos, water.source);
  world.run_for(8s);
  for (const auto& [source, flowing, pos, reach] : cases) {
    // River water at {-8, 0, 8} with a reach of 2 must flow at x -6 and leave air at x -5.
    EXPECT_EQ(world.name_at(pos + NodePos{reach, 0, 0}), flowing);
    EXPECT_EQ(world.name_at(pos + NodePos{reach + 1, 0, 0}), "air") << source;
  }
}

TEST_F(LiquidTest, OnlyPouredWaterFalls) {
  for (const auto& [source, falls] :
       {std::pair{"default:water_source", false}, {"default:water_source_poured", true}}) {
    // The second source overwrites the first, which must still be in place because it did not
    // fall.
    world.put({3, 3, 0}, source);
    EXPECT_EQ(settle_single_node(game, {3, 3, 0}), falls);
  }
}

TEST_F(OwnershipTest, AnOwnedNodeIsForItsOwnerAndWhoeverBypassesProtection) {
  const NodePos pos{0, -1, 0};
  TestPlayer& bob = world.join("bob");
  EXPECT_TRUE(can_interact_with_node(game, bob.handle(), pos));
  // An empty handle is refused even where nobody owns the node.
  EXPECT_FALSE(can_interact_with_node(game, {}, pos));

  // Ownership is the text under the owner key in the node's metadata; nothing else about the node
  // changes.
  world.map().node_metadata_at(pos).meta_put_text("owner", "ann");
  EXPECT_TRUE(can_interact_with_node(game, ann.handle(), pos));
  EXPECT_FALSE(can_interact_with_node(game, bob.handle(), pos));
  bob.grant("protection_bypass");
  EXPECT_TRUE(can_interact_with_node(game, bob.handle(), pos));
}

}  // namespace
}  // namespace terravox
