#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/map/blocks/block_records.hpp"
#include "platform/map/blocks/stored_names.hpp"
#include "platform/map/map_block.hpp"
#include "platform/objects/entity_snapshot.hpp"
#include "platform/platform.hpp"
#include "platform/storage/byte_batch.hpp"
#include "support/function_ref.hpp"
#include "support/records/bytes.hpp"
#include "support/threads/work_crew.hpp"

namespace terravox {

/// The blocks in the world store. A block counts as generated once it has a record of nodes; its record of contents
/// may come earlier, when an entity strays into it.
class BlockArchive {
 public:
  explicit BlockArchive(Platform& platform) : platform_(platform), stored_names_(platform.item_table) {}

  bool has_nodes(BlockPos pos) const;
  /// The same for each position in turn, read in one go: for the blocks of a chunk, which are many.
  std::vector<bool> have_nodes(std::span<const BlockPos> positions) const;
  std::optional<MapBlock> read(BlockPos pos) const;
  void read_contents(MapBlock& block) const;
  /// The same for each block, read in one go.
  void read_contents(std::span<MapBlock> blocks) const;
  /// Every block with a record of either kind, sorted.
  std::vector<BlockPos> positions() const;

  /// Writes the records that are marked as changed, and clears the marks.
  void write_changes(MapBlock& block);
  /// The same, but for a checkpoint, which commits at once what it writes: notes the block for
  /// `finish_later_writes`, which leaves the encoding of the cells, most of the work, to the store's worker and has the
  /// crew encode the contents. Until then a copy of the cells waits, which is larger than their record. The records of
  /// all blocks written so go into two batches.
  void write_changes_later(MapBlock& block);

  /// The entities that were active at the last checkpoint are in no block's record, but all in one of their own. So
  /// each is stored exactly once, however it has moved.
  std::vector<StoredEntity> read_active_entities() const;
  /// The active entities in shares that may be taken side by side, as `Objects::snapshot_entities` takes them.
  struct EntitySnapshot {
    std::size_t share_count = 0;
    FunctionRef<std::optional<EntityWriteFailure>(std::size_t share, StaticDataRoom& room,
                                                  FunctionRef<void(const StoredEntityView&)> take)>
        take_share;
  };
  /// Once they have all been handed to the blocks' own records.
  void clear_active_entities();
  /// Hands the cells of the blocks given to `write_changes_later` to the store and runs `beside` on the calling thread,
  /// while the crew writes the active entities and encodes those blocks' contents, which must stay as they are until
  /// it returns; then closes both batches. Neither side changes what the other reads. Each entity goes straight into
  /// the record, in shares, since a checkpoint takes thousands of them. The first share whose writer failed raises its
  /// failure, and no record of them is written; the contents are written in any case.
  void finish_later_writes(EntitySnapshot snapshot, FunctionRef<void()> beside);
  void erase(BlockPos pos);

 private:
  /// As many as a walk of light takes: the step waits on the last of the batch, and a few hundred objects and blocks
  /// split among more threads take it less long. Where the process may run on fewer cores, it takes fewer.
  static constexpr int max_checkpoint_helpers = 7;

  /// What one share of the entities came to, a cache line apart from the next share's, which another thread may fill.
  struct alignas(64) EntityShare {
    std::uint64_t count = 0;
    std::optional<EntityWriteFailure> failure;
  };
  using EntityTexts = std::vector<std::string>;

  void write_contents(MapBlock& block);
  /// The texts of the shares of the last record, once the store has let them go, for the room they have.
  std::shared_ptr<EntityTexts> take_entity_texts(std::size_t count);
  void write_entity_share(const EntitySnapshot& snapshot, std::size_t share, int worker, std::string& text,
                          EntityShare& outcome);
  /// Raises the first failure of a share, or has the store join the texts into the record.
  void store_active_entities(std::span<const EntityShare> shares, std::shared_ptr<EntityTexts> texts);
  /// Batches for that many parts of the contents, those of the last checkpoint first where the store is done with them.
  std::vector<std::shared_ptr<ByteBatch>> take_contents_parts(std::size_t count);
  /// Hands the cells of those given to `write_changes_later` to the store in one batch.
  void store_later_nodes();
  /// Hands the contents of those given to `write_changes_later` to the store, in the parts that the crew encodes them
  /// into: nothing reads the store until the crew is done.
  void store_later_contents(const std::vector<std::shared_ptr<ByteBatch>>& parts);
  /// Forgets the blocks, and keeps the parts for the next checkpoint.
  void keep_contents_parts(std::vector<std::shared_ptr<ByteBatch>> parts);
  /// A part of those given to `write_changes_later`, in their order.
  void encode_later_contents(std::size_t part, ByteBatch& batch) const;
  /// The time of the last activity goes with the contents.
  void note_activity(MapBlock& block) const;

  Platform& platform_;
  /// Kept for all blocks, so that a record written in the step does not grow a text from nothing each time. What is
  /// stored is copied out at its size.
  ByteWriter record_writer_;
  StoredNames stored_names_;
  /// Those whose cells `finish_later_writes` hands to the store, and those whose contents it encodes.
  std::vector<MapBlock*> later_nodes_;
  std::vector<const MapBlock*> later_contents_;
  /// A checkpoint's helpers, which write the entities and encode the contents of the blocks while the calling thread
  /// saves the rest.
  WorkCrew crew_{WorkCrew::spare_cores(max_checkpoint_helpers)};
  /// One for each of the crew's threads.
  std::vector<StaticDataRoom> rooms_ = std::vector<StaticDataRoom>(static_cast<std::size_t>(crew_.worker_count()));
  /// Those of the last batch of cells and of the largest part of the last contents: the blocks that change from one
  /// checkpoint to the next are much the same.
  BlockNodesBatch::Room last_nodes_room_;
  std::size_t last_contents_part_room_ = 0;
  /// That of the largest share of the last record of the active entities.
  std::size_t last_entity_share_room_ = 0;
  /// The texts of the shares of the last record of the active entities, shared with the store until it has encoded it.
  std::shared_ptr<EntityTexts> entity_texts_;
  /// The parts of the last contents, shared likewise: new ones would fault in each of their pages again, on the
  /// helper's road that the step waits for.
  std::vector<std::shared_ptr<ByteBatch>> contents_parts_;
};

}  // namespace terravox
