#pragma once

#include <span>
#include <vector>

#include "platform/map/light/light_byte.hpp"
#include "platform/map/map_block.hpp"
#include "platform/platform.hpp"

namespace terravox {

/// A cell of a loaded block. Stepping to a neighbour looks a block up only at the border.
struct CellCursor {
  MapBlock* block = nullptr;
  int index = 0;

  NodeCell cell() const { return block->cells.at(index); }
};

/// Carries changes of light through the loaded blocks: first it takes back all light that may have come from where
/// it is gone, then it lets what is left flow in again. It keeps its queues between uses, so it seldom allocates.
class LightSpreader {
 public:
  explicit LightSpreader(const Map& map) : map_(map) {}

  /// Starts a round of changes; the traits must stay valid until `settle`.
  void begin(std::span<const NodeTraits> traits) { traits_ = traits; }

  /// For a cell that holds another node than the one that shone with `old_light`.
  void node_replaced(CellCursor cursor, LightByte old_light);
  /// For a cell whose neighbours may have changed. Light that an unloaded neighbour may account for stays.
  void reconsider(CellCursor cursor);

  void settle();

 private:
  struct Darkening {
    CellCursor cursor;
    /// The levels that the cell had, in the banks that it lost.
    LightByte lost;
  };

  struct Surroundings {
    /// What the cell's glow and its loaded neighbours give it.
    LightByte light;
    bool is_fully_loaded = false;
  };

  const NodeTraits& traits_of(NodeCell cell) const { return traits_[cell.content]; }
  static CellCursor cursor_of(const Darkening& darkening) { return darkening.cursor; }
  static CellCursor cursor_of(CellCursor cursor) { return cursor; }

  template <typename Entry>
  void walk_by_region(std::vector<Entry>& queue, std::vector<Entry>& held, void (LightSpreader::*walk)(Entry));

  Surroundings survey(CellCursor cursor) const;
  void change_light(CellCursor cursor, LightByte old_light, LightByte due);
  void darken_neighbors(Darkening darkening);
  void brighten_neighbors(CellCursor cursor);

  const Map& map_;
  std::span<const NodeTraits> traits_;
  std::vector<Darkening> darkenings_;
  std::vector<CellCursor> shining_;
  /// What waits while one region is walked.
  std::vector<Darkening> held_darkenings_;
  std::vector<CellCursor> held_shining_;
  std::vector<BlockPos> region_blocks_;
};

}  // namespace terravox
