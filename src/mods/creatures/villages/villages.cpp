#include "mods/creatures/villages/villages.hpp"

#include "builtin/common/scheduler.hpp"
#include "builtin/game/handlers.hpp"
#include "mods/creatures/villages/construction/ground_work.hpp"
#include "mods/creatures/villages/construction/spawner_markers.hpp"
#include "mods/creatures/villages/planning/site_planner.hpp"
#include "mods/creatures/villages/planning/surface_search.hpp"
#include "mods/creatures/villages/village_gate.hpp"
#include "mods/creatures/villages/village_land.hpp"
#include "platform/map/blocks/block_loader.hpp"
#include "platform/mapgen/map_generator.hpp"
#include "platform/server/clock.hpp"
#include "platform/storage/mod_stores.hpp"

namespace terravox {
namespace {

constexpr std::string_view store_key = "villages_in_world";

/// So that the first village may start this long after loading.
constexpr int first_start_seconds = 5;
constexpr int start_chance = 2;
constexpr double start_delay_seconds = 2;
/// Long enough for the deferred work of building placement, which runs three seconds after it.
constexpr double kept_blocks_seconds = 4;

}  // namespace

Villages::Villages(Game& game)
    : game_(game),
      store_(game.mod_stores.open_mod_store()),
      buildings_(game),
      centres_(read_village_centres(store_.meta_read_text(store_key))),
      last_village_seconds_(game.clock.wall_seconds() - min_seconds_between_villages + first_start_seconds) {
  define_spawner_markers(game);
  game.handlers.add_map_generated_handler([this](const NodeArea& chunk) { check_chunk(chunk); });
}

/// Only numbers are compared until the flatness test, which reads the middle of the height map.
void Villages::check_chunk(const NodeArea& chunk) {
  const MapGeneratorOutput* output = game_.mapgen.map_generator_output();
  if (!output) return;
  if (game_.clock.wall_seconds() - last_village_seconds_ < min_seconds_between_villages) return;
  SeededRandom random = random_for(chunk);
  if (!random.one_in(start_chance)) return;
  if (chunk.max.y < 0) return;
  if (!is_far_from_villages(centres_, chunk_centre(chunk))) return;
  const std::optional<int> difference = window_height_difference(output->height_map, chunk);
  if (!difference || *difference > max_height_difference) return;

  std::vector<NodeArea> land =
      guess_village_land(chunk, output->height_map, game_.mapgen.map_generator_params().water_level);
  for (const NodeArea& area : land) game_.blocks.prefetch_area(area);
  game_.scheduler.run_after(start_delay_seconds, [this, chunk, random, land = std::move(land)] {
    start_village(chunk, random);
    for (const NodeArea& area : land) game_.blocks.withdraw_prefetch(area);
  });
}

/// Another village may have started since the gate let this chunk through.
bool Villages::may_start_at(NodePos centre) const {
  return game_.clock.wall_seconds() - last_village_seconds_ >= min_seconds_between_villages &&
         is_far_from_villages(centres_, centre);
}

/// The whole village is built within this one call.
void Villages::start_village(const NodeArea& chunk, SeededRandom random) {
  if (!may_start_at(chunk_centre(chunk))) return;

  const NodePos centre_column_top{chunk_centre(chunk).x, chunk.max.y, chunk_centre(chunk).z};
  KeptBlocks kept(game_.blocks);
  const std::optional<Surface> centre = find_surface(game_, centre_column_top, kept);
  if (!centre) return kept.release_all();

  // Before anything is built, so that a build cut short still keeps other villages away.
  record_centre(centre->pos);
  const SitePlan plan = plan_village(game_, *centre, random, kept);
  last_village_seconds_ = game_.clock.wall_seconds();
  build_village(plan, random, std::move(kept));
}

void Villages::build_village(const SitePlan& plan, SeededRandom& random, KeptBlocks kept) {
  terraform(game_, plan, random, kept);
  lay_paths(game_, plan, kept);
  buildings_.place(plan, random);
  game_.scheduler.run_after(kept_blocks_seconds, [kept]() mutable { kept.release_all(); });
}

/// Draws that depend on the world's seed and the chunk alone, whenever and in whatever order chunks are made.
SeededRandom Villages::random_for(const NodeArea& chunk) const {
  return SeededRandom(game_.mapgen.map_generator_params().seed ^ scramble(position_key(chunk.min)));
}

void Villages::record_centre(NodePos centre) {
  centres_.push_back(centre.center());
  store_.meta_put_text(store_key, write_village_centres(centres_));
}

}  // namespace terravox
