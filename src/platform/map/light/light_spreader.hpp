#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/map/light/light_byte.hpp"
#include "platform/map/light/reached_blocks.hpp"
#include "platform/platform.hpp"

namespace terravox {

class LightRegions;
class WorkCrew;

/// Carries changes of light through the loaded blocks: first it takes back all light that may have come from where
/// it is gone, then it lets what is left flow in again. It keeps its queues between uses, so it seldom allocates.
///
/// With helpers, the regions of a large round are walked side by side on their threads. Regions share no cell, so
/// each walk reads and writes what it would alone; the blocks are marked as changed afterwards in the order of the
/// regions, which is the order in which one thread would have marked them.
class LightSpreader {
 public:
  LightSpreader(const Map& map, int helper_count);
  ~LightSpreader();

  /// Starts a round of changes, in which no node changes but by its light.
  void begin(const ItemTable& items);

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
  /// A darkening as it passes from one walk to another: by its block rather than the block's number in one walk.
  struct HandedDarkening {
    CellCursor cursor;
    LightByte lost;
  };
  /// What the walk of one region leaves to the round, a cache line apart from the next region's, which another thread
  /// may fill at the same time.
  struct alignas(64) RegionOutcome {
    std::vector<MapBlock*> changed_blocks;
    std::vector<CellCursor> shining;
  };

  struct Surroundings {
    /// What the cell's glow and its loaded neighbours give it.
    LightByte light;
    bool is_fully_loaded = false;
  };

  static ReachedCell place_of(const Darkening& darkening) { return darkening.place; }
  static ReachedCell place_of(ReachedCell place) { return place; }
  HandedDarkening hand_over(const Darkening& darkening) const;
  CellCursor hand_over(ReachedCell place) const { return blocks_.cursor(place); }
  Darkening take_in(const HandedDarkening& darkening);
  ReachedCell take_in(CellCursor cursor) { return blocks_.enter(cursor); }

  template <typename Entry>
  void walk_by_region(std::vector<Entry> LightSpreader::*queue, std::vector<Entry>& held,
                      void (LightSpreader::*walk)(Entry));
  void walk_handed_shining();
  template <typename Entry>
  void hand_to_walkers(std::vector<Entry> LightSpreader::*queue, const LightRegions& regions,
                       void (LightSpreader::*walk)(Entry));
  template <typename Entry, typename Handed>
  void walk_side_by_side(std::vector<Entry> LightSpreader::*queue, std::span<const Handed> handed,
                         const LightRegions& regions, void (LightSpreader::*walk)(Entry));
  template <typename Entry, typename Handed>
  void walk_handed_region(std::vector<Entry> LightSpreader::*queue, std::span<const Handed> entries,
                          void (LightSpreader::*walk)(Entry), RegionOutcome& outcome);

  Surroundings survey(ReachedCell place);
  void change_light(ReachedCell place, LightByte old_light, LightByte due);
  void darken_neighbors(Darkening darkening);
  void brighten_neighbors(ReachedCell place);

  const ItemTable* items_ = nullptr;
  ReachedBlocks blocks_;
  std::vector<Darkening> darkenings_;
  std::vector<ReachedCell> shining_;
  /// What waits while one region is walked.
  std::vector<Darkening> held_darkenings_;
  std::vector<ReachedCell> held_shining_;
  std::vector<BlockPos> region_blocks_;

  /// Null without helpers.
  std::unique_ptr<WorkCrew> crew_;
  /// One for each worker of the crew, the calling thread's first.
  std::vector<std::unique_ptr<LightSpreader>> walkers_;
  std::vector<RegionOutcome> outcomes_;
  /// The cells that shine, between darkenings walked side by side and the walk of their light.
  std::vector<CellCursor> handed_shining_;
};

}  // namespace terravox
