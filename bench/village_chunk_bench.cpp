#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>

#include "bench/bench_game.hpp"
#include "builtin/game/handlers.hpp"
#include "mods/creatures/villages/villages.hpp"
#include "platform/map/blocks/block_loader.hpp"
#include "platform/map/map.hpp"
#include "platform/mapgen/map_generator.hpp"
#include "platform/server/server.hpp"

namespace terravox {
namespace {

/// On the benchmark's seed, the surface chunk with this corner holds sea plants on the floor of a lake and dungeon
/// rooms below, and the flat ground around its centre gets a village. Found by generating the surface chunks of a
/// square of 13 by 13 around the origin one by one, each in a game of its own.
constexpr NodePos village_chunk_corner{128, -32, 48};

/// A village may start five seconds after loading, and is built two seconds after its chunk.
constexpr double seconds_before_villages = 5;
constexpr double seconds_to_wait_for_the_village = 3;

double milliseconds_of(FunctionRef<void()> work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// What the chunk held when it was made, and what its village took.
struct VillageChunk {
  double chunk_milliseconds = 0;
  double village_milliseconds = 0;
  double milliseconds_between = 0;
  std::size_t dungeon_rooms = 0;
  int sea_plants = 0;
  int chunks_for_the_village = 0;
  bool has_village = false;
};

int count_sea_plants(const Map& map, const NodeArea& chunk) {
  int count = 0;
  chunk.for_each([&](NodePos pos) { count += map.read_node(pos).name().starts_with("ocean:") ? 1 : 0; });
  return count;
}

/// Before villages may start, so that none of them gets one.
void generate_chunks_around(Game& game, const NodeArea& chunk) {
  const int edge = chunk.extent().x;
  NodeArea::around({0, 0, 0}, 1).for_each([&](NodePos offset) {
    if (offset != NodePos{0, 0, 0}) game.blocks.load_block(BlockPos::of(chunk.min + offset * edge));
  });
}

/// Generates the chunk in a new game, and steps until its village stands: the step that builds it also takes in the
/// chunks around that its rings reach, unless they were generated before. The generator's workers make those in the
/// time between the steps, which the benchmark leaves them as the real game does.
VillageChunk generate_village_chunk_once(bool is_land_around_generated) {
  BenchGame bench;
  Game& game = bench.game();
  const Villages& villages = *bench.mod<Villages>();
  const NodeArea chunk = game.mapgen.chunk_containing(village_chunk_corner);
  if (is_land_around_generated) generate_chunks_around(game, chunk);
  for (int step = 0; step < game.server.steps_in(seconds_before_villages); ++step) game.server.step();

  VillageChunk result;
  int chunks_generated = 0;
  game.handlers.add_map_generated_handler([&](const NodeArea& generated) {
    ++chunks_generated;
    if (generated == chunk) result.dungeon_rooms = game.mapgen.map_generator_output()->dungeon_rooms.size();
  });
  result.chunk_milliseconds = milliseconds_of([&] { game.blocks.load_block(BlockPos::of(chunk.min)); });
  result.sea_plants = count_sea_plants(game.map, chunk);

  chunks_generated = 0;
  const double step_milliseconds = game.server.step_seconds() * 1000;
  for (int step = 0; step < game.server.steps_in(seconds_to_wait_for_the_village); ++step) {
    const double milliseconds = milliseconds_of([&] { game.server.step(); });
    if (!villages.centres().empty()) {
      result.village_milliseconds = milliseconds;
      result.chunks_for_the_village = chunks_generated;
      result.has_village = true;
      break;
    }
    result.milliseconds_between += milliseconds;
    // As in the real game, the generator's workers have the rest of the step's time.
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(step_milliseconds - milliseconds));
  }
  return result;
}

/// A new surface chunk with its decorations, sea plants and dungeons, and the village that it gets: the time of the
/// chunk and of the step that builds the village, in a new game each time. With argument 1 the chunks around were
/// generated a few seconds before, and stored.
void generate_village_chunk(benchmark::State& state) {
  VillageChunk made;
  double chunk_milliseconds = 0;
  double village_milliseconds = 0;
  double milliseconds_between = 0;
  for ([[maybe_unused]] auto iteration : state) {
    made = generate_village_chunk_once(state.range(0) == 1);
    if (!made.has_village || made.dungeon_rooms == 0 || made.sea_plants == 0) {
      state.SkipWithError("the chunk no longer holds a village, dungeon rooms and sea plants");
      return;
    }
    state.SetIterationTime((made.chunk_milliseconds + made.village_milliseconds) / 1000);
    chunk_milliseconds += made.chunk_milliseconds;
    village_milliseconds += made.village_milliseconds;
    milliseconds_between += made.milliseconds_between;
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["chunk_ms"] = chunk_milliseconds / iterations;
  state.counters["village_ms"] = village_milliseconds / iterations;
  state.counters["steps_between_ms"] = milliseconds_between / iterations;
  state.counters["dungeon_rooms"] = static_cast<double>(made.dungeon_rooms);
  state.counters["sea_plants"] = made.sea_plants;
  state.counters["chunks_for_village"] = made.chunks_for_the_village;
}

BENCHMARK(generate_village_chunk)->Arg(0)->Arg(1)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace terravox
