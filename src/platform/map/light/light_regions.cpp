#include "platform/map/light/light_regions.hpp"

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

namespace terravox {
namespace {

/// Light runs at most 15 nodes sideways from a change and reads one node beyond: 64 nodes leave room to spare.
constexpr int tile_shift = 2;

/// A square column of the map, four blocks wide.
using Tile = std::pair<int, int>;

Tile tile_of(BlockPos pos) {
  return {pos.x >> tile_shift, pos.z >> tile_shift};
}

/// Joins the sets of tiles that touch, by their index among the sorted tiles.
class TileSets {
 public:
  explicit TileSets(std::size_t count) : parents_(count) { std::iota(parents_.begin(), parents_.end(), 0); }

  int root_of(int tile) {
    while (parents_[tile] != tile) tile = parents_[tile] = parents_[parents_[tile]];
    return tile;
  }
  void join(int a, int b) { parents_[root_of(a)] = root_of(b); }

 private:
  std::vector<int> parents_;
};

}  // namespace

LightRegions::LightRegions(std::span<const BlockPos> blocks) {
  // Entries come in long runs from one block, so the tiles are mostly gathered once a run.
  std::vector<Tile> tiles;
  for (const BlockPos pos : blocks) {
    const Tile tile = tile_of(pos);
    if (tiles.empty() || tiles.back() != tile) tiles.push_back(tile);
  }
  std::ranges::sort(tiles);
  tiles.erase(std::unique(tiles.begin(), tiles.end()), tiles.end());
  const auto index_of = [&](Tile tile) {
    const auto found = std::ranges::lower_bound(tiles, tile);
    return found != tiles.end() && *found == tile ? static_cast<int>(found - tiles.begin()) : -1;
  };

  TileSets sets(tiles.size());
  for (int index = 0; index < std::ssize(tiles); ++index) {
    for (int x = -1; x <= 1; ++x) {
      for (int z = -1; z <= 1; ++z) {
        const int touching = index_of({tiles[index].first + x, tiles[index].second + z});
        if (touching >= 0) sets.join(index, touching);
      }
    }
  }

  // Numbers the regions by their first entries, then sorts the entries by region, keeping their order within it.
  std::vector<int> region_of_root(tiles.size(), -1);
  std::vector<int> region_of_entry;
  region_of_entry.reserve(blocks.size());
  int region_count = 0;
  std::optional<Tile> last_tile;
  int last_region = 0;
  for (const BlockPos pos : blocks) {
    const Tile tile = tile_of(pos);
    if (tile != last_tile) {
      int& region = region_of_root[sets.root_of(index_of(tile))];
      if (region < 0) region = region_count++;
      last_tile = tile;
      last_region = region;
    }
    region_of_entry.push_back(last_region);
  }
  region_starts_.assign(region_count + 1, 0);
  for (const int region : region_of_entry) ++region_starts_[region + 1];
  std::partial_sum(region_starts_.begin(), region_starts_.end(), region_starts_.begin());
  entries_.resize(blocks.size());
  std::vector<int> filled(region_starts_.begin(), region_starts_.end() - 1);
  for (int entry = 0; entry < std::ssize(region_of_entry); ++entry) entries_[filled[region_of_entry[entry]]++] = entry;
}

}  // namespace terravox
