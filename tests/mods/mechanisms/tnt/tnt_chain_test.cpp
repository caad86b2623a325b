#include <map>

#include <gmock/gmock.h>

#include "mods/mechanisms/tnt/priming.hpp"
#include "mods/mechanisms/tnt/tnt.hpp"
#include "mods/nature/fire/fire.hpp"
#include "platform/items/inventories/inventory_handle.hpp"
#include "platform/map/map.hpp"
#include "tests/mods/mechanisms/device_world.hpp"

namespace terravox {
namespace {

constexpr char tnt[] = "tnt:tnt";
constexpr auto fuse = 5.5s;

void load_tnt(ModLoader& mods) {
  load_circuit_devices(mods);
  mods.load<Fire>("fire", static_cast<const ToolRanks*>(nullptr));
  mods.load("tnt", define_tnt);
}

using Counts = std::map<std::string, int>;

/// What each kind of node in the scene gives when it yields anything: one item, of these.
struct Yield {
  std::vector<std::string_view> nodes;
  std::vector<std::string_view> items;
};

const Yield yields[] = {
    {{"default:stone"}, {"default:cobble"}}, {{"default:dirt"}, {"default:dirt", "default:bone"}},
    {{"default:wood"}, {"default:wood"}},    {{"default:tree"}, {"default:tree"}},
    {{"default:chest"}, {"default:chest"}},  {{"default:furnace", "default:furnace_active"}, {"default:furnace"}},
};

int count_of(const Counts& counts, std::string_view name) {
  const auto found = counts.find(std::string(name));
  return found == counts.end() ? 0 : found->second;
}

bool is_in_table(std::string_view node) {
  return std::ranges::any_of(yields, [node](const Yield& kind) { return std::ranges::count(kind.nodes, node) > 0; });
}

/// A line of TNT along x under the stone of the flat world, on a floor of obsidian, in patches of stone, dirt, wood
/// and tree trunks, with a chest and a burning furnace beside it. Ann stands on the surface, out of the blasts'
/// reach and far from their items.
class TntChainTest : public testing::Test {
 protected:
  static constexpr int chain_length = 12;
  static constexpr NodePos start{0, -6, 0};
  static constexpr NodePos chest = start + NodePos{4, 1, 2};
  static constexpr NodePos furnace = start + NodePos{8, 0, -2};
  static constexpr NodeArea ground{start + NodePos{-6, 0, -6}, start + NodePos{chain_length + 6, 4, 6}};
  /// Wide enough to take in wherever the primed TNT may have been flung.
  static constexpr NodeArea census_area{ground.min + NodePos{-4, -1, -4}, ground.max + NodePos{4, 1, 4}};

  TntChainTest() {
    ann.go({6, 0, 14});
    constexpr std::string_view patches[] = {"default:stone", "default:dirt", "default:wood", "default:tree"};
    ground.for_each([&](NodePos pos) { world.put(pos, patches[(pos.x / 3 + pos.y / 2 + pos.z / 3 + 12) % 4]); });
    world.fill({{ground.min.x, start.y - 1, ground.min.z}, {ground.max.x, start.y - 1, ground.max.z}},
               "default:obsidian");
    for (int count = 0; count < chain_length; ++count) world.put(start + NodePos{count, 0, 0}, tnt);

    world.put(chest, "default:chest");
    for (const char* item : {"default:apple 10", "default:diamond 3", "default:paper 5"}) {
      InventoryHandle(game.platform, chest).inv_insert("main", world.pile(item));
    }
    world.put(furnace, "default:furnace");
    const InventoryHandle burning(game.platform, furnace);
    burning.inv_insert("src", world.pile("default:iron_lump 20"));
    burning.inv_insert("fuel", world.pile("default:coal_lump 20"));
    game.map.node_timer_at(furnace).timer_arm(1);
    world.run_for(2s);
  }

  Counts census() {
    Counts counts;
    census_area.for_each([&](NodePos pos) { ++counts[world.name_at(pos)]; });
    return counts;
  }

  Counts dropped() {
    Counts counts;
    for (const std::string& item : world.dropped_items()) {
      const ItemPile pile = world.pile(item);
      counts[pile.pile_item_name()] += pile.pile_count();
    }
    return counts;
  }

  TestWorld world{{.mods = load_tnt}};
  Game& game = world.game();
  TestPlayer& ann = world.join("ann");
};

/// The blast tells nobody what it destroyed, so the count is taken from the world before and after.
TEST_F(TntChainTest, TheChainBurnsThroughAndEveryRemovedNodeIsDroppedOrDestroyed) {
  const Counts before = census();
  activate_tnt(game, start);
  EXPECT_TRUE(world.run_until([&] { return census()[tnt] == 0 && world.entities(tnt).empty(); }, 60s));
  world.run_for(fuse);
  const Counts after = census();
  Counts left = dropped();

  // What the chest held spills whole; what the furnace held goes with it.
  EXPECT_EQ(left["default:apple"], 10);
  EXPECT_EQ(left["default:diamond"], 3);
  EXPECT_EQ(left["default:paper"], 5);
  for (const char* burnt : {"default:iron_lump", "default:coal_lump", "default:steel_ingot"}) EXPECT_EQ(left[burnt], 0);
  left.erase("default:apple");
  left.erase("default:diamond");
  left.erase("default:paper");
  // A primed TNT leaves no item of its own.
  EXPECT_EQ(left[tnt], 0);

  int removed_in_all = 0;
  int yielded_in_all = 0;
  for (const Yield& kind : yields) {
    SCOPED_TRACE(kind.nodes.front());
    int removed = 0;
    for (const std::string_view node : kind.nodes) removed += count_of(before, node) - count_of(after, node);
    int yielded = 0;
    for (const std::string_view item : kind.items) yielded += left[std::string(item)];
    for (const std::string_view item : kind.items) left.erase(std::string(item));
    EXPECT_LE(yielded, removed);
    removed_in_all += removed;
    yielded_in_all += yielded;
  }
  for (const auto& [name, count] : before) {
    if (name == "air" || name == tnt || is_in_table(name)) continue;
    EXPECT_EQ(count_of(after, name), count) << name << " was removed, and the table says nothing of its yield";
  }
  EXPECT_GE(removed_in_all, 300);
  // About one removed node in four leaves its yield; the others are destroyed.
  EXPECT_GT(yielded_in_all, removed_in_all / 8);
  EXPECT_LT(yielded_in_all, removed_in_all / 2);
  for (const auto& [item, count] : left) EXPECT_EQ(count, 0) << item << " came from no removed node";
}

}  // namespace
}  // namespace terravox
