#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/map/blocks/block_archive.hpp"
#include "platform/map/blocks/departures.hpp"
#include "platform/mapgen/generated_chunk.hpp"
#include "support/function_ref.hpp"

namespace terravox {

/// How long an inactive block stays in memory: one that was in use, and one that merely came with its chunk.
inline constexpr double used_block_stay = 30;
inline constexpr double spare_block_stay = 5;

/// Moves blocks between the generator, memory and storage. Which of them are active is the `BlockLoader`'s business.
class BlockSupply {
 public:
  /// Puts the entities that were active when the last run broke off back into their blocks.
  explicit BlockSupply(Platform& platform);

  /// The block stays for at least `stay` seconds. Generating runs handlers. Null beyond the edge of the world.
  MapBlock* load(BlockPos pos, double stay);
  /// The same, but null for a block that has not been generated.
  MapBlock* load_stored(BlockPos pos, double stay);
  int generated_chunk_count() const { return generated_chunks_; }
  /// Has the generator's workers make the chunks that the area touches and that have not been generated, so that
  /// loading them later is quick. Nothing enters the map, and no handler runs.
  void prefetch(const NodeArea& area);
  /// Takes back the hints of an earlier `prefetch` of the area.
  void withdraw_prefetch(const NodeArea& area);

  /// For a block that is no longer active. Its changes are stored at once rather than with the next checkpoint, which
  /// then has that much less to do: the block seldom changes again before it.
  void retire(MapBlock& block);
  /// Stores and unloads a limited number of the blocks whose stay is over. No handler may be running.
  void unload_idle();
  /// None of the blocks may be active.
  void erase(const NodeArea& area);

  void store_entity(StoredEntity entity);
  void clear_stored_entities(bool everywhere);
  /// Writes the changed blocks and the active entities. Helper threads write the entities and encode the blocks'
  /// contents, while this thread runs `beside`, which may write anything to the store but must not read or change a
  /// block, and then joins them.
  void save(FunctionRef<void()> beside);

 private:
  void unload_after(MapBlock& block, double stay);
  bool is_generated(BlockPos pos) const;
  /// Each chunk that the area touches, with the part of the area within it.
  void for_each_chunk(const NodeArea& area, FunctionRef<void(const NodeArea& chunk, const NodeArea& part)> visit) const;
  void generate_chunk_at(BlockPos pos);
  /// The chunk's blocks within the world that were not generated before, with their cells and stored contents.
  std::vector<MapBlock> take_new_blocks(GeneratedChunk& chunk) const;
  void edit_stored_entities(BlockPos pos, const std::function<void(std::vector<StoredEntity>&)>& edit);

  Platform& platform_;
  BlockArchive archive_;
  int crowd_limit_;
  int generated_chunks_ = 0;
  /// An entry is only a reminder to look at the block, which may be needed again or gone by then.
  Departures departures_;
  /// Erased by a handler, and kept until none is running.
  std::vector<std::unique_ptr<MapBlock>> erased_;
};

}  // namespace terravox
