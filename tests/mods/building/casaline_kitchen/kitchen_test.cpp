/*
 * Plays through the kitchen nodes in a multiplayer world that loads the kitchen with the mods it
 * builds on. Ann crafts, places, clicks and digs, while the oven is advanced by running its
 * "furnaces" action by hand, so no test waits for real time. Results are read from node names,
 * inventories, metadata and the events that reached her client. Each test is one long sequence in
 * which later steps build on the state the earlier ones left.
 */
#include "mods/building/basic_materials/basic_materials.hpp"
#include "mods/building/casaline_kitchen/casaline_kitchen.hpp"
#include "mods/player/player_api/player_api.hpp"
#include "mods/protocols/rotation.hpp"
#include "mods/world/dye/dye.hpp"
#include "tests/mods/building/casaline_common/decor_test.hpp"

namespace terravox {
namespace {

constexpr char steel[] = "default:steel_ingot";
constexpr char heater[] = "basic_materials:heating_element";
constexpr char fridge[] = "casaline:refrigerator_steel";
constexpr char faucet[] = "casaline:kitchen_faucet";
constexpr char sink[] = "casaline:kitchen_cabinet_with_sink";

// Order matters here: casaline_common takes the default mod by reference, and the kitchen in turn
// takes casaline_common, so each has to be loaded before the one that uses it.
WorldOptions kitchen_world() {
  return {.mods =
              [](ModLoader& mods) {
                auto& base = mods.load<DefaultMod>("default");
                mods.load<Dye>("dye");
                mods.load<PlayerApi>("player_api", nullptr);
                mods.load("basic_materials", define_basic_materials);
                auto& casaline = mods.load<CasalineCommon>("casaline_common", base);
                mods.load("casaline_kitchen", [&casaline](Game& game) { define_casaline_kitchen(game, casaline); });
              },
          .multiplayer = true};
}

/// The kitchen as the game loads it, with Ann at the origin.
class KitchenTest : public DecorTest {
 protected:
  KitchenTest() : DecorTest(kitchen_world()) {}

