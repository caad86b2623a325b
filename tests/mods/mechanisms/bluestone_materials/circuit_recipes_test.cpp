/*
 * Crafts the circuit devices on a grid, smelts glue and loads items under their older names. The
 * recipes are tried through a player, while smelting is asked of the craft registry directly, so
 * no furnace is needed.
 */
#include <gmock/gmock.h>

#include "platform/items/crafting/crafts.hpp"
#include "tests/mods/mechanisms/device_world.hpp"

namespace terravox {
namespace {

constexpr char wire[] = "voltics:wire_00000000_off";

class CircuitRecipesTest : public DeviceTest {};

TEST_F(CircuitRecipesTest, DevicesAreMadeOfWiresAndNineWiresMakeABlockThatGivesThemBack) {
  // The grid is read in rows of three from the top left, and cells left out at the end are empty.
  // The result is item text, in which a number after the name is the count.
  struct Case {
    std::vector<std::string_view> grid;
    const char* made;
  };
  // The second and third rows undo each other: nine wires make a block and the block gives nine
  // wires, so none are won or lost.
  const Case cases[] = {
      {{"", wire, "", wire, "default:glowstone", wire, "", wire, ""}, "bluestone_lamp:lightstone_off"},
      {{wire, wire, wire, wire, wire, wire, wire, wire, wire}, "bluestone_materials:bluestoneblock"},
      {{"bluestone_materials:bluestoneblock"}, "voltics:wire_00000000_off 9"},
      {{wire, "", "", "default:stick"}, "bluestone_torch:torch 4"},
      {{"default:glass", "default:glass", "default:glass", wire, wire, wire, "default:wood", "default:wood",
        "default:wood"},
       "voltics_solarpanel:solar_panel_off"},
      {{"default:wood", "default:wood", "default:wood", "default:steel_ingot", wire, "default:steel_ingot",
        "default:wood", "default:wood", "default:wood"},
       "voltics_noteblock:noteblock"},
  };
  for (const Case& test : cases) EXPECT_EQ(ann.craft(test.grid), test.made);

  const CraftResult glue = game.crafts.evaluate_recipe(CraftMethod::smelting, world.pile("default:sapling"));
  // Comparing whole piles checks the count of 2 along with the name.
  EXPECT_EQ(glue.item, world.pile("bluestone_materials:glue 2"));
  EXPECT_EQ(glue.seconds, 2);
}

TEST_F(CircuitRecipesTest, OlderNamesOfTheDevicesLoad) {
  // Making a pile from text turns an older name into the present one.
  EXPECT_EQ(world.pile("voltics_torch:voltic_torch_on").pile_item_name(), "bluestone_torch:torch");
  EXPECT_EQ(world.pile("voltics_materials:glue").pile_item_name(), "bluestone_materials:glue");
  EXPECT_EQ(world.pile("voltics_lightstone:lightstone_on").pile_item_name(), "bluestone_lamp:lightstone_on");
}

}  // namespace
}  // namespace terravox
