#pragma once

#include <span>
#include <vector>

#include "platform/map/map_block.hpp"
#include "platform/objects/object_record.hpp"

namespace terravox {

/// Thousands of objects and the nodes around them do not fit the processor's cache. This asks for what a batch of
/// turns will read before any of them begins, so that the waits for memory overlap. It has no effect on play.
class TurnPrefetcher {
 public:
  static constexpr std::size_t batch_size = 16;

  explicit TurnPrefetcher(const Map& map) : map_(map) { patches_.reserve(batch_size * max_patches_per_object); }

  /// For the batch at the front of the objects whose turn is still to come.
  void prepare_batch(std::span<ObjectRecord* const> waiting);

 private:
  /// The nodes that a turn reads span at most two blocks along each axis.
  static constexpr std::size_t max_patches_per_object = 8;

  /// The nodes of one block that an object touches.
  struct Patch {
    BlockPos block_pos;
    NodeArea nodes;
    const MapBlock* block = nullptr;
  };

  void list_patches(ObjectRecord& object);

  const Map& map_;
  /// Made large enough at once, so that the step allocates it once.
  std::vector<Patch> patches_;
};

}  // namespace terravox
