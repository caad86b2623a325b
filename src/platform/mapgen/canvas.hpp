#pragma once

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "platform/map/block_cells.hpp"
#include "platform/mapgen/canvas_room.hpp"
#include "platform/mapgen/terrain/landscape.hpp"

namespace terravox {

/// What the passes of the generator paint on: a chunk and a margin around it, at first all air. Whatever is rooted in
/// the margin is painted too, exactly as the neighbouring chunk paints it, and the margin is then thrown away.
class Canvas {
 public:
  Canvas(const NodeArea& area, ColumnGrid columns, std::span<const NodeTraits> traits)
      : area_(area), indexer_(area), cells_(take_canvas_room()), columns_(std::move(columns)), traits_(traits) {
    cells_.assign(area.volume(), NodeCell{CONTENT_ID_AIR});
  }

  const NodeArea& area() const { return area_; }
  const ColumnGrid& columns() const { return columns_; }
  const Column& column(int x, int z) const { return columns_.at(x, z); }

  /// The position must lie in the area. The cells of a row along x follow each other in memory.
  NodeCell& operator[](NodePos pos) { return cells_[indexer_.index(pos)]; }
  const NodeCell& operator[](NodePos pos) const { return cells_[indexer_.index(pos)]; }

  ContentId content(NodePos pos) const { return (*this)[pos].content; }
  bool is_air(NodePos pos) const { return content(pos) == CONTENT_ID_AIR; }
  const NodeTraits& traits(NodePos pos) const { return traits_[content(pos)]; }

  /// Fills a column from `top` down to `bottom`, as far as it lies in the area.
  void fill_column(int x, int z, int top, int bottom, NodeCell cell) {
    const int lowest = std::max(bottom, area_.min.y);
    for (int y = std::min(top, area_.max.y); y >= lowest; --y) (*this)[{x, y, z}] = cell;
  }

  /// Gives up the cells of an inner part, in the order of its `RegionIndexer`. They are moved together where they lie,
  /// since fresh memory of this size costs more than the painting of it.
  CanvasCells crop(const NodeArea& part) && {
    auto end = cells_.begin();
    for (int z = part.min.z; z <= part.max.z; ++z) {
      for (NodePos row{part.min.x, part.min.y, z}; row.y <= part.max.y; ++row.y) {
        end = std::copy_n(&(*this)[row], part.extent().x, end);
      }
    }
    cells_.erase(end, cells_.end());
    return std::move(cells_);
  }

 private:
  NodeArea area_;
  RegionIndexer indexer_;
  CanvasCells cells_;
  ColumnGrid columns_;
  std::span<const NodeTraits> traits_;
};

}  // namespace terravox
