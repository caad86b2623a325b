#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/map/map_block.hpp"
#include "platform/objects/object_record.hpp"

namespace terravox {

class ObjectTable;
class RestingMoves;
class RestingTurns;

/// Thousands of objects and the nodes around them do not fit the processor's cache. This asks for what the turns will
/// read a few turns before each begins, one link of the chain from a record to its nodes at a time: each link is
/// followed only once the turns between have given the link before it time to come. It has no effect on play.
class TurnPrefetcher {
 public:
  /// The turns of one step, oldest first. The list may grow while they are taken.
  TurnPrefetcher(const Map& map, const ObjectTable& table, const RestingTurns& resting, const RestingMoves& moves,
                 const std::vector<ObjectRecord*>& turns);

  /// Before the turn at that index of the list.
  void before_turn(std::size_t index);

 private:
  /// The nodes that a turn reads span at most two blocks along each axis.
  static constexpr std::size_t max_patches_per_object = 8;
  /// The objects between the first link asked for and the last.
  static constexpr std::size_t objects_in_flight = 16;

  /// The nodes of one block that an object touches, and the block once found.
  struct Patch {
    NodeArea nodes;
    LoadedBlocks::Remembered block;
  };

  /// The patches of one object on its way through.
  struct Patches {
    std::array<Patch, max_patches_per_object> patches;
    std::size_t count = 0;
    /// An object at rest, which reads what its rest watches instead.
    const ObjectRecord* resting = nullptr;
  };

  /// The rows of one block asked for last.
  struct AskedNodes {
    const MapBlock* block = nullptr;
    NodeArea nodes;
  };

  void ask_for_record(std::size_t index) const;
  void list_patches(std::size_t index);
  void list_column(ObjectRecord& object, NodePos node, Patches& listed);
  void ask_for_home(ObjectRecord& object, BlockPos home, Patch& patch);
  void ask_for_watched_blocks(const ObjectRecord& object);
  void ask_for_blocks(std::size_t index);
  void ask_for_nodes(std::size_t index);

  const Map& map_;
  const ObjectTable& table_;
  const RestingTurns& resting_;
  const RestingMoves& moves_;
  const std::vector<ObjectRecord*>& turns_;
  /// Those added during the step have no turn in it.
  std::size_t turn_count_;
  /// By index, in a ring.
  std::array<Patches, objects_in_flight> in_flight_;
  /// The home block of the object listed last, whose first lines need no asking for again.
  const MapBlock* last_block_asked_for_ = nullptr;
  AskedNodes last_nodes_asked_for_;
};

}  // namespace terravox
