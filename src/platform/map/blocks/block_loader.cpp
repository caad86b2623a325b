#include "platform/map/blocks/block_loader.hpp"

#include <algorithm>
#include <iterator>
#include <span>
#include <utility>

#include "platform/map/actions/node_actions.hpp"
#include "platform/map/actions/timer_queue.hpp"
#include "platform/map/blocks/awaited_chunks.hpp"
#include "platform/map/blocks/block_supply.hpp"
#include "platform/map/map.hpp"
#include "platform/mapgen/map_generator.hpp"
#include "platform/objects/objects.hpp"
#include "platform/players/players.hpp"
#include "platform/server/clock.hpp"
#include "platform/server/settings.hpp"
#include "support/prefetch.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

constexpr int default_active_range = 2;
constexpr int max_active_range = 16;
constexpr int max_requested_blocks_per_step = 64;

int active_range_of(const Settings& settings) {
  const double range = settings.setting_number("active_block_range").value_or(default_active_range);
  return std::clamp(truncate_to_int(range), 0, max_active_range);
}

/// The players' bodies lie scattered in memory, so each is asked for a few players before it is read.
std::vector<BlockPos> blocks_of_players(const Players& players) {
  const std::span<const PlayerHandle> online = players.online_player_view();
  std::vector<BlockPos> blocks;
  blocks.reserve(online.size());
  for (std::size_t index = 0; index < online.size(); ++index) {
    prefetch_objects_ahead(online, index);
    blocks.push_back(BlockPos::of(nearest_node(online[index].obj_position())));
  }
  std::ranges::sort(blocks);
  blocks.erase(std::unique(blocks.begin(), blocks.end()), blocks.end());
  return blocks;
}

std::vector<BlockPos> without(const std::vector<BlockPos>& sorted, const std::vector<BlockPos>& sorted_others) {
  std::vector<BlockPos> rest;
  std::ranges::set_difference(sorted, sorted_others, std::back_inserter(rest));
  return rest;
}

/// The blocks that an area touches, as an area in block coordinates.
NodeArea blocks_of(const NodeArea& area) {
  const BlockPos low = BlockPos::of(area.min);
  const BlockPos high = BlockPos::of(area.max);
  return {{low.x, low.y, low.z}, {high.x, high.y, high.z}};
}

BlockPos nth_block(const NodeArea& blocks, std::int64_t index) {
  const NodePos size = blocks.extent();
  return {blocks.min.x + static_cast<int>(index % size.x), blocks.min.y + static_cast<int>(index / size.x % size.y),
          blocks.min.z + static_cast<int>(index / size.x / size.y)};
}

}  // namespace

BlockLoader::BlockLoader(Platform& platform)
    : platform_(platform),
      active_range_(active_range_of(platform.settings)),
      supply_(std::make_unique<BlockSupply>(platform)),
      awaited_(std::make_unique<AwaitedChunks>(platform)) {}

BlockLoader::~BlockLoader() = default;

MapBlock* BlockLoader::load_block(BlockPos pos) {
  return supply_->load(pos, used_block_stay);
}

/// The position counts as a player's until the next step finds nobody there.
void BlockLoader::activate_around(Vec3 position) {
  const BlockPos center = BlockPos::of(nearest_node(position));
  const auto place = std::ranges::lower_bound(centers_, center);
  if (place == centers_.end() || *place != center) centers_.insert(place, center);
  for_each_block(center.surroundings(active_range_), [&](BlockPos pos) { load_block(pos); });
  activate_loaded(center.surroundings(active_range_));
}

bool BlockLoader::is_active(BlockPos pos) const {
  const MapBlock* block = platform_.map.find_block(pos);
  return block && block->is_active;
}

void BlockLoader::keep_block_loaded(NodePos pos) {
  if (kept_blocks_.insert(BlockPos::of(pos)).second) to_review_.push_back(BlockPos::of(pos));
}

