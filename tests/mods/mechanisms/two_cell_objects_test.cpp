#include <functional>
#include <optional>

#include <gmock/gmock.h>

#include "builtin/game/interaction/node_drops.hpp"
#include "mods/load_order.hpp"
#include "mods/mechanisms/tnt/blast.hpp"
#include "mods/mechanisms/voltics_pistons/voltics_pistons.hpp"
#include "platform/items/inventories/inventory_handle.hpp"
#include "tests/support/item_totals.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

constexpr NodePos base{0, 0, 0};
constexpr NodePos east{1, 0, 0};
constexpr NodePos piston = base - east;
/// The facing of a piston that pushes towards +x.
constexpr int facing_east = 3;
constexpr int tnt_reach = tnt_range * tnt_range + tnt_range;

/// An object that shows in two cells while only its base cell holds a node, and the tool that digs it.
struct TwoCellObject {
  std::string_view node;
  std::string_view tool;
  /// The cell it reaches into beside or above its base.
  NodePos reach;
};

constexpr TwoCellObject objects[] = {
    {"doors:door_wood_a", "default:axe_steel", {0, 1, 0}},
    {"doors:door_wood_b", "default:axe_steel", {0, 1, 0}},
    {"doors:door_steel_a", "default:pick_steel", {0, 1, 0}},
    {"beds:bed", "", {0, 0, 1}},
    {"casaline:refrigerator_white", "default:pick_steel", {0, 1, 0}},
    {"3d_furniture:sofa_green", "", {1, 0, 0}},
};

enum class Ending { dig, blast, push, push_and_pull, overwrite };

constexpr Ending endings[] = {Ending::dig, Ending::blast, Ending::push, Ending::push_and_pull, Ending::overwrite};

std::string_view name_of(Ending ending) {
  constexpr std::string_view names[] = {"dig", "blast", "push", "push and pull", "overwrite"};
  return names[static_cast<int>(ending)];
}

/// Where the object's node is once the ending is over; nowhere when the ending takes it.
std::optional<NodePos> where_it_stays(Ending ending) {
  if (ending == Ending::push) return base + east;
  if (ending == Ending::push_and_pull) return base;
  return std::nullopt;
}

/// The whole game with a full chest above the object, and Ann beside it. Everything that holds an item is counted:
/// her inventory, what lies on the ground, what nodes hold and what nodes yield when dug.
class ObjectScene {
 public:
  explicit ObjectScene(const TwoCellObject& object) : object_(object) {
    ann.go({0, 0, -2});
    world.put(base, object.node);
    world.map().node_metadata_at(base).meta_put_text("owner", "ann");
    world.put(base.above(), "default:chest");
    InventoryHandle chest(game.platform, base.above());
    for (int slot = 0; slot < 32; ++slot) chest.inv_set_slot("main", slot, world.pile("default:apple 99"));
    ann.hold(object.tool);
  }

  NameMap<int> totals() {
    NameMap<int> counted;
    const auto count = [&](const Inventory& inventory) {
      for (const InventoryList& list : inventory.lists()) {
        if (list.name == "craftpreview") continue;
        for (const ItemPile& pile : list.slots) {
          if (!pile.pile_is_empty()) counted[pile.pile_item_name()] += pile.pile_count();
        }
      }
    };
    count(ann.inventory().inv_export());
    for (const std::string& item : world.dropped_items()) {
      counted[world.pile(item).pile_item_name()] += world.pile(item).pile_count();
    }
    scene().for_each([&](NodePos pos) {
      if (const Inventory* held = world.map().find_inventory(pos)) count(*held);
      for (const ItemPile& pile : node_drop_list(game, world.map().read_node(pos))) {
        counted[pile.pile_item_name()] += pile.pile_count();
      }
    });
    return counted;
  }

