#include <array>
#include <functional>

#include <gmock/gmock.h>

#include "builtin/game/interaction/node_drops.hpp"
#include "mods/load_order.hpp"
#include "mods/mechanisms/tnt/blast.hpp"
#include "mods/mechanisms/voltics_pistons/voltics_pistons.hpp"
#include "platform/items/inventories/inventory_handle.hpp"
#include "tests/proof/item_ledger.hpp"
#include "tests/support/item_totals.hpp"

namespace terravox {
namespace {

constexpr NodePos base{0, 0, 0};
constexpr NodePos east{1, 0, 0};
constexpr NodePos piston = base - east;
/// The facing of a piston that pushes towards +x.
constexpr int facing_east = 3;
constexpr int tnt_reach = tnt_range * tnt_range + tnt_range;
constexpr NodeArea scene = NodeArea::around(base, tnt_range + 1);

/// A pile that the holder keeps in a list, and whose slot it is.
struct Content {
  std::string_view list;
  std::string_view item;
};

/// A node that keeps items, filled as its users would fill it. Chests, idle furnaces and armor stands refuse to be
/// pushed; a burning furnace and the rest go with the piston.
struct FilledHolder {
  std::string_view node;
  std::array<Content, 2> contents;
  bool moves;
};

constexpr FilledHolder holders[] = {
    {"default:chest", {{{"main", "default:dirt 99"}, {"main", "default:diamond 7"}}}, false},
    {"default:furnace", {{{"src", "default:dirt 40"}, {"fuel", "default:coal_lump 5"}}}, false},
    {"default:furnace_active", {{{"src", "default:dirt 40"}, {"fuel", "default:coal_lump 5"}}}, true},
    {"default:bookshelf", {{{"books", "default:book"}, {"books", "default:book"}}}, true},
    {"vessels:shelf", {{{"vessels", "vessels:glass_bottle 3"}, {"vessels", "vessels:glass_bottle 2"}}}, true},
    {"casaline:oven", {{{"src", "default:dirt 40"}, {"fuel", "default:coal_lump 5"}}}, true},
    {"gearward_stand:armor_stand",
     {{{"armor_head", "gearward:helmet_steel"}, {"armor_feet", "gearward:boots_gold"}}},
     false},
    {"workbench:workbench", {{{"craft", "default:dirt 9"}, {"tool", "default:pick_steel 1 900"}}}, true},
    {"mobs_water:aquarium_fish_small", {}, true},
};

/// Ann beside one full holder, in a world that is stored on disk.
class HolderScene {
 public:
  explicit HolderScene(const FilledHolder& holder) {
    ann().go({0, 0, -2});
    world_.put(base, holder.node);
    world_.map().node_metadata_at(base).meta_put_text("owner", "ann");
    const InventoryHandle held(world_.game().platform, base);
    for (std::size_t slot = 0; slot < holder.contents.size(); ++slot) {
      const Content& content = holder.contents[slot];
      if (!content.list.empty()) held.inv_set_slot(content.list, static_cast<int>(slot), world_.pile(content.item));
    }
    if (holder.node == "default:furnace_active") world_.map().node_timer_at(base).timer_restore(9, 2.5);
    world_.step();
  }

  TestPlayer& ann() { return world_.player("ann"); }
  ItemCounts totals() { return count_items(world_, scene, players_); }
  ItemCounts contents_at(NodePos pos) { return count_node_contents(world_, NodeArea::around(pos, 0)); }
  const std::string& name_at(NodePos pos) { return world_.name_at(pos); }

  void put_sticky_piston() {
    world_.put(piston, "voltics_pistons:piston_sticky_off", facing_east);
    world_.map().node_metadata_at(piston).meta_put_text("owner", "ann");
  }
  void push() { pistons().piston_on(piston, world_.map().read_node(piston)); }
  void pull() { pistons().piston_off(piston, world_.map().read_node(piston)); }

  /// Walls the blast in with obsidian, so that it takes only the holder. Gives what the blast may destroy: what the
  /// holder keeps, and what its node yields.
  ItemCounts prepare_blast() {
    NodeArea::around(base, tnt_range).for_each([&](NodePos pos) {
      const NodePos offset = pos - base;
      if (pos != base && offset.x * offset.x + offset.y * offset.y + offset.z * offset.z <= tnt_reach) {
        world_.put(pos, "default:obsidian");
      }
    });
    ItemCounts at_risk = contents_at(base);
    add_counts(at_risk, yield_at(base));
    return at_risk;
  }
  void blast() { blast_nodes(world_.game(), base.center()); }
  ItemCounts yield_at(NodePos pos) {
    ItemCounts yield;
    for (const ItemPile& pile : node_drop_list(world_.game(), world_.map().read_node(pos))) add_pile(yield, pile);
    return yield;
  }

  /// The steps that let moved nodes settle, too short for a furnace's next turn.
  void settle() { world_.step(2); }
  void restart() {
    world_.restart();
    ann().join();
    world_.step();
  }

 private:
  Pistons& pistons() { return world_.mod<Pistons>(); }

  TestWorld world_{{.mods = load_all_mods,
                    .settings = {{"node_drop", "false"}, {"item_entity_ttl", "0"}},
                    .multiplayer = true,
                    .on_disk = true}};
  std::array<TestPlayer*, 1> players_{&world_.join("ann")};
};

TEST(PushedAndBlastedTest, AStickyPistonMovesAFullHolderThereAndBackWithEverythingInItOrNotAtAll) {
  for (const FilledHolder& holder : holders) {
    SCOPED_TRACE(holder.node);
    HolderScene scene(holder);
    scene.put_sticky_piston();
    const ItemCounts before = scene.totals();
    const ItemCounts filled = scene.contents_at(base);

    scene.push();
    scene.settle();
    const NodePos pushed_to = holder.moves ? base + east : base;
    EXPECT_EQ(scene.name_at(pushed_to), holder.node);
    EXPECT_EQ(scene.contents_at(pushed_to), filled);
    EXPECT_EQ(scene.totals(), before);

    scene.restart();
    scene.pull();
    scene.settle();
    EXPECT_EQ(scene.name_at(base), holder.node);
    EXPECT_EQ(scene.contents_at(base), filled);
    EXPECT_EQ(scene.totals(), before);
  }
}

/// What a blast removes may take what it kept and what its node yields with it; nothing else is lost, and nothing is
/// made, also once the world has been stored and opened again.
TEST(PushedAndBlastedTest, ABlastLeavesEveryItemOfAHolderSomewhereOrDestroysItWithTheHolder) {
  for (const FilledHolder& holder : holders) {
    SCOPED_TRACE(holder.node);
    HolderScene scene(holder);
    const ItemCounts at_risk = scene.prepare_blast();
    ItemCounts before = scene.totals();
    add_counts(before, scene.yield_at(base));

    scene.blast();
    scene.settle();
    scene.restart();
    EXPECT_EQ(scene.name_at(base), "air");
    const ItemCounts after = scene.totals();
    expect_nothing_made_or_lost(before, after, at_risk);
  }
}

}  // namespace
}  // namespace terravox
