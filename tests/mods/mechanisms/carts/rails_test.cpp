/*
 * Checks the rails themselves: their recipes, and how circuit power, a detector pulse or a boost
 * changes the rail node and its metadata. A cart appears only in the last test, because the others
 * read the results straight from the node, its metadata or the inventory.
 */
#include "tests/mods/mechanisms/carts/cart_world.hpp"

namespace terravox {
namespace {

constexpr char st[] = "default:steel_ingot";
constexpr char go[] = "default:gold_ingot";
constexpr char sk[] = "default:stick";

using RailsTest = CartTest;

// Nine entries fill the crafting grid in order, with "" for an empty cell. The cart's recipe stops
// after six and leaves the last row empty.
TEST_F(RailsTest, RailsAndTheCartAreCraftedFromSteelGoldAndCircuitParts) {
  EXPECT_EQ(ann.craft({st, "", st, st, sk, st, st, "", st}), "carts:rail 16");
  EXPECT_EQ(ann.craft({go, "", go, go, sk, go, go, "voltics:wire_00000000_off", go}), "carts:powerrail 6");
  EXPECT_EQ(ann.craft({st, st, st, st, sk, st, st, st, st}), "carts:brakerail 6");
  EXPECT_EQ(ann.craft({st, "", st, st, sk, st, st, "voltics_pressureplates:pressure_plate_stone_off", st}),
            "carts:detectorrail 6");
  EXPECT_EQ(ann.craft({st, "", st, st, st, st}), "carts:cart");
}

TEST_F(RailsTest, PowerSetsTheAccelerationOfPoweredAndBrakeRails) {
  world.put({0, 0, 1}, "parts:source_on");
  for (const auto& [rail, powered] : {std::pair{"carts:powerrail", "0.5"}, std::pair{"carts:brakerail", "-0.3"}}) {
    ann.give(rail);
    ann.place(rail, {1, 0, 1});
    world.run_for(0.5s);
    EXPECT_EQ(world.meta({1, 0, 1}, "cart_acceleration"), powered);
    ann.dig({0, 0, 1});
    world.run_for(0.5s);
    // Losing power writes "0" and does not remove the text; a cart reads that as a plain rail.
    EXPECT_EQ(world.meta({1, 0, 1}, "cart_acceleration"), "0");
    // The rail goes first and the source comes back after it, so the next kind of rail is again
    // placed beside a source that is already on.
    world.put({1, 0, 1}, "air");
    world.put({0, 0, 1}, "parts:source_on");
  }
}

TEST_F(RailsTest, ADetectorPulseTurnsItselfOffAndADugDetectorGivesTheOffRail) {
  world.put({0, 0, 1}, "carts:detectorrail");
  // Called directly, so no cart is there to signal again, and the rail must go back by itself
  // within 0.6 s.
  carts().signal_detector_rail({0, 0, 1});
  EXPECT_EQ(world.name_at({0, 0, 1}), "carts:detectorrail_on");
  world.run_for(0.6s);
  EXPECT_EQ(world.name_at({0, 0, 1}), "carts:detectorrail");

  // A rail that is no detector is left alone.
  world.put({0, 0, 2}, "carts:rail");
  carts().signal_detector_rail({0, 0, 2});
  EXPECT_EQ(world.name_at({0, 0, 2}), "carts:rail");

  world.put({0, 0, 1}, "carts:detectorrail_on");
  ann.dig({0, 0, 1});
  EXPECT_EQ(ann.count("carts:detectorrail"), 1);
}

TEST_F(RailsTest, ABoostWritesTheAmountAndStartsTheCartsOnTheRail) {
  world.fill({{0, 0, 1}, {5, 0, 1}}, "carts:rail");
  const ObjectHandle cart = game.objects.spawn_entity({0, 0, 1}, "carts:cart");
  carts().boost_rail({0, 0, 1}, 0.25);
  EXPECT_EQ(world.meta({0, 0, 1}, "cart_acceleration"), "0.25");
  world.step();
  // The cart was spawned without stored data, so its direction is +x, and the boost starts it at 3
  // nodes a second.
  EXPECT_DOUBLE_EQ(cart.obj_velocity().x, 3);
}

}  // namespace
}  // namespace terravox