void BlockLoader::release_block(NodePos pos) {
  if (kept_blocks_.erase(BlockPos::of(pos)) > 0) to_review_.push_back(BlockPos::of(pos));
}

void BlockLoader::prefetch_area(const NodeArea& area) {
  supply_->prefetch(area);
}

void BlockLoader::withdraw_prefetch(const NodeArea& area) {
  supply_->withdraw_prefetch(area);
}

void BlockLoader::load_or_generate_area(const NodeArea& area, std::function<void(BlockPos, int remaining)> report) {
  area_requests_.push_back({.blocks = blocks_of(NodeArea::between(area.min, area.max)), .report = std::move(report)});
}

bool BlockLoader::erase_area_blocks(const NodeArea& area) {
  const NodeArea doomed = NodeArea::between(area.min, area.max).clipped_to(world_area);
  if (doomed.is_empty()) return false;

  const NodeArea doomed_blocks = blocks_of(doomed);
  for (const BlockPos pos : platform_.map.loaded_blocks().positions()) {
    if (!doomed_blocks.contains({pos.x, pos.y, pos.z}) || !is_active(pos)) continue;
    deactivate(*platform_.map.find_block(pos));
    to_review_.push_back(pos);
  }
  platform_.objects.store_inactive_entities();
  supply_->erase(doomed);
  return true;
}

void BlockLoader::store_entity(StoredEntity entity) {
  supply_->store_entity(std::move(entity));
}

void BlockLoader::clear_stored_entities(bool everywhere) {
  supply_->clear_stored_entities(everywhere);
}

void BlockLoader::step() {
  follow_players();
  for (const BlockPos pos : std::exchange(to_review_, {})) review(pos);
  take_in_due_chunk();
  serve_area_requests();
  platform_.map.timers().fire_due();
  supply_->unload_idle();
  platform_.mapgen.finish_step();
}

void BlockLoader::save(FunctionRef<void()> beside) {
  supply_->save(beside);
}

void BlockLoader::deactivate_all() {
  centers_.clear();
  kept_blocks_.clear();
  platform_.map.loaded_blocks().for_each([&](MapBlock& block) {
    if (block.is_active) deactivate(block);
  });
  platform_.objects.store_inactive_entities();
}

int BlockLoader::loaded_block_count() const {
  return platform_.map.loaded_blocks().size();
}

void BlockLoader::follow_players() {
  const std::vector<BlockPos> old_centers = std::exchange(centers_, blocks_of_players(platform_.players));
  const std::vector<BlockPos> left = without(old_centers, centers_);
  const std::vector<BlockPos> entered = without(centers_, old_centers);

  for (const BlockPos center : left) leave(center);
  for (const BlockPos center : entered) approach(center);
}

/// Most of the area is still within some player's reach, which the centres tell without reading the blocks. The rest
/// is asked for from memory before it is read, since a large world keeps few of its blocks in the processor's cache.
void BlockLoader::leave(BlockPos center) {
  std::vector<BlockPos> out_of_reach;
  for_each_block(center.surroundings(active_range_), [&](BlockPos pos) {
    if (should_be_active(pos)) return;
    out_of_reach.push_back(pos);
    prefetch_memory(platform_.map.find_block(pos));
  });
  for (const BlockPos pos : out_of_reach) {
    if (is_active(pos)) deactivate(*platform_.map.find_block(pos));
  }
}

/// The blocks that a player could touch are generated at once. Land further off is ordered, and follows a little later.
/// A block that is active already needs nothing: its stay in memory is renewed when it goes idle.
void BlockLoader::approach(BlockPos center) {
  const NodeArea within_touch = center.surroundings(1);
  const NodeArea area = center.surroundings(active_range_).clipped_to(world_area);
  for_each_block(area, [&](BlockPos pos) { prefetch_memory(platform_.map.find_block(pos)); });
  for_each_block(area, [&](BlockPos pos) {
    if (is_active(pos)) return;
    if (within_touch.contains(pos.origin())) {
      load_block(pos);
    } else if (!supply_->load_stored(pos, used_block_stay) && !awaited_->holds(pos)) {
      awaited_->order_chunk_of(pos);
    }
  });
  activate_loaded(area);
}

