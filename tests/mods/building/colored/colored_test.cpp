/*
 * Checks the dyed variants of glass, clay, wool, beds and panes that are generated for each dye.
 * The fixture loads the mods that own the plain materials, then the colored mod, and the tests
 * look up the names, craft, dig and burn the results. The dye mod's own list drives the check on
 * names, so a new dye is covered without a change here.
 */
#include "mods/building/colored/colored.hpp"

#include <gmock/gmock.h>

#include "builtin/game/items/item_registry.hpp"
#include "mods/building/beds/beds.hpp"
#include "mods/building/xpanes/xpanes.hpp"
#include "mods/player/player_api/player_api.hpp"
#include "mods/world/default/default_mod.hpp"
#include "mods/world/dye/dye.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

// The colored mod is handed the dyes, beds and panes by reference, so it has to come last. Beds in
// turn need the default mod and the player bodies.
void load_colored_blocks(ModLoader& mods) {
  auto& base = mods.load<DefaultMod>("default");
  auto& dye = mods.load<Dye>("dye");
  auto& bodies = mods.load<PlayerApi>("player_api", nullptr);
  auto& panes = mods.load<Xpanes>("xpanes");
  auto& beds = mods.load<Beds>("beds", base, bodies);
  mods.load("colored", [&](Game& game) { define_colored_blocks(game, dye, beds, panes); });
}

/// Ann at the origin, looking along +z, with digs that drop into her inventory.
class ColoredTest : public testing::Test {
 protected:
  ColoredTest() : world({.mods = load_colored_blocks, .settings = {{"node_drop", "false"}}}) {
    ann.client().face(0, 0);
  }

  // The name must be registered, since the result of find_item is dereferenced unchecked. The test
  // on names compares the pointer with null itself for this reason.
  const ItemTypeDef& item(std::string_view name) { return *world.game().items.find_item(name); }

  // Has to stay above ann: members are initialised in the order they are declared, and ann joins
  // this world.
  TestWorld world;
  TestPlayer& ann = world.join("ann");
};

TEST_F(ColoredTest, EveryColourHasItsFiveBlocksWithTheirTitles) {
  // Five blocks make six names, because a pane has a flat form and a second one without the
  // suffix.
  for (const DyeEntry& dye : world.mod<Dye>().dyes) {
    for (const std::string& name :
         {"default:glass_" + dye.key, "hardened_clay:" + dye.key, "wool:" + dye.key, "beds:bed_" + dye.key,
          "xpanes:pane_" + dye.key + "_flat", "xpanes:pane_" + dye.key}) {
      EXPECT_NE(world.game().items.find_item(name), nullptr) << name;
    }
  }
  // Titles come from the key with its underscore opened up, so dark_grey reads "Dark Grey".
  EXPECT_EQ(item("default:glass_dark_grey").item_title, "Dark Grey Glass");
  EXPECT_EQ(item("hardened_clay:red").item_title, "Red Hardened Clay");
  EXPECT_EQ(item("wool:blue").item_title, "Blue Wool");
  EXPECT_EQ(item("beds:bed_pink").item_title, "Pink Bed");
  EXPECT_EQ(item("xpanes:pane_cyan_flat").item_title, "Cyan Glass Pane");
  EXPECT_EQ(item("beds:bed_pink").group_ratings.rating("not_in_creative_inventory"), 1);
}

TEST_F(ColoredTest, DyesColourThePlainMaterialAndRecolourADyedOne) {
  constexpr char clay[] = "default:hardened_clay";
  constexpr char blue_clay[] = "hardened_clay:blue";
  constexpr char plank[] = "default:wood";
  struct Case {
    std::vector<std::string_view> grid;
    const char* made;
  };
  // Dye and material may come in either order, and a dyed material takes the new colour. Eight
  // clay blocks around one dye give 8 back, even with blue ones among them. Three wool of one
  // colour over three planks make that colour's bed, while mixed wool makes the plain beds:bed.
  const Case cases[] = {
      {{"dye:blue", "default:glass"}, "default:glass_blue"},
      {{"default:glass_red", "dye:blue"}, "default:glass_blue"},
      {{clay, blue_clay, clay, clay, "dye:red", clay, clay, clay, blue_clay}, "hardened_clay:red 8"},
      {{"dye:green", "wool:white"}, "wool:green"},
      {{"wool:blue", "wool:blue", "wool:blue", plank, plank, plank}, "beds:bed_blue"},
      {{"wool:red", "wool:blue", "wool:red", plank, plank, plank}, "beds:bed"},
      {{"dye:red", "xpanes:pane_flat"}, "xpanes:pane_red_flat"},
      {{"xpanes:pane_blue_flat", "dye:yellow"}, "xpanes:pane_yellow_flat"},
  };
  for (const Case& recipe : cases) {
    EXPECT_EQ(ann.craft(recipe.grid), recipe.made);
  }
}

TEST_F(ColoredTest, DyedGlassAndPanesYieldNothingAndWoolBurns) {
  struct Case {
    const char* block;
    int left;
  };
  // left is how many of the block Ann holds after digging it: glass and panes break into nothing,
  // wool and clay come back. Each case counts its own name, so earlier digs do not disturb it.
  for (const Case& dug : {Case{"default:glass_blue", 0}, Case{"xpanes:pane_blue_flat", 0}, Case{"wool:blue", 1},
                          Case{"hardened_clay:blue", 1}}) {
    world.put({0, 0, 1}, dug.block);
    ann.hold("default:pick_steel");
    ann.dig({0, 0, 1});
    EXPECT_EQ(world.name_at({0, 0, 1}), "air") << dug.block;
    EXPECT_EQ(ann.count(dug.block), dug.left) << dug.block;
  }
  // Dyed and white wool have to burn equally long, 4 seconds.
  for (const char* wool : {"wool:red", "wool:white"}) {
    EXPECT_EQ(world.game().crafts.evaluate_recipe(CraftMethod::burnable, world.pile(wool)).seconds, 4) << wool;
  }
}

TEST_F(ColoredTest, ADyeTurnsAPlacedBedIntoTheBedOfItsColour) {
  ann.give("beds:bed");
  ann.place("beds:bed", {0, 0, 2});
  // The dye works on the bed already standing in the world, not through a recipe: right-clicking
  // with it in hand exchanges the node.
  ann.hold("dye:violet");
  ann.right_click({0, 0, 2});
  EXPECT_EQ(world.name_at({0, 0, 2}), "beds:bed_violet");
}

}  // namespace
}  // namespace terravox
