#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/map/block_cells.hpp"
#include "platform/map/node.hpp"
#include "platform/platform.hpp"

namespace terravox {

class LightSpreader;

/// The light at a node, from 0 to 15, with its daylight dimmed for the time of day.
int blended_light_level(Node node, double day_fraction);

/// Lights a freshly generated area by itself; `cells` is in the order of `RegionIndexer`. It is pure, so that a worker
/// thread can run it. `sunlit_columns` tells for each column, x fastest, whether the sun reaches its top.
void light_generated_area(const NodeArea& area, std::span<NodeCell> cells, std::span<const NodeTraits> traits,
                          std::span<const std::uint8_t> sunlit_columns);

/// Keeps the day and the night light of the loaded blocks right.
///
/// While a batch is open, changed nodes are relit together when it closes, so that a region that many changes touch
/// is darkened and lit again once. Light settles before it is read: the map settles it when a cell that light enters
/// is read, and so does all else that reads or moves the light bytes of whole blocks.
class Lighting {
 public:
  /// Holds the relighting of changed nodes back while it lives. Batches nest; the outermost settles the light.
  class Batch {
   public:
    explicit Batch(Lighting& lighting) : lighting_(lighting) { ++lighting_.open_batches_; }
    ~Batch() {
      if (--lighting_.open_batches_ == 0) lighting_.settle();
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Lighting& lighting_;
  };

  explicit Lighting(Platform& platform);
  ~Lighting();

  /// The map holds the new node already, with the old node's light byte.
  void node_changed(NodePos pos, NodeCell old_cell);

  /// True while changed nodes wait for their light.
  bool has_unsettled_changes() const { return !unsettled_.empty(); }
  /// Relights what the waiting changes touch, all in one round.
  void settle() {
    if (has_unsettled_changes()) relight_changes();
  }

  /// Mends the light where whole blocks, each lit before, have come to lie beside other loaded blocks.
  void join_blocks(const NodeArea& area);

  /// Loads the area and lights it from scratch. False when a block could not be loaded, or there are too many.
  bool recompute_area_light(const NodeArea& area);

 private:
  struct UnsettledChange {
    NodePos pos;
    NodeCell old_cell;
  };

  void relight_changes();

  Platform& platform_;
  std::unique_ptr<LightSpreader> spreader_;
  int open_batches_ = 0;
  /// In the order of the changes.
  std::vector<UnsettledChange> unsettled_;
};

}  // namespace terravox
