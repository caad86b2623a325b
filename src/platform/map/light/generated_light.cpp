/*
 * Lights an area from its nodes' own glow and the sun above it, without reading any light stored
 * before. Cells are first read from the top down, which fills the sunlit columns and queues the
 * glowing nodes; then the edges of the sunlight join the same queue. Walking that queue floods
 * both banks outwards until no cell gets brighter, and the result goes to `param1`. The steps
 * depend on this order, as each works on what the one before left in the shared arrays.
 */
#include <algorithm>
#include <vector>

#include "platform/map/light/light_byte.hpp"
#include "platform/map/light/lighting.hpp"

namespace terravox {
namespace {

/// Brighter than any real light, so spreading passes over such cells without asking what they are.
constexpr std::uint8_t closed_cell = 0xFF;

/// The light of an area in one flat array, inside a shell of closed cells that spares all checks of bounds.
class AreaLight {
 public:
  // Each cell starts closed until `read_row` opens it, and each column starts with its shadow at
  // the full height, as if no sun had entered.
  explicit AreaLight(NodePos size)
      : size_(size),
        indexer_(with_shell(size)),
        light_(with_shell(size).volume(), closed_cell),
        shadow_heights_(static_cast<std::size_t>(size.x) * size.z, size.y) {}

  /// Lets the sun down each column, and notes the nodes that glow.
  void read_cells(std::span<const NodeCell> cells, std::span<const NodeTraits> traits,
                  std::span<const std::uint8_t> sunlit_columns) {
    const RegionIndexer cell_indexer({{}, size_ - NodePos{1, 1, 1}});
    for (int z = 0; z < size_.z; ++z) {
      for (int y = size_.y - 1; y >= 0; --y) {
        read_row(y, z, cells.subspan(cell_indexer.index({0, y, z}), size_.x), traits,
                 sunlit_columns.subspan(column_index(0, z), size_.x));
      }
    }
  }

  /// Sunlight spreads only from the foot of a column and from where the next column is in shadow.
  void find_edges_of_sunlight() {
    for (int z = 0; z < size_.z; ++z) {
      for (int x = 0; x < size_.x; ++x) {
        const int foot = shadow_heights_[column_index(x, z)];
        // With its foot at 3 and a shadow of 10 beside it, a column sends light from 3 to 9. A
        // column without sun has its foot at `size_.y`, which leaves the range empty.
        const int end = std::min(size_.y, std::max(foot + 1, highest_shadow_beside(x, z)));
        for (int y = foot; y < end; ++y) add_source(indexer_.index({x, y, z}), LightByte{}.with_sunlight());
      }
    }
  }

  void spread() {
    for (std::size_t next = 0; next < sources_.size(); ++next) {
      // Copied out of the queue, because `brighten` may add to it and move its entries.
      const auto [index, light] = sources_[next];
      for (const std::size_t stride : {std::size_t{1}, indexer_.y_stride(), indexer_.z_stride()}) {
        brighten(index - stride, light.dimmed());
        brighten(index + stride, light.dimmed());
      }
    }
  }

  void write_cells(std::span<NodeCell> cells) const {
    auto cell = cells.begin();
    for (int z = 0; z < size_.z; ++z) {
      for (int y = 0; y < size_.y; ++y) {
        for (const std::uint8_t light : std::span(light_).subspan(indexer_.index({0, y, z}), size_.x)) {
          (cell++)->param1 = light == closed_cell ? 0 : light;
        }
      }
    }
  }

 private:
  struct Source {
    std::uint32_t index;
    LightByte light;
  };

  static NodeArea with_shell(NodePos size) { return {{-1, -1, -1}, size}; }

  std::size_t column_index(int x, int z) const { return static_cast<std::size_t>(z) * size_.x + x; }

  void read_row(int y, int z, std::span<const NodeCell> row, std::span<const NodeTraits> traits,
                std::span<const std::uint8_t> sunlit_tops) {
    const std::size_t start = indexer_.index({0, y, z});
    const std::span<std::uint8_t> lights = std::span(light_).subspan(start);
    const std::span<int> shadow_heights = std::span(shadow_heights_).subspan(column_index(0, z));
    const bool is_top_row = y == size_.y - 1;

    for (std::size_t x = 0; x < row.size(); ++x) {
      const NodeTraits& node = traits[row[x].content];
      // A glowing node that light does not enter still lights its neighbours, though its own cell
      // stays closed and is written as 0.
      if (node.light_emission != 0) add_source(start + x, own_glow(node));
      if (!conducts_light(node)) continue;

      LightByte light = own_glow(node);
      // The sun reaches this cell only if it reached the one above. In a column 16 high, a node at
      // 12 that stops the sun leaves the height at 13, so the test fails for 11 and everything
      // below.
      if (sunlit_tops[x] != 0 && node.passes_sunlight && shadow_heights[x] == y + 1) {
        light = light.with_sunlight();
        shadow_heights[x] = y;
      } else if (sunlit_tops[x] != 0 && is_top_row) {
        // Under open sky, a top node that conducts light but does not pass sunlight gets day level
        // 14. It has no sunlit cell above it in the area to send that light, so it is queued here.
        light = brightest(light, LightByte{}.with_sunlight().dimmed());
        add_source(start + x, light);
      }
      lights[x] = static_cast<std::uint8_t>(light.bits);
    }
  }

  int highest_shadow_beside(int x, int z) const {
    int highest = 0;
    for (const NodePos offset : horizontal_offsets) {
      // A place beyond the area is clamped back to its edge, so the border counts no shadow
      // outside.
      const int next_x = std::clamp(x + offset.x, 0, size_.x - 1);
      const int next_z = std::clamp(z + offset.z, 0, size_.z - 1);
      highest = std::max(highest, shadow_heights_[column_index(next_x, next_z)]);
    }
    return highest;
  }

  void add_source(std::size_t index, LightByte light) {
    sources_.push_back({static_cast<std::uint32_t>(index), light});
  }

  // Closed cells have both banks full, so no offer changes them and spreading stops there.
  void brighten(std::size_t index, LightByte offered) {
    const LightByte light = brightest({light_[index]}, offered);
    if (light.bits == light_[index]) return;
    light_[index] = static_cast<std::uint8_t>(light.bits);
    // The offer is enough to pass on: if a cell with night 5 and day 3 is offered night 3 and day
    // 7, its night 5 already spreads from an earlier entry.
    add_source(index, offered);
  }

  NodePos size_;
  RegionIndexer indexer_;
  std::vector<std::uint8_t> light_;
  /// For each column, how many of its cells lie below the reach of the sun.
  std::vector<int> shadow_heights_;
  std::vector<Source> sources_;
};

}  // namespace

// `cells` and `sunlit_columns` both run along x first, and `traits` is indexed by content id.
// Light from beside or below the area is not taken into account.
void light_generated_area(const NodeArea& area, std::span<NodeCell> cells, std::span<const NodeTraits> traits,
                          std::span<const std::uint8_t> sunlit_columns) {
  AreaLight light(area.extent());
  light.read_cells(cells, traits, sunlit_columns);
  light.find_edges_of_sunlight();
  light.spread();
  light.write_cells(cells);
}

}  // namespace terravox
