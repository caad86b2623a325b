/*
 * Tests pressure plates with a lamp beside them that shows whether power arrives. Pressing and
 * releasing follow different rules: something must stand on the plate to press it, but anything
 * close is enough to hold it down. The plate is checked after a short run, and the lamp only after
 * `settle`, because the circuit needs further time.
 */
#include <gmock/gmock.h>

#include "builtin/game/items/item_registry.hpp"
#include "platform/objects/objects.hpp"
#include "tests/mods/mechanisms/device_world.hpp"

namespace terravox {
namespace {

constexpr NodePos plate{0, 0, 2};
constexpr NodePos lamp{1, 0, 2};

class PressurePlateTest : public DeviceTest {
 protected:
  PressurePlateTest() { world.put(lamp, "parts:lamp_off"); }

  void lay(const std::string& base_name) { place(base_name + "_off", plate, {0, -1, 0}); }
};

TEST_F(PressurePlateTest, APlayerPressesEitherPlateWithinATickAndReleasesItByWalkingOff) {
  for (const std::string base_name :
       {"voltics_pressureplates:pressure_plate_wood", "voltics_pressureplates:pressure_plate_stone"}) {
    lay(base_name);
    ann.go(plate);
    world.run_for(0.15s);
    EXPECT_EQ(world.name_at(plate), base_name + "_on");
    settle();
    EXPECT_EQ(world.name_at(lamp), "parts:lamp_on");

    ann.go(west);
    world.run_for(0.15s);
    EXPECT_EQ(world.name_at(plate), base_name + "_off");
    settle();
    EXPECT_EQ(world.name_at(lamp), "parts:lamp_off");
    // Frees the cell for the other kind of plate in the next round.
    world.put(plate, "air");
  }
}

TEST_F(PressurePlateTest, AnythingCloseKeepsAPressedPlateDownButOnlyWhatStandsOnItPressesIt) {
  lay("voltics_pressureplates:pressure_plate_wood");
  // Hovering half a node above the plate, close but not on it.
  ann.handle().player_set_movement_factors({.gravity = 0});
  ann.go(plate.above());
  world.run_for(0.5s);
  EXPECT_EQ(world.name_at(plate), "voltics_pressureplates:pressure_plate_wood_off");

  const ObjectHandle item = game.objects.drop_item_at(plate.center(), world.pile("default:stick"));
  world.run_for(0.5s);
  EXPECT_EQ(world.name_at(plate), "voltics_pressureplates:pressure_plate_wood_on");
  // The item that pressed the plate is gone, and Ann hovering above is now the only thing holding
  // it down.
  item.obj_despawn();
  world.run_for(0.5s);
  EXPECT_EQ(world.name_at(plate), "voltics_pressureplates:pressure_plate_wood_on");

  ann.go(west);
  world.run_for(0.15s);
  EXPECT_EQ(world.name_at(plate), "voltics_pressureplates:pressure_plate_wood_off");
}

TEST_F(PressurePlateTest, PlatesAreCraftedFromTwoPlanksOrTwoCobbles) {
  EXPECT_EQ(ann.craft({"default:wood", "default:wood"}), "voltics_pressureplates:pressure_plate_wood_off");
  EXPECT_EQ(ann.craft({"default:cobble", "default:cobble"}), "voltics_pressureplates:pressure_plate_stone_off");
}

}  // namespace
}  // namespace terravox
