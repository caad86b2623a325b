/*
 * Places sponges in a pond, on dry land and in protected cells, and counts what becomes of the
 * cube of cells within 3 of them. A sponge swaps water and air for stop nodes, turns wet if it
 * took enough water, and gives the cells free again when it is removed. The expected counts follow
 * from the pond's bounds, so moving the pond or the sponge changes them. Cooking and map
 * generation are checked apart from this.
 */
#include "mods/nature/sponge/sponge.hpp"

#include <gmock/gmock.h>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "mods/player/player_api/player_api.hpp"
#include "mods/world/default/default_mod.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/map/map.hpp"
#include "tests/platform/mapgen/generated_world.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

constexpr char water[] = "default:water_source";
constexpr char stop[] = "sponge:liquid_stop";

/// The base world with sponges, and a pond dug into the stone beside Anna.
class SpongeTest : public testing::Test {
 protected:
  SpongeTest() { world.fill(pond, water); }

  int count_in(const NodeArea& area, std::string_view name) {
    return static_cast<int>(
        world.map().list_nodes_in_box(area, world.game().items.make_matcher({std::string(name)})).size());
  }

  /// Places a dry sponge at the cell from next to it, against stone put beside it.
  void place_sponge(NodePos pos) {
    // The stone gives Anna something to place against: {1, 0, 0} leads from the cell to it. It
    // also takes up one cell of the cube, which the counts in the tests allow for.
    world.put(pos + NodePos{1, 0, 0}, "default:stone");
    anna.go(pos + NodePos{-1, 1, 0});
    anna.place("sponge:sponge", pos, {1, 0, 0});
  }

  TestWorld world{{.mods = [](ModLoader& mods) {
    mods.load<DefaultMod>("default");
    mods.load<PlayerApi>("player_api", nullptr);
    mods.load("sponge", define_sponge);
  }}};
  TestPlayer& anna = world.join("anna");
  const NodeArea pond{{2, -8, -4}, {10, -1, 4}};
  const NodePos middle{6, -4, 0};
};

TEST_F(SpongeTest, ASpongeUnderWaterDriesItsCubeUntilItIsDug) {
  place_sponge(middle);
  const NodeArea cube = NodeArea::around(middle, 3);
  EXPECT_EQ(world.name_at(middle), "sponge:wet_sponge");
  EXPECT_EQ(count_in(cube, water), 0);
  // The cube has 7 * 7 * 7 = 343 cells, all inside the pond. The sponge and the stone beside it
  // leave 341.
  EXPECT_EQ(count_in(cube, stop), 341);

  // Ten seconds give the water around the cube time to flow in, if the stops did not hold it back.
  world.run_for(10s);
  EXPECT_EQ(count_in(cube, water), 0);

  EXPECT_EQ(anna.dig(middle).refusal, std::nullopt);
  EXPECT_EQ(count_in(cube, stop), 0);
  world.run_for(10s);
  EXPECT_EQ(world.name_at(middle), water);
}

TEST_F(SpongeTest, ASpongeThatTookLittleStaysDryAndClearsItsStopsWhenDug) {
  const NodePos dry_land{-6, 1, 0};
  world.put(dry_land.below() + NodePos{0, -1, 1}, water);
  place_sponge(dry_land);
  const NodeArea cube = NodeArea::around(dry_land, 3);
  EXPECT_EQ(world.name_at(dry_land), "sponge:sponge");
  EXPECT_EQ(count_in(cube, "air"), 0);
  // The cube spans y -2 to 4, and its layers from y 0 to 4 were air: 5 * 49 = 245. Less the sponge
  // and the stone, plus the one water cell put into the ground, that makes 244.
  EXPECT_EQ(count_in(cube, stop), 5 * 49 - 2 + 1);

  EXPECT_EQ(anna.dig(dry_land).refusal, std::nullopt);
  EXPECT_EQ(count_in(cube, stop), 0);
}

TEST_F(SpongeTest, ProtectedCellsKeepTheirWaterAndDoNotCount) {
  const NodeArea cube = NodeArea::around(middle, 3);
  world.game().operations.action_protected = [&](NodePos pos, std::string_view name) {
    return name == "anna" && pos == middle;
  };
  place_sponge(middle);
  EXPECT_EQ(world.name_at(middle), "sponge:sponge");
  // Protecting the sponge's own cell is enough to stop the whole cube from being dried.
  EXPECT_EQ(count_in(cube, stop), 0);

  // Water replaces the dry sponge, so that the second round starts with a full cube again.
  world.put(middle, water);
  world.game().operations.action_protected = [&](NodePos pos, std::string_view) {
    // This leaves the layer at y -4 unprotected: 49 cells less sponge and stone give 47 stops,
    // enough to wet the sponge. The other six layers keep 6 * 49 = 294 cells of water.
    return pos != middle && pos.y != middle.y;
  };
  place_sponge(middle);
  EXPECT_EQ(world.name_at(middle), "sponge:wet_sponge");
  EXPECT_EQ(count_in(cube, stop), 47);
  EXPECT_EQ(count_in(cube, water), 294);
}

TEST_F(SpongeTest, ClearingOneCubeTakesTheStopsOfAnOverlappingOne) {
  const NodePos second = middle + NodePos{0, 0, 4};
  place_sponge(middle);
  place_sponge(second);
  EXPECT_EQ(world.name_at(second), "sponge:wet_sponge");

  world.map().clear_node(middle);
  // The second cube covers z 1 to 7. Its layers z 1 to 3 also belong to the first cube and lose
  // their stops with it, and z 5 to 7 lie in the stone beyond the pond. That leaves z 4, with 49
  // cells less sponge and stone.
  EXPECT_EQ(count_in(NodeArea::around(second, 3), stop), 47);
}

TEST_F(SpongeTest, AWetSpongeCooksDry) {
  const CraftResult cooked =
      world.game().crafts.evaluate_recipe(CraftMethod::smelting, world.pile("sponge:wet_sponge"));
  EXPECT_EQ(cooked.item.pile_to_text(), "sponge:sponge");
  EXPECT_EQ(cooked.seconds, 4);
}

TEST(SpongeGenerationTest, WetSpongesLieOnDeepSandBesideTheSea) {
  TestWorld world({.mods =
                       [](ModLoader& mods) {
                         mods.load<DefaultMod>("default");
                         mods.load("sponge", define_sponge);
                       },
                   .settings = {{"mg_name", "continents"}}});
  const ChunkView sea(world.game(), {0, 0, 240});
  const std::vector<NodePos> sponges = sea.find("sponge:wet_sponge");
  EXPECT_GE(sponges.size(), 3U);
  for (const NodePos pos : sponges) {
    EXPECT_LE(pos.y, -12);
    EXPECT_EQ(sea.name(pos.below()), "default:sand");
  }
}

}  // namespace
}  // namespace terravox
