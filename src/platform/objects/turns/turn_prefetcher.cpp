#include "platform/objects/turns/turn_prefetcher.hpp"

#include <span>

#include "platform/map/map.hpp"
#include "platform/objects/object_table.hpp"
#include "platform/objects/physics/resting_moves.hpp"
#include "platform/objects/turns/resting_turns.hpp"
#include "support/prefetch.hpp"

namespace terravox {
namespace {

// Each of these begins with what every step reads.
constexpr std::size_t record_bytes_in_use = 320;
constexpr std::size_t block_bytes_in_use = 128;

/// How many turns ahead each link is followed. The gaps are wide enough for one wait on memory each, and no wider,
/// so that what has come is not pushed out of the cache again by the turns between.
constexpr std::size_t records_ahead = 15;
constexpr std::size_t patches_ahead = 11;
constexpr std::size_t blocks_ahead = 7;
constexpr std::size_t nodes_ahead = 3;

/// The nodes that the turn of an object in motion is likely to read, relative to its own.
constexpr NodeArea read_in_motion{{-1, -1, -1}, {1, 2, 1}};

/// The nodes along x lie side by side in memory, so one of each row is enough.
void prefetch_rows(const BlockCells& cells, const NodeArea& nodes) {
  if (cells.is_uniform()) return prefetch_memory(cells.cells().data());

  for (int z = nodes.min.z; z <= nodes.max.z; ++z) {
    for (int y = nodes.min.y; y <= nodes.max.y; ++y) prefetch_memory(&cells.cells()[cell_index({nodes.min.x, y, z})]);
  }
}

/// A body in motion reads more of its record: its step height, which lies just past what every turn reads, and its
/// link among the bodies.
void ask_for_motion(const ObjectRecord& object) {
  prefetch_memory(&object.properties.ent_step_height);
  if (object.is_listed_body) prefetch_memory(&object.body_link, sizeof(GridLink));
}

}  // namespace

/// The first turns have nothing before them to wait behind: their links are all followed at once.
TurnPrefetcher::TurnPrefetcher(const Map& map, const ObjectTable& table, const RestingTurns& resting,
                               const RestingMoves& moves, const std::vector<ObjectRecord*>& turns)
    : map_(map), table_(table), resting_(resting), moves_(moves), turns_(turns), turn_count_(turns.size()) {
  static_assert(patches_ahead - nodes_ahead < objects_in_flight && nodes_ahead > 0);
  for (std::size_t index = 0; index < records_ahead; ++index) ask_for_record(index);
  for (std::size_t index = 0; index < patches_ahead; ++index) list_patches(index);
  for (std::size_t index = 0; index < blocks_ahead; ++index) ask_for_blocks(index);
  for (std::size_t index = 0; index < nodes_ahead; ++index) ask_for_nodes(index);
}

void TurnPrefetcher::before_turn(std::size_t index) {
  ask_for_record(index + records_ahead);
  list_patches(index + patches_ahead);
  ask_for_blocks(index + blocks_ahead);
  ask_for_nodes(index + nodes_ahead);
}

void TurnPrefetcher::ask_for_record(std::size_t index) const {
  if (index < turn_count_) prefetch_memory(turns_[index], record_bytes_in_use);
}

/// The object's own block it knows already, mostly: that one is asked for at once, the others' places in the table of
/// blocks. So are the stamps of a pile's cell among its kin, which it reads in every turn. A resting object's turn
/// reads none of these, but what the resting turns keep of it, and then the blocks that its rest watches.
void TurnPrefetcher::list_patches(std::size_t index) {
  if (index >= turn_count_) return;
  ObjectRecord& object = *turns_[index];
  Patches& listed = in_flight_[index % objects_in_flight];
  listed.count = 0;
  listed.resting = object.is_resting ? &object : nullptr;
  if (object.is_resting) return resting_.prefetch(object);

  prefetch_memory(object.entity.get(), object.entity_bytes_in_use);
  // The entity's handlers reach the record through its slot in the table, which lies apart from both.
  table_.prefetch_slot(object.handle.id());
  if (object.is_listed_kin) table_.prefetch_kin_changes_near(object);

  const NodePos node = nearest_node(object.position);
  if (object.velocity == Vec3{}) return list_column(object, node, listed);

  ask_for_motion(object);
  const BlockPos home = BlockPos::of(node);
  const NodeArea nodes{node + read_in_motion.min, node + read_in_motion.max};
  for_each_block(nodes, [&](BlockPos pos) {
    Patch& patch = listed.patches[listed.count++];
    patch.nodes = nodes.clipped_to(pos.area());
    if (pos == home) {
      ask_for_home(object, home, patch);
    } else {
      patch.block = {.pos = pos};
      map_.loaded_blocks().prefetch_look_up(pos);
    }
  });
}

/// An object at rest reads its own node and the one below it, which lies in the block below only at its floor, and
/// its move may be the one remembered.
void TurnPrefetcher::list_column(ObjectRecord& object, NodePos node, Patches& listed) {
  moves_.prefetch(object);
  const BlockPos home = BlockPos::of(node);
  const bool is_at_floor = home.origin().y == node.y;
  Patch& own = listed.patches[listed.count++];
  own.nodes = {is_at_floor ? node : node.below(), node};
  ask_for_home(object, home, own);
  if (!is_at_floor) return;

  const BlockPos under = BlockPos::of(node.below());
  listed.patches[listed.count++] = {{node.below(), node.below()}, {.pos = under}};
  map_.loaded_blocks().prefetch_look_up(under);
}

/// Objects that follow each other often share a block, which is then in the cache already.
void TurnPrefetcher::ask_for_home(ObjectRecord& object, BlockPos home, Patch& patch) {
  map_.find_block(home, object.home_block);
  patch.block = object.home_block;
  if (patch.block.block == last_block_asked_for_) return;
  last_block_asked_for_ = patch.block.block;
  prefetch_memory(patch.block.block, block_bytes_in_use);
}

/// Their first lines hold all that a resting turn reads of them. Piles that lie together follow each other, and share
/// their blocks.
void TurnPrefetcher::ask_for_watched_blocks(const ObjectRecord& object) {
  for (const BlockWatch& watched : resting_.watched_blocks(object)) {
    if (watched.memory.block == last_block_asked_for_) continue;
    last_block_asked_for_ = watched.memory.block;
    prefetch_memory(watched.memory.block);
  }
}

void TurnPrefetcher::ask_for_blocks(std::size_t index) {
  if (index >= turn_count_) return;
  Patches& listed = in_flight_[index % objects_in_flight];
  if (listed.resting) return ask_for_watched_blocks(*listed.resting);
  for (Patch& patch : std::span(listed.patches).first(listed.count)) {
    if (patch.block.block) continue;
    map_.find_block(patch.block.pos, patch.block);
    prefetch_memory(patch.block.block, block_bytes_in_use);
  }
}

/// A block found some turns ago is checked again, since a handler may have unloaded it meanwhile. Rows that the object
/// before asked for in the same block are not asked for again.
void TurnPrefetcher::ask_for_nodes(std::size_t index) {
  if (index >= turn_count_) return;
  Patches& listed = in_flight_[index % objects_in_flight];
  for (Patch& patch : std::span(listed.patches).first(listed.count)) {
    if (!patch.block.block) continue;
    const MapBlock* block = map_.find_block(patch.block.pos, patch.block);
    if (!block) continue;
    const bool is_same_block = block == last_nodes_asked_for_.block;
    if (is_same_block && last_nodes_asked_for_.nodes.clipped_to(patch.nodes) == patch.nodes) continue;

    if (!is_same_block) prefetch_memory(block->cells.contents().data());
    prefetch_rows(block->cells, patch.nodes);
    last_nodes_asked_for_ = {block, patch.nodes};
  }
}

}  // namespace terravox