/// It comes after the loading of the whole area, so that what wakes up in one block finds the others there.
void BlockLoader::activate_loaded(const NodeArea& area) {
  for_each_block(area, [&](BlockPos pos) { activate(pos); });
}

/// One a step. The chunk is kept even if its player has turned back, so that it is never made twice.
void BlockLoader::take_in_due_chunk() {
  const std::optional<BlockPos> ordered = awaited_->take_due();
  if (!ordered) return;

  supply_->load(*ordered, spare_block_stay);
  for_each_block(platform_.mapgen.chunk_containing(ordered->origin()), [&](BlockPos pos) { review(pos); });
}

/// The centres are sorted by x first, so only the players in one slice of the world are looked at.
bool BlockLoader::should_be_active(BlockPos pos) const {
  const auto is_near = [&](BlockPos center) {
    return std::max({std::abs(pos.x - center.x), std::abs(pos.y - center.y), std::abs(pos.z - center.z)}) <=
           active_range_;
  };
  const auto first = std::ranges::lower_bound(centers_, pos.x - active_range_, {}, &BlockPos::x);
  const auto last = std::ranges::upper_bound(centers_, pos.x + active_range_, {}, &BlockPos::x);
  return std::any_of(first, last, is_near) || kept_blocks_.contains(pos);
}

void BlockLoader::review(BlockPos pos) {
  if (should_be_active(pos)) {
    load_block(pos);
    activate(pos);
  } else if (is_active(pos)) {
    deactivate(*platform_.map.find_block(pos));
  }
}

void BlockLoader::activate(BlockPos pos) {
  MapBlock* block = platform_.map.find_block(pos);
  if (!block || block->is_active) return;

  const double now = platform_.clock.game_seconds();
  const double seconds_away = now - block->last_active_at.value_or(now);
  block->is_active = true;
  ++active_count_;
  platform_.map.timers().block_activated(*block);
  platform_.node_actions.block_activated(*block);

  activate_entities(*block);
  platform_.node_actions.run_load_actions(pos);
  platform_.map.timers().fire_due_in(pos);
  platform_.node_actions.catch_up(pos, seconds_away);
}

void BlockLoader::activate_entities(MapBlock& block) {
  if (block.stored_entities.empty()) return;

  block.changes.mark_contents();
  std::vector<StoredEntity> unknown = platform_.objects.activate_entities(std::exchange(block.stored_entities, {}));
  std::ranges::move(unknown, std::back_inserter(block.stored_entities));
}

/// Runs no handler. The block's entities follow in their own step.
void BlockLoader::deactivate(MapBlock& block) {
  block.is_active = false;
  --active_count_;
  block.last_active_at = platform_.clock.game_seconds();
  block.changes.mark_contents();
  platform_.node_actions.block_deactivated(block);
  supply_->retire(block);
}

/// A step generates at most one chunk for them.
void BlockLoader::serve_area_requests() {
  const int chunks_before = supply_->generated_chunk_count();
  for (int served = 0; served < max_requested_blocks_per_step && !area_requests_.empty(); ++served) {
    AreaRequest& request = area_requests_.front();
    const BlockPos pos = nth_block(request.blocks, request.next_index++);
    const std::int64_t remaining = request.blocks.volume() - request.next_index;
    supply_->load(pos, spare_block_stay);
    if (request.report) request.report(pos, truncate_to_int(static_cast<double>(remaining)));

    if (remaining == 0) area_requests_.pop_front();
    if (supply_->generated_chunk_count() != chunks_before) return;
  }
}

}  // namespace terravox
