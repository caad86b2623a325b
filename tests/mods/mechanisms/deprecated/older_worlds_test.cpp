/*
 * Checks that a world saved with old names opens correctly with the full set of mods. The fixture
 * writes nodes, a chest and a player's inventory, then restarts the same stored world with
 * `load_all_mods`. The tests follow the stages at which old content changes: names when it is
 * read, pistons and the solar panel when their block becomes active, and shapes about two seconds
 * after the start.
 */
#include <gmock/gmock.h>

#include "builtin/game/items/item_registry.hpp"
#include "mods/load_order.hpp"
#include "platform/map/blocks/block_loader.hpp"
#include "platform/map/map.hpp"
#include "tests/mods/world/default/content_test.hpp"

namespace terravox {
namespace {

constexpr NodePos chest{0, 0, 2};
constexpr NodePos torch{1, 0, 0};
constexpr NodePos up_piston{2, 0, 0};
constexpr NodePos down_pusher{3, 0, 0};
constexpr NodePos panel{4, 0, 0};
constexpr NodePos corner{5, 0, 0};
constexpr NodePos rail{6, 0, 0};
/// The wall-mount value of a node on the floor.
constexpr int on_floor = 1;

/// A world that an older version wrote: it knew only the base world, and stored nodes and items under the names of
/// its time. The test opens it again with the whole game.
class OlderWorldTest : public testing::Test {
 protected:
  // The order matters: the old names have to be written while the base world alone is loaded, and
  // the restart then brings in the mods that know how to translate them. Ann joins before it, so
  // that her inventory is stored as well.
  OlderWorldTest() {
    world.put(torch, "voltics:torch");
    world.put(up_piston, "voltics_pistons:piston_up_normal_off");
    world.put(down_pusher, "voltics_pistons:piston_down_pusher_sticky");
    world.put(panel, "voltics_solarpanel:solar_panel_inverted_off", on_floor);
    world.put(corner, "stairs:corner_stone");
    world.put(rail, "railtrack:superrail");
    world.put(chest, "default:chest");
    const InventoryHandle chest_list = world.map().node_metadata_at(chest).meta_node_inventory();
    const char* stored[] = {"voltics:voltic_torch 3", "voltics:piston", "default:papyrus 5", "voltics:button",
                            "railcart:cart"};
    for (int slot = 0; const char* item : stored) chest_list.inv_set_slot("main", slot++, world.pile(item));
    world.join("ann").inventory().inv_set_slot("main", 0, world.pile("voltics:torch 2"));

    world.restart([](WorldOptions& options) { options.mods = load_all_mods; });
  }

  // Joins name and param2, so that one comparison covers both. A piston upgraded in name but left
  // with its old facing would fail.
  std::string node_at(NodePos pos) {
    const Node node = world.map().read_node(pos);
    return fmt::format("{} {}", node.name(), node.param2);
  }

