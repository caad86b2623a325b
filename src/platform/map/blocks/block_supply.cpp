/*
 * Moves blocks between the map in memory, the archive and the generator. `load` looks in memory,
 * then in the archive, and only then has the whole chunk generated and looks again. A block that
 * enters the map gets a time until which it is needed and a place in `departures_`, which
 * `unload_idle` works through, writing a block's changes before it removes it. Waiting light is
 * settled before blocks enter the map, leave it or are saved.
 */
#include "platform/map/blocks/block_supply.hpp"

#include <algorithm>

#include "platform/map/actions/node_actions.hpp"
#include "platform/map/light/lighting.hpp"
#include "platform/map/liquids/liquids.hpp"
#include "platform/map/map.hpp"
#include "platform/mapgen/map_generator.hpp"
#include "platform/objects/objects.hpp"
#include "platform/players/players.hpp"
#include "platform/server/clock.hpp"
#include "platform/server/log.hpp"
#include "platform/server/settings.hpp"
#include "support/geometry/position_text.hpp"
#include "support/prefetch.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

// Spreads a large departure over several steps: 300 idle blocks go as 128, 128 and 44.
constexpr int max_unloads_per_step = 128;
constexpr int default_crowd_limit = 64;

// One node in common is enough.
bool touches(BlockPos pos, const NodeArea& area) {
  return !pos.area().clipped_to(area).is_empty();
}

}  // namespace

BlockSupply::BlockSupply(Platform& platform)
    : platform_(platform),
      archive_(platform),
      crowd_limit_(
          truncate_to_int(platform.settings.setting_number("max_objects_per_block").value_or(default_crowd_limit))) {
  // The list is cleared only once all its entities are back with their blocks. In the other order
  // a failure between the two would lose them.
  for (StoredEntity& entity : archive_.read_active_entities()) store_entity(std::move(entity));
  archive_.clear_active_entities();
}

MapBlock* BlockSupply::load(BlockPos pos, double stay) {
  if (MapBlock* block = load_stored(pos, stay)) return block;
  // Asked only after memory and the archive, so a block that is held there is returned wherever it
  // lies.
  if (!touches(pos, world_area)) return nullptr;

  generate_chunk_at(pos);
  // Looks the block up afresh, since the handlers of the chunk have run in between and may have
  // loaded others. It also extends the short stay of a generated block to the one asked for.
  return load_stored(pos, stay);
}

MapBlock* BlockSupply::load_stored(BlockPos pos, double stay) {
  MapBlock* block = platform_.map.find_block(pos);
  if (block) {
    // A stay can only lengthen: a block needed until 100 keeps that time when 5 more seconds are
    // asked for at 90, and goes to 120 when 30 are. The queue keeps its old entry, which
    // `unload_idle` puts right.
    block->needed_until = std::max(block->needed_until, platform_.clock.game_seconds() + stay);
  } else if (std::optional<MapBlock> stored = archive_.read(pos)) {
    platform_.lighting.settle();
    block = &platform_.map.loaded_blocks().insert(std::move(*stored));
    unload_after(*block, stay);
    platform_.lighting.join_blocks(pos.area());
    platform_.liquids.block_loaded(pos);
  }
  return block;
}

/// The blocks of a chunk are generated together, so one block of each tells for all of them.
void BlockSupply::prefetch(const NodeArea& area) {
  for_each_chunk(area.clipped_to(world_area), [&](const NodeArea& chunk, const NodeArea& part) {
    // Asks about the corner of the part, not of the chunk: the part is cut to the area and the
    // world, while the chunk's corner may lie outside both.
    if (!is_generated(BlockPos::of(part.min))) platform_.mapgen.prefetch(chunk);
  });
}

/// A chunk that has been generated since is no longer on order, and one that was generated before was never ordered.
void BlockSupply::withdraw_prefetch(const NodeArea& area) {
  for_each_chunk(area.clipped_to(world_area),
                 [&](const NodeArea& chunk, const NodeArea&) { platform_.mapgen.withdraw_prefetch(chunk); });
}

void BlockSupply::for_each_chunk(const NodeArea& area,
                                 FunctionRef<void(const NodeArea& chunk, const NodeArea& part)> visit) const {
  if (area.is_empty()) return;
  // Starts at the chunk that holds the area's lowest corner, which may begin before the area does.
  // Say chunks are 80 wide and one begins at -32: for x from 40 to 100 the loop visits -32 and 48,
  // and stops at 128.
  const NodeArea first = platform_.mapgen.chunk_containing(area.min);
  const int edge = first.extent().x;
  for (int z = first.min.z; z <= area.max.z; z += edge) {
    for (int y = first.min.y; y <= area.max.y; y += edge) {
      for (int x = first.min.x; x <= area.max.x; x += edge) {
        const NodeArea chunk{{x, y, z}, NodePos{x, y, z} + NodePos{edge - 1, edge - 1, edge - 1}};
        visit(chunk, chunk.clipped_to(area));
      }
    }
  }
}

