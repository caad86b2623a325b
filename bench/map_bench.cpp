#include <benchmark/benchmark.h>

#include "bench/bench_game.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "platform/map/blocks/block_loader.hpp"
#include "platform/map/blocks/block_records.hpp"
#include "platform/map/map.hpp"
#include "platform/mapgen/map_generator.hpp"

namespace terravox {
namespace {

constexpr NodeArea cube{{-32, -32, -32}, {31, 31, 31}};

void load(Game& game, const NodeArea& area) {
  for_each_block(area, [&](BlockPos block) { game.blocks.load_block(block); });
}

/// Both readers run this same loop. Each value is forced out, so that neither is turned into vector code.
void read_cube(benchmark::State& state, auto read) {
  for ([[maybe_unused]] auto iteration : state) {
    cube.for_each([&](NodePos pos) { benchmark::DoNotOptimize(read(pos)); });
  }
}

void read_plain_array(benchmark::State& state) {
  const std::vector<ContentId> cells(cube.volume(), CONTENT_ID_AIR);
  constexpr RegionIndexer indexer(cube);
  read_cube(state, [&](NodePos pos) { return cells[indexer.index(pos)] + 1; });
}

void read_node(benchmark::State& state) {
  BenchGame bench;
  load(bench.game(), cube);
  const Map& map = bench.game().map;
  read_cube(state, [&](NodePos pos) { return map.read_node(pos).type->content_id + 1; });
}

/// Wooded land around the start, a different chunk each time.
void generate_surface_chunk(benchmark::State& state) {
  BenchGame bench;
  MapGenerator& mapgen = bench.game().mapgen;
  const NodePos start = nearest_node(mapgen.find_spawn_position());
  int count = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const NodePos offset{count % 5 - 2, 0, count / 5 % 5 - 2};
    benchmark::DoNotOptimize(mapgen.generate(mapgen.chunk_containing(start + offset * 80)));
    ++count;
  }
}

/// What a checkpoint's worker does for each block whose nodes changed, for the blocks of wooded land around the start:
/// an iteration encodes all of them.
void encode_block_nodes(benchmark::State& state) {
  BenchGame bench;
  Game& game = bench.game();
  const NodePos start = nearest_node(game.mapgen.find_spawn_position());
  const NodeArea area{start - NodePos{32, 32, 32}, start + NodePos{31, 31, 31}};
  load(game, area);
  StoredNames names(game.items.table());
  BlockNodesBatch batch;
  std::size_t count = 0;
  for_each_block(area, [&](BlockPos pos) {
    batch.add(*game.map.find_block(pos), names);
    ++count;
  });
  for ([[maybe_unused]] auto iteration : state) {
    for (std::size_t place = 0; place < count; ++place) benchmark::DoNotOptimize(batch.encode(place));
  }
  state.counters["blocks"] = static_cast<double>(count);
}

/// An iteration is one change, placing and removing by turns, in a hall wider than the light reaches.
void place_or_remove_torch(benchmark::State& state) {
  constexpr NodePos floor{0, -24, 0};
  constexpr NodeArea cave{floor - NodePos{14, 0, 14}, floor + NodePos{14, 7, 14}};
  BenchGame bench(flat_world());
  Game& game = bench.game();
  load(game, cube);
  cave.for_each([&](NodePos pos) { game.map.clear_node(pos); });

  const std::array nodes{game.items.make_node("default:torch", 1), game.items.make_node("air")};
  std::size_t count = 0;
  for ([[maybe_unused]] auto iteration : state) game.map.write_node(floor, nodes[count++ % 2]);
}

BENCHMARK(read_plain_array)->Unit(benchmark::kMicrosecond);
BENCHMARK(read_node)->Unit(benchmark::kMicrosecond);
BENCHMARK(generate_surface_chunk)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(encode_block_nodes)->Unit(benchmark::kMicrosecond);
BENCHMARK(place_or_remove_torch)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace terravox
