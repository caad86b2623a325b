#pragma once

#include <vector>

#include "platform/map/light/light_byte.hpp"
#include "platform/map/light/reached_blocks.hpp"
#include "platform/platform.hpp"

namespace terravox {

/// Carries changes of light through the loaded blocks: first it takes back all light that may have come from where
/// it is gone, then it lets what is left flow in again. It keeps its queues between uses, so it seldom allocates.
class LightSpreader {
 public:
  explicit LightSpreader(const Map& map) : blocks_(map) {}

  /// Starts a round of changes, in which no node changes but by its light.
  void begin(const ItemTable& items) { blocks_.begin(items); }

  /// For a cell that holds another node than the one that shone with `old_light`.
  void node_replaced(CellCursor cursor, LightByte old_light);
  /// For a cell whose neighbours may have changed. Light that an unloaded neighbour may account for stays.
  void reconsider(CellCursor cursor);

  void settle();

 private:
  struct Darkening {
    ReachedCell place;
    /// The levels that the cell had, in the banks that it lost.
    LightByte lost;
  };

  struct Surroundings {
    /// What the cell's glow and its loaded neighbours give it.
    LightByte light;
    bool is_fully_loaded = false;
  };

  static ReachedCell place_of(const Darkening& darkening) { return darkening.place; }
  static ReachedCell place_of(ReachedCell place) { return place; }

  template <typename Entry>
  void walk_by_region(std::vector<Entry>& queue, std::vector<Entry>& held, void (LightSpreader::*walk)(Entry));

  Surroundings survey(ReachedCell place);
  void change_light(ReachedCell place, LightByte old_light, LightByte due);
  void darken_neighbors(Darkening darkening);
  void brighten_neighbors(ReachedCell place);

  ReachedBlocks blocks_;
  std::vector<Darkening> darkenings_;
  std::vector<ReachedCell> shining_;
  /// What waits while one region is walked.
  std::vector<Darkening> held_darkenings_;
  std::vector<ReachedCell> held_shining_;
  std::vector<BlockPos> region_blocks_;
};

}  // namespace terravox
