#include "mods/creatures/villages/construction/building_placement.hpp"

#include "builtin/game/items/item_registry.hpp"
#include "platform/map/map.hpp"
#include "platform/server/mod_roster.hpp"
#include "support/geometry/position_text.hpp"
#include "tests/mods/creatures/villages/village_scene.hpp"

namespace terravox {
namespace {

using BuildingPlacementTest = VillageScene;

TEST(BuildingReplacementsTest, CobbleTakesTheWallMaterialOnlyWhereTheBuildingTakesOne) {
  const struct {
    std::string_view building;
    std::string_view wall_material;
    std::string_view cobble_becomes;
  } cases[] = {
      {"hut", "default:wood", "default:wood"},
      {"hut", "default:junglewood", "villages:junglewood"},
      {"hut", "default:cobble", "villages:cobble"},
      {"well", "default:wood", "villages:cobble"},
      {"townhall", "default:junglewood", "villages:cobble"},
  };
  for (const auto& [building, wall_material, cobble_becomes] : cases) {
    const PlannedBuilding planned{{}, find_building(building), SchematicRotation::none, "default:sand"};
    const NameMap<std::string> replacements = building_replacements(planned, wall_material);
    EXPECT_EQ(replacements.at("default:cobble"), cobble_becomes) << building << " " << wall_material;
    EXPECT_EQ(replacements.at("default:dirt_with_grass"), "default:sand");
    EXPECT_EQ(replacements.at("default:junglewood"), "villages:junglewood");
  }
}

/// The hut keeps its chest and furnace at level 1 and leaves the column past its footprint free.
TEST_F(BuildingPlacementTest, TheScanReachesOneColumnPastTheFootprintAndSkipsTheGroundLevel) {
  const NodePos past_x{7, 1, 3};
  const NodePos past_z{3, 1, 7};
  const NodePos on_the_ground{7, 0, 5};
  for (const NodePos chest : {past_x, past_z, on_the_ground}) game.map.exchange_node(chest, "default:chest");

  BuildingPlacer placer(game);
  placer.place({{planned("hut", {0, 0, 0})}, 1}, random);
  world.step();

  const auto apples_at = [&](NodePos pos) {
    int count = 0;
    for (const ItemPile& pile : game.map.node_metadata_at(pos).meta_node_inventory().inv_list("main")) {
      if (pile.is("default:apple")) count += pile.pile_count();
    }
    return count;
  };
  for (const NodePos chest : {NodePos{2, 1, 4}, past_x, past_z}) {
    EXPECT_GE(apples_at(chest), 1) << format_position(chest);
    EXPECT_LE(apples_at(chest), 3) << format_position(chest);
  }
  EXPECT_FALSE(game.map.node_metadata_at(on_the_ground).meta_node_inventory().inv_has_list("main"));
  EXPECT_TRUE(game.map.node_metadata_at({4, 1, 4}).meta_node_inventory().inv_has_list("fuel"));
  EXPECT_EQ(world.name_at({0, 0, 0}), "default:dirt_with_grass");
  EXPECT_EQ(world.name_at({3, 0, 3}), "villages:junglewood");
}

/// A misspelt name in a schematic would stand in the village as an unknown node.
TEST_F(BuildingPlacementTest, EveryNodeOfTheSchematicsIsRegistered) {
  const std::filesystem::path folder = game.mods.mod_folder("villages").value() / "schematics";
  for (const BuildingEntry& building : building_table()) {
    for (const SchematicNode& node : read_schematic((folder / building.name).concat(".tvs")).palette) {
      if (!node.name.empty()) {
        EXPECT_NE(game.items.find_node(node.name), nullptr) << building.name << " " << node.name;
      }
    }
  }
}

}  // namespace
}  // namespace terravox