  /// Readies the ending, and gives what it may destroy.
  NameMap<int> prepare(Ending ending) {
    if (ending == Ending::blast) {
      wall_in_blast();
      return yield_within_blast();
    }
    if (ending == Ending::push) put_piston("voltics_pistons:piston_normal_off");
    if (ending == Ending::push_and_pull) put_piston("voltics_pistons:piston_sticky_off");
    NameMap<int> at_risk;
    if (ending == Ending::overwrite) {
      for (const ItemPile& pile : node_drop_list(game, world.map().read_node(base))) {
        at_risk[pile.pile_item_name()] += pile.pile_count();
      }
    }
    return at_risk;
  }

  void end(Ending ending) {
    Pistons& pistons = world.mod<Pistons>();
    switch (ending) {
      case Ending::dig:
        EXPECT_TRUE(ann.dig(base));
        break;
      case Ending::blast:
        blast_nodes(game, base.center());
        break;
      case Ending::push:
        pistons.piston_on(piston, world.map().read_node(piston));
        break;
      case Ending::push_and_pull:
        pistons.piston_on(piston, world.map().read_node(piston));
        world.step();
        pistons.piston_off(piston, world.map().read_node(piston));
        break;
      case Ending::overwrite:
        world.put(base, "air");
        break;
    }
    world.run_for(1s);
  }

  const std::string& name_at(NodePos pos) { return world.name_at(pos); }

 private:
  /// What the nodes of the blast's reach yield, but for the obsidian that stands.
  NameMap<int> yield_within_blast() {
    NameMap<int> counted;
    blast_cells([&](NodePos pos) {
      for (const ItemPile& pile : node_drop_list(game, world.map().read_node(pos))) {
        counted[pile.pile_item_name()] += pile.pile_count();
      }
    });
    return counted;
  }

  static void blast_cells(const std::function<void(NodePos)>& visit) {
    NodeArea::around(base, tnt_range).for_each([&](NodePos pos) {
      const NodePos offset = pos - base;
      if (offset.x * offset.x + offset.y * offset.y + offset.z * offset.z <= tnt_reach) visit(pos);
    });
  }

  /// Walls the blast in with obsidian so that it takes only the object, the chest and the cell it reaches into.
  void wall_in_blast() {
    blast_cells([&](NodePos pos) {
      if (pos != base && pos != base.above() && pos != base + object_.reach) world.put(pos, "default:obsidian");
    });
  }

  void put_piston(std::string_view name) {
    world.put(piston, name, facing_east);
    world.map().node_metadata_at(piston).meta_put_text("owner", "ann");
  }

  static NodeArea scene() { return NodeArea::around(base, tnt_range + 1); }

  const TwoCellObject& object_;
  TestWorld world{{.mods = load_all_mods, .settings = {{"node_drop", "false"}, {"item_entity_ttl", "0"}}}};
  Game& game = world.game();
  TestPlayer& ann = world.join("ann");
};

/// A blast may destroy what the nodes it removes yield, and an overwrite what the overwritten node yields; neither
/// may touch what those nodes hold, and nothing else may lose or gain anything.
TEST(TwoCellObjectTest, EndingACellOfAnObjectNeitherLosesNorDoublesAnItem) {
  for (const TwoCellObject& object : objects) {
    for (const Ending ending : endings) {
      SCOPED_TRACE(testing::Message() << object.node << ", " << name_of(ending));
      ObjectScene scene(object);
      const NameMap<int> at_risk = scene.prepare(ending);
      const NameMap<int> before = scene.totals();
      scene.end(ending);
      const NameMap<int> after = scene.totals();
      const std::optional<NodePos> home = where_it_stays(ending);
      EXPECT_EQ(scene.name_at(home.value_or(base)), home ? object.node : "air");
      if (ending != Ending::blast) {
        EXPECT_EQ(scene.name_at(base.above()), "default:chest");
      }
      expect_nothing_made_or_lost(before, after, at_risk);
    }
  }
}

}  // namespace
}  // namespace terravox