  // Storage on disk lets the nodes outlive the restart in the constructor.
  TestWorld world{{.mods = load_base_world, .on_disk = true}};
};

TEST_F(OlderWorldTest, StoredNodesAndItemsLoadUnderTheirCurrentNames) {
  TestPlayer& ann = world.join("ann");
  EXPECT_EQ(world.name_at(torch), "bluestone_torch:torch") << "through the torch's own older name";
  EXPECT_EQ(ann.slot("main"), "bluestone_torch:torch 2");
  EXPECT_EQ(world.slot(chest, "main", 0), "bluestone_torch:torch 3");
  EXPECT_EQ(world.slot(chest, "main", 1), "voltics_pistons:piston_normal_off");
  EXPECT_EQ(world.slot(chest, "main", 2), "default:sugarcane 5");
  EXPECT_EQ(world.slot(chest, "main", 3), "voltics_button:button_off") << "a device that is gone stays unknown";
  EXPECT_EQ(world.slot(chest, "main", 4), "carts:cart");
  EXPECT_EQ(world.name_at(rail), "carts:powerrail");

  // Lookups by name go one step through the aliases, as worlds go to the end.
  const ItemRegistry& items = world.game().items;
  EXPECT_NE(items.find_node("voltics:piston"), nullptr);
  // This name leads to another alias, so one step does not arrive at a node, although the stored
  // torch above did load through the whole chain.
  EXPECT_EQ(items.find_node("voltics:torch"), nullptr);
  EXPECT_NE(items.find_node("voltics_torch:voltic_torch_on"), nullptr);
}

// The sticks in the first and last rows set this grid apart from the all-steel one, which yields
// six brake rails. The result already carries the current name of the rail.
TEST_F(OlderWorldTest, TheStartStopRailOfTheRecipeIsTwoBrakeRails) {
  TestPlayer& ann = world.join("ann");
  constexpr char steel[] = "default:steel_ingot";
  constexpr char stick[] = "default:stick";
  EXPECT_EQ(ann.craft({steel, stick, steel, steel, "bluestone_torch:torch", steel, steel, stick, steel}),
            "carts:brakerail 2");
}

TEST_F(OlderWorldTest, VerticalPistonsAreUpgradedOnceTheirBlockLoads) {
  world.join("ann");
  // Both pistons were stored with param2 0, which is the first way: 4 makes the up piston push up,
  // and 8 makes the down piston push down.
  EXPECT_EQ(node_at(up_piston), "voltics_pistons:piston_normal_off 4");
  EXPECT_EQ(node_at(down_pusher), "voltics_pistons:piston_pusher_sticky 8");

  // The upgrade is done once: a node of the older name put there now stays as it is.
  world.put(up_piston, "voltics_pistons:piston_up_normal_off");
  world.restart();
  world.join("ann");
  EXPECT_EQ(node_at(up_piston), "voltics_pistons:piston_up_normal_off 0");
}

TEST_F(OlderWorldTest, AStoredPanelStartsFollowingTheDaylightWhenItsBlockLoads) {
  // Reading the node already gives the new name and keeps the wall-mount value, but no timer runs
  // yet. It takes a player's arrival to make the block active, and after that the panel has two
  // seconds to turn on.
  EXPECT_EQ(node_at(panel), "voltics_solarpanel:solar_panel_off 1");
  EXPECT_FALSE(world.map().node_timer_at(panel).timer_is_armed());

  world.join("ann");
  EXPECT_TRUE(world.run_until([&] { return world.name_at(panel) == "voltics_solarpanel:solar_panel_on"; }, 2s));
}

TEST_F(OlderWorldTest, ShapesTakeTheirCurrentNamesTwoSecondsAfterStart) {
  world.join("ann");
  EXPECT_EQ(world.name_at(corner), "stairs:corner_stone");

  // Just past the two seconds. The check before it shows that the old name is still in place right
  // after joining, so the change is a delayed step and not part of loading.
  world.run_for(2.1s);
  EXPECT_EQ(world.name_at(corner), "stairs:outerstair_default_stone");
  const ItemRegistry& items = world.game().items;
  struct Stored {
    std::string_view old_name;
    std::string_view name;
  };
  // The rows mix old spellings of the shape, such as "corner" for "outerstair" and "nanoslab" for
  // "microslab", with short material names, such as "coal" for "coalblock". The last row is an
  // exception: that slab becomes the full ore node.
  const Stored stored[] = {
      {"stairs:slab_stone", "stairs:slab_default_stone"},
      {"default:stone_slab", "stairs:slab_default_stone"},
      {"stairs:corner_default_stone", "stairs:outerstair_default_stone"},
      {"default:stone_corner", "stairs:outerstair_default_stone"},
      {"stairs:stair_inner_wood", "stairs:innerstair_default_wood"},
      {"stairs:nanoslab_coal", "stairs:microslab_default_coalblock"},
      {"stairs:corner_steel", "stairs:outerstair_default_steelblock"},
      {"stairs:slab_default_stone_with_coal", "default:stone_with_coal"},
  };
  for (const auto& [old_name, name] : stored) {
    EXPECT_EQ(items.make_node(old_name).name(), name) << old_name;
    // An alias could also point to a name that nothing registers, so the target is looked up as
    // well.
    EXPECT_NE(items.find_node(name), nullptr) << name;
  }
}

}  // namespace
}  // namespace terravox