bool BlockSupply::is_generated(BlockPos pos) const {
  return platform_.map.find_block(pos) || archive_.has_nodes(pos);
}

/// The whole chunk is in the map before its handlers run, so they can load other blocks without meeting it again.
void BlockSupply::generate_chunk_at(BlockPos pos) {
  GeneratedChunk chunk = platform_.mapgen.generate(platform_.mapgen.chunk_containing(pos.origin()));
  ++generated_chunks_;
  platform_.lighting.settle();

  std::vector<BlockPos> inserted;
  for (MapBlock& block : take_new_blocks(chunk)) {
    // Taken before the block is moved into the map.
    const BlockPos block_pos = block.pos;
    unload_after(platform_.map.loaded_blocks().insert(std::move(block)), spare_block_stay);
    platform_.liquids.block_loaded(block_pos);
    inserted.push_back(block_pos);
  }

  // When every block is new, light is joined over the chunk as a whole. Otherwise it is joined
  // only for those that have just come in, as the rest were already there, are still in the
  // archive or lie outside the world.
  if (inserted.size() == chunk.blocks.size()) {
    platform_.lighting.join_blocks(chunk.area);
  } else {
    for (const BlockPos block : inserted) platform_.lighting.join_blocks(block.area());
  }
  for (const NodePos liquid : chunk.unsettled_liquids) platform_.liquids.node_changed(liquid);
  platform_.mapgen.announce(chunk.area, chunk.output);
}

/// The store is asked about all the blocks at once, since a read of each would take and let go of its locks.
std::vector<MapBlock> BlockSupply::take_new_blocks(GeneratedChunk& chunk) const {
  std::vector<BlockPos> unloaded;
  std::vector<std::size_t> places;
  std::size_t place = 0;
  for_each_block(chunk.area, [&](BlockPos block) {
    if (touches(block, world_area) && !platform_.map.find_block(block)) {
      unloaded.push_back(block);
      places.push_back(place);
    }
    // Counts the blocks passed over too, since `chunk.blocks` holds one for each position. If the
    // first of three is already loaded, the places are 1 and 2.
    ++place;
  });

  const std::vector<bool> stored = archive_.have_nodes(unloaded);
  // Made at their final count: a list that grows would copy its blocks, which cannot be copied.
  std::vector<MapBlock> blocks(static_cast<std::size_t>(std::ranges::count(stored, false)));
  auto block = blocks.begin();
  for (std::size_t index = 0; index < unloaded.size(); ++index) {
    if (stored[index]) continue;
    *block = MapBlock{
        .pos = unloaded[index],
        .cells = std::move(chunk.blocks[places[index]]),
        .once_only_actions_passed = platform_.node_actions.once_only_action_count(),
        .is_new = true,
    };
    block++->mark_nodes();
  }
  // A block that was never generated may still have stored contents, because
  // `edit_stored_entities` puts entities there without generating it. They are joined with the new
  // nodes here.
  archive_.read_contents(blocks);
  return blocks;
}

// The changes are written at once, but the block stays in memory for a while, so that coming back
// to it soon needs no reading.
void BlockSupply::retire(MapBlock& block) {
  platform_.lighting.settle();
  archive_.write_changes(block);
  unload_after(block, used_block_stay);
}

// Adds an entry without looking for an older one, so a block may be queued more than once.
// `unload_idle` copes with entries that are out of date.
void BlockSupply::unload_after(MapBlock& block, double stay) {
  block.needed_until = std::max(block.needed_until, platform_.clock.game_seconds() + stay);
  departures_.push(block.needed_until, block.pos);
}

void BlockSupply::unload_idle() {
  // Blocks that `erase` took out of the map are kept until here, so a reference to one of them
  // holds for the rest of that step.
  erased_.clear();
  platform_.lighting.settle();
  const double now = platform_.clock.game_seconds();
  for (int unloaded = 0; unloaded < max_unloads_per_step && !departures_.empty() && departures_.top().first <= now;) {
    const BlockPos pos = departures_.top().second;
    departures_.pop();
    MapBlock* block = platform_.map.find_block(pos);
    // The entry is simply dropped. An active block gets a new one when `retire` is called for it.
    if (!block || block->is_active) continue;

    // Entities that have just come in are stored by their own step, with the map around them still there.
    if (platform_.objects.count_in_block(pos) > 0) {
      unload_after(*block, spare_block_stay);
    } else if (block->needed_until > now) {
      // The stay was extended after this entry was made. The new time lies after now, so the loop
      // does not meet it again in this step.
      departures_.push(block->needed_until, pos);
    } else {
      archive_.write_changes(*block);
      platform_.map.loaded_blocks().remove(pos);
      ++unloaded;
    }
  }
}

