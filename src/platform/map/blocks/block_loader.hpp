#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "platform/map/block_pos.hpp"
#include "platform/objects/stored_entity.hpp"
#include "platform/platform.hpp"
#include "support/function_ref.hpp"

namespace terravox {

class AwaitedChunks;
class BlockSupply;
struct MapBlock;

/// Brings blocks in from storage or the generator, keeps those near players active, and puts idle ones away.
/// Timers, node actions and entities run in active blocks only.
class BlockLoader {
 public:
  explicit BlockLoader(Platform& platform);
  ~BlockLoader();

  /// At once, generating its chunk if need be. Null beyond the edge of the world.
  MapBlock* load_block(BlockPos pos);
  /// Loads and activates, at once, the blocks that a player at this position keeps active.
  void activate_around(Vec3 position);
  bool is_active(BlockPos pos) const;

  /// Keeps the position's block loaded and active from the next step on, until it is released or the run ends.
  void keep_block_loaded(NodePos pos);
  void release_block(NodePos pos);

  /// A hint that the area will soon be loaded: the generator's workers make meanwhile those of its chunks that have
  /// not been generated. What the map holds, and when, is the same with or without it.
  void prefetch_area(const NodeArea& area);
  /// Takes back an earlier hint of the area, once it is no longer needed, so that what was made for it is let go.
  void withdraw_prefetch(const NodeArea& area);
  /// Works through the area over the coming steps, reporting each block with the number of reports still to come.
  void load_or_generate_area(const NodeArea& area, std::function<void(BlockPos, int remaining)> report);
  /// Deletes the blocks, with their entities, from memory and storage, so that they are generated afresh.
  /// False when the area lies outside the world.
  bool erase_area_blocks(const NodeArea& area);

  /// Puts an entity that has left the active world into the block at its position.
  void store_entity(StoredEntity entity);
  /// Removes the stored entities of the loaded blocks, and with `everywhere` those of all others too.
  void clear_stored_entities(bool everywhere);

  /// Follows the players, runs the due node timers, and unloads what has been idle.
  void step();
  /// Writes every changed block to the store, and a snapshot of the active entities; `beside` runs meanwhile, as
  /// `BlockSupply::save` says.
  void save(FunctionRef<void()> beside);
  /// Ends the activity of every block, so that its entities are stored.
  void deactivate_all();

  int loaded_block_count() const;
  int active_block_count() const { return active_count_; }

 private:
  struct AreaRequest {
    NodeArea blocks;
    std::int64_t next_index = 0;
    std::function<void(BlockPos, int remaining)> report;
  };

  void follow_players();
  void leave(BlockPos center);
  void approach(BlockPos center);
  void activate_loaded(const NodeArea& area);
  void take_in_due_chunk();
  bool should_be_active(BlockPos pos) const;
  void review(BlockPos pos);
  void activate(BlockPos pos);
  void activate_entities(MapBlock& block);
  void deactivate(MapBlock& block);
  void serve_area_requests();

  Platform& platform_;
  int active_range_;
  std::unique_ptr<BlockSupply> supply_;
  std::unique_ptr<AwaitedChunks> awaited_;

  /// The blocks that players are in, sorted.
  std::vector<BlockPos> centers_;
  std::set<BlockPos> kept_blocks_;
  /// Blocks whose activity may have to change at the next step although no player has moved.
  std::vector<BlockPos> to_review_;
  int active_count_ = 0;
  std::deque<AreaRequest> area_requests_;
};

}  // namespace terravox
