#include "platform/map/terrain_prefetcher.hpp"

#include <algorithm>

#include "platform/map/block_supply.hpp"
#include "platform/mapgen/map_generator.hpp"
#include "platform/players/players.hpp"
#include "support/numbers.hpp"

namespace terravox {
namespace {

constexpr double look_interval = 0.25;
constexpr double foresight_seconds = 4;
constexpr double max_foresight_nodes = 4 * block_edge;
/// What covers more than this between two looks is a teleport, which tells nothing of what comes next.
constexpr double max_stride = 4 * block_edge;
/// A rise or fall of up to this between two looks is a jump or a step.
constexpr double max_hop = 1.5;

Vec3 expected_travel(Vec3 stride) {
  if (std::max({std::abs(stride.x), std::abs(stride.y), std::abs(stride.z)}) > max_stride) return {};

  const auto extend = [](double distance) {
    return std::clamp(distance * foresight_seconds / look_interval, -max_foresight_nodes, max_foresight_nodes);
  };
  return {extend(stride.x), std::abs(stride.y) > max_hop ? extend(stride.y) : 0, extend(stride.z)};
}

}  // namespace

TerrainPrefetcher::TerrainPrefetcher(Platform& platform, const BlockSupply& supply, int active_range)
    : platform_(platform), supply_(supply), active_range_(active_range) {}

void TerrainPrefetcher::step(double seconds) {
  seconds_to_next_look_ -= seconds;
  if (seconds_to_next_look_ > 0) return;
  seconds_to_next_look_ = look_interval;

  std::vector<Track> tracks;
  for (const PlayerHandle player : platform_.players.online_player_view()) tracks.push_back(follow(player));
  tracks_ = std::move(tracks);
}

TerrainPrefetcher::Track TerrainPrefetcher::follow(PlayerHandle player) {
  const Vec3 position = player.obj_position();
  const BlockPos here = BlockPos::of(nearest_node(position));
  const auto last = std::ranges::find_if(tracks_, [&](const Track& track) { return track.player == player; });
  if (last == tracks_.end()) return {player, position, here};

  const BlockPos destination = BlockPos::of(nearest_node(position + expected_travel(position - last->position)));
  if (destination != here && destination != last->destination) prefetch_way(here, destination);
  return {player, position, destination};
}

/// Block by block along the way, so that the chunks are asked for in the order they will be needed.
void TerrainPrefetcher::prefetch_way(BlockPos from, BlockPos to) {
  std::vector<NodeArea> seen;
  const auto prefetch_chunk_of = [&](BlockPos block) {
    const NodePos origin = block.origin();
    if (std::ranges::any_of(seen, [&](const NodeArea& chunk) { return chunk.contains(origin); })) return;
    seen.push_back(platform_.mapgen.chunk_containing(origin));
    if (!supply_.is_generated(block)) platform_.mapgen.prefetch(seen.back());
  };

  while (from != to) {
    from = from.offset_by({sign_of(to.x - from.x), sign_of(to.y - from.y), sign_of(to.z - from.z)});
    for_each_block(from.surroundings(active_range_).clipped_to(world_area), prefetch_chunk_of);
  }
}

}  // namespace terravox