  // Counts starts of emitters and sounds, not stops, over everything in the event list. The number
  // keeps growing until a test clears the list.
  int effects_seen(TestPlayer& player) {
    return static_cast<int>(std::ranges::count_if(player.events, [](const ClientEvent& event) {
      return std::holds_alternative<EmitterStarted>(event) || std::holds_alternative<SoundPlayed>(event);
    }));
  }
};

TEST_F(KitchenTest, TheSteelOvenCooksOilToParaffinAndPlastic) {
  EXPECT_EQ(ann.craft({heater, steel, heater, steel, "default:glass", steel, steel, heater, steel}),
            "casaline:oven_steel");
  // White variants are made from the steel ones: two white dyes turn the oven, three turn the
  // refrigerator.
  EXPECT_EQ(ann.craft({"dye:white", "", "casaline:oven_steel", "", "", "dye:white"}), "casaline:oven");
  EXPECT_EQ(ann.craft({"dye:white", fridge, "dye:white", "", "", "", "", "dye:white"}), "casaline:refrigerator_white");

  const NodePos oven = ann.place("casaline:oven_steel", {2, 0, 0});
  ann.right_click(oven);
  ann.put("basic_materials:oil_extract 2", oven, "src");
  ann.put("default:coal_lump", oven, "fuel");
  // After two runs the oven has lit: the node has been exchanged for its active type, which glows
  // and says so in its hover text.
  run_action("furnaces", oven);
  run_action("furnaces", oven);
  EXPECT_EQ(world.name_at(oven), "casaline:oven_steel_active");
  EXPECT_EQ(type_of("casaline:oven_steel_active").light_emission, 8);
  EXPECT_THAT(world.meta(oven, hover_text), HasSubstr("Oven (stainless steel) (active: "));

  // Ten more runs are enough for both oil extracts, giving 2 paraffin.
  for (int run = 0; run < 10; ++run) run_action("furnaces", oven);
  EXPECT_EQ(world.slot(oven, "dst"), "basic_materials:paraffin 2");
  ann.hold("default:pick_steel");
  // The paraffin still lies in "dst", so digging is refused and the oven stays, keeping its
  // contents.
  ann.dig(oven);
  EXPECT_EQ(world.name_at(oven), "casaline:oven_steel_active");

  // The output has to be emptied first, because plastic cannot stack onto paraffin in the one
  // slot.
  ann.take(oven, "dst");
  world.map().node_metadata_at(oven).meta_node_inventory().inv_set_slot("src", 0,
                                                                        world.pile("basic_materials:paraffin"));
  // No fuel is added for this second batch. The single coal lump put in at the start carries it
  // too.
  for (int run = 0; run < 10; ++run) run_action("furnaces", oven);
  EXPECT_EQ(world.slot(oven, "dst"), "basic_materials:plastic_sheet");
}

TEST_F(KitchenTest, TheFaucetRunsOnlyOverASinkAndStopsWhenTheSinkGoes) {
  const NodePos tap{1, 1, 1};
  // Wood under the tap is no sink, so the click starts neither an emitter nor a sound.
  world.put(tap.below(), "default:wood");
  world.put(tap, faucet);
  ann.right_click(tap);
  EXPECT_EQ(effects_seen(ann), 0);

  world.put(tap.below(), sink);
  ann.right_click(tap);
  // Turning the water on gives two effects, one of them the casaline_faucet sound.
  EXPECT_EQ(effects_seen(ann), 2);
  EXPECT_TRUE(ann.heard("casaline_faucet"));
  ann.right_click(tap);
  // The second click turns it off. "0" stands for off, and any other value in "active" means that
  // the water runs.
  EXPECT_EQ(world.meta(tap, "active"), "0");

  ann.right_click(tap);
  EXPECT_NE(world.meta(tap, "active"), "0");
  // The sink is dug while the water runs. The faucet stays in place above the gap but has to
  // switch itself off.
  ann.dig(tap.below());
  EXPECT_EQ(world.name_at(tap.below()), "air");
  EXPECT_EQ(world.name_at(tap), faucet);
  EXPECT_EQ(world.meta(tap, "active"), "0");

  // Without clearing, the starts from before would be counted again. Two new effects also prove
  // that the tap really was off: had it still been active, this click would have stopped the water
  // and started nothing.
  ann.events.clear();
  world.put(tap.below(), sink);
  ann.right_click(tap);
  EXPECT_EQ(effects_seen(ann), 2);
  EXPECT_TRUE(std::holds_alternative<RotateRefused>(rotation(type_of(faucet).item)->on_rotate));
}

TEST_F(KitchenTest, ARefrigeratorLosesAndDoublesNothingOfWhatIsAboveIt) {
  const NodePos base{2, 0, 2};
  // A blocked upper cell stops the whole placement, and the refrigerator stays in hand.
  world.put(base.above(), "default:stone");
  ann.place(fridge, base);
  EXPECT_EQ(world.name_at(base), "air");
  EXPECT_EQ(ann.wielded(), fridge);

  world.put(base.above(), "air");
  ann.place(fridge, base);
  EXPECT_EQ(world.name_at(base), fridge);
  EXPECT_EQ(world.meta(base, hover_text), "Refrigerator");
  // The chest takes over the cell that the refrigerator had claimed, with apples in it that could
  // be lost or spilled.
  world.put(base.above(), "default:chest");
  world.map()
      .node_metadata_at(base.above())
      .meta_node_inventory()
      .inv_set_slot("main", 0, world.pile("default:apple 3"));

  ann.hold("");
  ann.dig(base);
  EXPECT_EQ(world.name_at(base), "air");
  // The refrigerator may land in the inventory or on the ground, but just once. Spilled apples
  // would be counted among the dropped items too and bring the sum to 2.
  EXPECT_EQ(ann.count(fridge) + static_cast<int>(world.dropped_items().size()), 1);
  EXPECT_EQ(world.slot(base.above(), "main"), "default:apple 3");

  // Covers removal without digging: the refrigerator is written under the chest and overwritten at
  // once, and the chest must survive that too.
  world.put(base, fridge);
  world.put(base, "default:stone");
  EXPECT_EQ(world.name_at(base.above()), "default:chest");
  EXPECT_TRUE(std::holds_alternative<RotateHandler>(rotation(type_of(fridge).item)->on_rotate));
}

TEST_F(KitchenTest, OldNamesAndTheHalfCabinetsShapeHoldAsStored) {
  const NodePos cell{3, 0, 0};
  // The old refrigerator was two nodes. The bottom name now gives the whole one, and the top name
  // gives air, since the new one leaves its upper cell empty.
  world.put(cell, "casaline:refrigerator_white_bottom");
  EXPECT_EQ(world.name_at(cell), "casaline:refrigerator_white");
  world.put(cell.above(), "casaline:refrigerator_white_top");
  EXPECT_EQ(world.name_at(cell.above()), "air");

  // Boxes are measured from the centre of the cell, so y from 0 to 0.5 is the upper half. The half
  // cabinet hangs there instead of standing on the floor.
  const Box half = type_of("casaline:kitchen_cabinet_half").shape_boxes->fixed_boxes.at(0);
  EXPECT_EQ(half.min.y, 0);
  EXPECT_EQ(half.max.y, 0.5);
}

}  // namespace
}  // namespace terravox