void BlockSupply::erase(const NodeArea& area) {
  platform_.lighting.settle();
  for (const BlockPos pos : archive_.positions()) {
    if (touches(pos, area)) archive_.erase(pos);
  }

  // Gathered first and reported after the loop, so that players' forms are dealt with only when
  // all the blocks are gone.
  std::vector<NodePos> lost_forms;
  LoadedBlocks& loaded = platform_.map.loaded_blocks();
  for (const BlockPos pos : loaded.positions()) {
    if (!touches(pos, area)) continue;
    const MapBlock& block = *erased_.emplace_back(loaded.remove(pos));
    for (const auto& [index, data] : block.metadata) {
      if (data.fields.meta_has(node_form)) lost_forms.push_back(block.position_of(index));
    }
  }
  for (const NodePos pos : lost_forms) platform_.players.node_form_changed(pos);
}

/// A crowded block keeps all its entities: any of them may be somebody's items.
void BlockSupply::store_entity(StoredEntity entity) {
  const BlockPos pos = BlockPos::of(nearest_node(entity.position));
  edit_stored_entities(pos, [&](std::vector<StoredEntity>& entities) {
    // Tests for equality, so the warning comes as the limit is passed and not for each entity
    // after it: with a limit of 64 the 65th is reported and the 66th is not.
    if (std::ssize(entities) == crowd_limit_) {
      platform_.log.warning("More than {} objects are stored in the map block at {}", crowd_limit_,
                            format_position(pos.origin()));
    }
    entities.push_back(std::move(entity));
  });
}

void BlockSupply::clear_stored_entities(bool everywhere) {
  const auto clear = [](std::vector<StoredEntity>& entities) { entities.clear(); };
  for (const BlockPos pos : platform_.map.loaded_blocks().positions()) edit_stored_entities(pos, clear);
  if (!everywhere) return;
  // Loaded blocks may come up again here, but their lists are already empty, so nothing more is
  // marked.
  for (const BlockPos pos : archive_.positions()) edit_stored_entities(pos, clear);
}

/// Adds or removes entities without loading the block, let alone generating it.
void BlockSupply::edit_stored_entities(BlockPos pos, const std::function<void(std::vector<StoredEntity>&)>& edit) {
  const auto edit_block = [&](MapBlock& block) {
    const std::size_t count_before = block.stored_entities.size();
    edit(block.stored_entities);
    // A change is known by the number of entities alone, so an edit has to add or remove some to
    // be stored.
    if (block.stored_entities.size() != count_before) block.changes.mark_contents();
  };

  if (MapBlock* loaded = platform_.map.find_block(pos)) {
    edit_block(*loaded);
    return;
  }
  // Holds just the position and the stored contents. Its cells are not read, and nothing here
  // marks them as changed.
  MapBlock unloaded{.pos = pos};
  archive_.read_contents(unloaded);
  edit_block(unloaded);
  archive_.write_changes(unloaded);
}

/// Light settles first, so that every block it changes is stored with the others. The blocks lie scattered in
/// memory, so each is asked for a few blocks ahead.
void BlockSupply::save(FunctionRef<void()> beside) {
  constexpr std::size_t blocks_ahead = 8;
  platform_.lighting.settle();
  LoadedBlocks& loaded = platform_.map.loaded_blocks();
  const ChangedBlockList listed = loaded.take_changed();
  std::vector<MapBlock*> changed;
  changed.reserve(listed.size());
  for (const ChangedBlock entry : listed) {
    // An entry without a pointer is looked up by its position, and passed over if no such block is
    // loaded any more.
    if (MapBlock* block = entry.block ? entry.block : loaded.find(entry.pos)) changed.push_back(block);
  }
  for (std::size_t index = 0, count = changed.size(); index < count; ++index) {
    if (index + blocks_ahead < count) prefetch_memory(changed[index + blocks_ahead], sizeof(MapBlock));

    changed[index]->changes.leave_list();
    archive_.write_changes_later(*changed[index]);
  }
  const auto take_share = [this](std::size_t share, StaticDataRoom& room,
                                 FunctionRef<void(const StoredEntityView&)> take) {
    return platform_.objects.snapshot_entities(share, room, take);
  };
  archive_.finish_later_writes({platform_.objects.entity_share_count(), take_share}, beside);
}

}  // namespace terravox
