#include "bench/bench_game.hpp"
#include "bench/step_meter.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/mechanisms/tnt/priming.hpp"
#include "platform/items/inventories/inventory_handle.hpp"
#include "platform/map/blocks/block_loader.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/entity.hpp"
#include "platform/objects/objects.hpp"
#include "platform/server/server.hpp"

namespace terravox {
namespace {

constexpr int chain_length = 100;
/// The chain lies along x, buried in the ground of the flat world, on a floor of obsidian. On soft ground each crater
/// would swallow its primed TNT, which then goes off too deep to reach the next, and the chain dies out after about
/// ten.
constexpr NodePos chain_start{0, -12, 0};
/// Each primed TNT goes off five seconds after its blast primed it, and primes the next few: the chain burns through
/// in well under three minutes.
constexpr int chain_seconds = 180;
constexpr int steps_per_second = 20;

/// The ground around the chain, beyond the reach of any blast on it.
constexpr NodeArea ground{chain_start + NodePos{-8, -8, -8}, chain_start + NodePos{chain_length + 8, 8, 8}};

constexpr std::string_view ground_nodes[] = {"default:stone", "default:dirt", "default:wood", "default:tree"};

/// Chests with something in them beside the chain, and a burning furnace.
constexpr NodePos chests[] = {{10, 2, 1}, {45, -1, -2}, {80, 1, 2}};
constexpr NodePos furnace{60, 0, 2};
constexpr std::string_view chest_items[] = {"default:apple 10", "default:diamond 3", "default:steel_ingot 7"};

/// Stone, dirt, wood and tree trunks in small patches, so that a blast takes some of each.
std::string_view ground_node_at(NodePos pos) {
  const int patch = pos.x / 3 + pos.y / 2 + pos.z / 3;
  return ground_nodes[static_cast<std::size_t>(((patch % 4) + 4) % 4)];
}

/// The scene, with the blocks around it kept active.
class TntChain {
 public:
  explicit TntChain(Game& game) : game_(game) {
    for_each_block(ground, [&](BlockPos block) {
      game.blocks.load_block(block);
      game.blocks.keep_block_loaded(block.origin());
    });
    ground.for_each([&](NodePos pos) { game.map.write_node(pos, ground_node_at(pos)); });
    const NodeArea floor{{ground.min.x, chain_start.y - 1, ground.min.z},
                         {ground.max.x, chain_start.y - 1, ground.max.z}};
    floor.for_each([&](NodePos pos) { game.map.write_node(pos, "default:obsidian"); });
    for (int count = 0; count < chain_length; ++count)
      game.map.write_node(chain_start + NodePos{count, 0, 0}, tnt_name);
    for (const NodePos chest : chests) {
      game.map.write_node(chain_start + chest, "default:chest");
      const InventoryHandle inventory = game.map.node_metadata_at(chain_start + chest).meta_node_inventory();
      for (const std::string_view item : chest_items) inventory.inv_insert("main", game.items.make_item_pile(item));
    }
    light_furnace(chain_start + furnace);
  }

  void light() const { activate_tnt(game_, chain_start); }

  int tnt_left() const {
    int count = 0;
    ground.for_each([&](NodePos pos) { count += game_.map.read_node(pos).is(tnt_name) ? 1 : 0; });
    return count;
  }

  int primed() const { return count_entities(tnt_name); }
  int dropped_items() const { return count_entities("__builtin:item"); }

  int solid_nodes() const {
    int count = 0;
    ground.for_each([&](NodePos pos) { count += game_.map.read_node(pos).is("air") ? 0 : 1; });
    return count;
  }

 private:
  void light_furnace(NodePos pos) const {
    game_.map.write_node(pos, "default:furnace");
    const InventoryHandle inventory = game_.map.node_metadata_at(pos).meta_node_inventory();
    inventory.inv_insert("src", game_.items.make_item_pile("default:iron_lump 20"));
    inventory.inv_insert("fuel", game_.items.make_item_pile("default:coal_lump 20"));
    game_.map.node_timer_at(pos).timer_arm(1);
  }

  int count_entities(std::string_view name) const {
    return static_cast<int>(std::ranges::count_if(game_.objects.live_entity_tables(), [name](const Entity* entity) {
      return entity->registered_name() == name;
    }));
  }

  Game& game_;
};

/// A chain of 100 TNT lit at one end, in ground of mixed nodes with chests and a furnace beside it. Each step is an
/// iteration, so that the worst of them shows.
void tnt_chain(benchmark::State& state) {
  BenchGame bench({.settings = {{"mg_name", "flat"}, {"enable_tnt", "true"}}});
  Game& game = bench.game();
  const TntChain chain(game);
  const int nodes_before = chain.solid_nodes();
  game.server.step();
  chain.light();

  StepMeter meter;
  meter.watch_checkpoints(game);
  for ([[maybe_unused]] auto iteration : state) meter.time_step(state, [&] { game.server.step(); });
  meter.report(state);
  if (chain.tnt_left() > 0 || chain.primed() > 0) state.SkipWithError("the chain did not burn through");
  state.counters["removed_nodes"] = nodes_before - chain.solid_nodes();
  state.counters["dropped_items"] = chain.dropped_items();
}

BENCHMARK(tnt_chain)->Iterations(chain_seconds* steps_per_second)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace terravox
