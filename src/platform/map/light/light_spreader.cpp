#include "platform/map/light/light_spreader.hpp"

#include <utility>

#include "platform/map/light/light_regions.hpp"
#include "platform/map/map.hpp"
#include "support/threads/work_crew.hpp"

namespace terravox {
namespace {

constexpr NeighborSide below = NeighborSide::below;
constexpr NeighborSide above = NeighborSide::above;

}  // namespace

LightSpreader::LightSpreader(const Map& map, int helper_count) : blocks_(map) {
  if (helper_count == 0) return;
  crew_ = std::make_unique<WorkCrew>(helper_count);
  for (int worker = 0; worker < crew_->worker_count(); ++worker) {
    walkers_.push_back(std::make_unique<LightSpreader>(map, 0));
  }
}

LightSpreader::~LightSpreader() = default;

void LightSpreader::begin(const ItemTable& items) {
  items_ = &items;
  blocks_.begin(items);
  for (const auto& walker : walkers_) walker->items_ = &items;
}

LightSpreader::HandedDarkening LightSpreader::hand_over(const Darkening& darkening) const {
  return {blocks_.cursor(darkening.place), darkening.lost};
}

LightSpreader::Darkening LightSpreader::take_in(const HandedDarkening& darkening) {
  return {blocks_.enter(darkening.cursor), darkening.lost};
}

void LightSpreader::node_replaced(CellCursor cursor, LightByte old_light) {
  const ReachedCell place = blocks_.enter(cursor);
  const LightKind kind = blocks_.kind(place);
  change_light(place, old_light, kind.conducts() ? survey(place).light : kind.glow());
}

void LightSpreader::reconsider(CellCursor cursor) {
  const ReachedCell place = blocks_.enter(cursor);
  const LightByte light = blocks_.light(place);
  const Surroundings around = survey(place);
  const LightByte due = around.is_fully_loaded ? around.light : brightest(around.light, light.without_sunlight());
  if (due != light) change_light(place, light, due);
}

/// All darkening ends before any light flows in again, as if all regions were walked as one, since the darkening of
/// one region reads nothing that another's writes. Brightening comes to the same light in any order.
void LightSpreader::settle() {
  walk_by_region(&LightSpreader::darkenings_, held_darkenings_, &LightSpreader::darken_neighbors);
  if (handed_shining_.empty()) {
    walk_by_region(&LightSpreader::shining_, held_shining_, &LightSpreader::brighten_neighbors);
  } else {
    walk_handed_shining();
  }
}

/// After darkenings walked side by side, the cells that shine are known by their blocks.
void LightSpreader::walk_handed_shining() {
  std::vector<CellCursor> handed;
  handed.swap(handed_shining_);
  region_blocks_.clear();
  for (const CellCursor cursor : handed) region_blocks_.push_back(cursor.block->pos);
  const LightRegions regions(region_blocks_);
  if (regions.region_count() > 1) {
    walk_side_by_side(&LightSpreader::shining_, std::span<const CellCursor>(handed), regions,
                      &LightSpreader::brighten_neighbors);
  } else {
    for (const CellCursor cursor : handed) shining_.push_back(blocks_.enter(cursor));
    for (std::size_t next = 0; next < shining_.size(); ++next) brighten_neighbors(shining_[next]);
    shining_.clear();
  }
  // Brightening leaves nothing to hand on, so the buffer goes back with its room for the next round.
  handed.clear();
  handed.swap(handed_shining_);
}

/// The queue grows while it is walked; what a region's walk adds stays in that region.
template <typename Entry>
void LightSpreader::walk_by_region(std::vector<Entry> LightSpreader::*queue, std::vector<Entry>& held,
                                   void (LightSpreader::*walk)(Entry)) {
  std::vector<Entry>& entries = this->*queue;
  const auto walk_queue = [&] {
    for (std::size_t next = 0; next < entries.size(); ++next) (this->*walk)(entries[next]);
    entries.clear();
  };
  if (entries.size() <= 1) return walk_queue();

  region_blocks_.clear();
  for (const Entry& entry : entries) region_blocks_.push_back(blocks_.block_pos(place_of(entry)));
  const LightRegions regions(region_blocks_);
  if (regions.region_count() == 1) return walk_queue();
  if (crew_) return hand_to_walkers(queue, regions, walk);

  // Copied rather than swapped, so that each buffer keeps its room for the next round.
  held.assign(entries.begin(), entries.end());
  entries.clear();
  for (int region = 0; region < regions.region_count(); ++region) {
    for (const int entry : regions.entries_of(region)) entries.push_back(held[entry]);
    walk_queue();
  }
  held.clear();
}

/// The walkers number the blocks anew, so every entry passes to them by its block, and so do the cells that shine
/// already, which wait meanwhile.
template <typename Entry>
void LightSpreader::hand_to_walkers(std::vector<Entry> LightSpreader::*queue, const LightRegions& regions,
                                    void (LightSpreader::*walk)(Entry)) {
  using Handed = decltype(hand_over(std::declval<Entry>()));
  std::vector<Handed> handed;
  handed.reserve((this->*queue).size());
  for (const Entry& entry : this->*queue) handed.push_back(hand_over(entry));
  (this->*queue).clear();
  for (const ReachedCell place : shining_) handed_shining_.push_back(hand_over(place));
  shining_.clear();
  walk_side_by_side(queue, std::span<const Handed>(handed), regions, walk);
}

/// The cells that shine after the walks come back by their blocks too, in the order of the regions. This spreader
/// forgets its own numbers of the blocks, whose cells may have moved.
template <typename Entry, typename Handed>
void LightSpreader::walk_side_by_side(std::vector<Entry> LightSpreader::*queue, std::span<const Handed> handed,
                                      const LightRegions& regions, void (LightSpreader::*walk)(Entry)) {
  std::vector<Handed> by_region;
  by_region.reserve(handed.size());
  std::vector<std::size_t> region_starts{0};
  for (int region = 0; region < regions.region_count(); ++region) {
    for (const int entry : regions.entries_of(region)) by_region.push_back(handed[entry]);
    region_starts.push_back(by_region.size());
  }

  outcomes_.resize(regions.region_count());
  crew_->run(regions.region_count(), [&](int region, int worker) {
    const auto start = by_region.begin() + static_cast<std::ptrdiff_t>(region_starts[region]);
    const auto end = by_region.begin() + static_cast<std::ptrdiff_t>(region_starts[region + 1]);
    walkers_[worker]->walk_handed_region(queue, std::span<const Handed>(start, end), walk, outcomes_[region]);
  });

  blocks_.begin(*items_);
  for (RegionOutcome& outcome : std::span(outcomes_).first(regions.region_count())) {
    for (MapBlock* block : outcome.changed_blocks) block->mark_nodes();
    handed_shining_.insert(handed_shining_.end(), outcome.shining.begin(), outcome.shining.end());
    outcome.changed_blocks.clear();
    outcome.shining.clear();
  }
}

template <typename Entry, typename Handed>
void LightSpreader::walk_handed_region(std::vector<Entry> LightSpreader::*queue, std::span<const Handed> entries,
                                       void (LightSpreader::*walk)(Entry), RegionOutcome& outcome) {
  blocks_.begin(*items_, &outcome.changed_blocks);
  std::vector<Entry>& walked = this->*queue;
  for (const Handed& entry : entries) walked.push_back(take_in(entry));
  for (std::size_t next = 0; next < walked.size(); ++next) (this->*walk)(walked[next]);
  walked.clear();
  for (const ReachedCell place : shining_) outcome.shining.push_back(hand_over(place));
  shining_.clear();
  blocks_.begin(*items_);
}

LightSpreader::Surroundings LightSpreader::survey(ReachedCell place) {
  const LightKind kind = blocks_.kind(place);
  LightByte light = kind.glow();
  std::size_t loaded_count = 0;
  bool is_above_loaded = false;
  blocks_.for_each_neighbor(
      place, [&](ReachedCell, NodeCell cell, NeighborSide side) __attribute__((always_inline)) {
        const LightByte shining = shining_light(LightByte{cell.param1}, blocks_.kind_of(cell));
        light = brightest(light, light_received(shining, side == above, kind));
        is_above_loaded |= side == above;
        ++loaded_count;
      });

  const bool keeps_sunlight = !is_above_loaded && kind.passes_sunlight() && blocks_.light(place).is_sunlit();
  return {keeps_sunlight ? light.with_sunlight() : light, loaded_count == face_offsets.size()};
}

/// In a bank that gets darker, `due` may be the cell's own old light coming back, so that bank starts from its glow.
void LightSpreader::change_light(ReachedCell place, LightByte old_light, LightByte due) {
  const LightKind kind = blocks_.kind(place);
  const unsigned lost_banks = old_light.banks_above(due);
  const LightByte light = brightest(due.without(lost_banks), kind.glow());

  blocks_.store_light(place, kind.conducts() ? light : LightByte{});
  if (lost_banks != 0) darkenings_.push_back({place, old_light.only(lost_banks)});
  if (!light.is_dark()) shining_.push_back(place);
}

void LightSpreader::darken_neighbors(Darkening darkening) {
  const LightByte lost = darkening.lost;
  const unsigned lost_banks = lost.banks_above({});
  // The node below loses its daylight with the sunlight above it, whatever its level.
  const unsigned shadow_banks = lost.is_sunlit() ? LightByte::day_bank : 0;
  blocks_.for_each_neighbor(
      darkening.place, [&](ReachedCell neighbor, NodeCell cell, NeighborSide side) __attribute__((always_inline)) {
        const LightKind kind = blocks_.kind_of(cell);
        const LightByte light = shining_light(LightByte{cell.param1}, kind);
        // Nothing to take where the lost banks are dark already, which most neighbours of a darkened node are.
        if (!kind.glows() && light.only(lost_banks).is_dark()) return;

        const unsigned dependent_banks = lost.banks_above(light) | (side == below ? shadow_banks : 0);
        const LightByte kept = brightest(light.without(dependent_banks), kind.glow());
        // Only a node that light enters can lose any: the light of any other is its glow, which it keeps.
        if (kept != light) {
          blocks_.write_light(neighbor, kept);
          darkenings_.push_back({neighbor, light.only(light.banks_above(kept))});
          blocks_.prefetch_around(neighbor);
        }
        if (!kept.only(lost_banks).is_dark()) shining_.push_back(neighbor);
      });
}

void LightSpreader::brighten_neighbors(ReachedCell place) {
  const NodeCell cell = blocks_.cell(place);
  const LightByte source = shining_light(LightByte{cell.param1}, blocks_.kind_of(cell));
  const LightByte dimmed = source.dimmed();
  if (dimmed.is_dark()) return;
  // Sunlight goes on straight down without loss into a node that passes it.
  const LightByte received_below = source.is_sunlit() ? dimmed.with_sunlight() : dimmed;

  blocks_.for_each_neighbor(
      place, [&](ReachedCell neighbor, NodeCell neighbor_cell, NeighborSide side) __attribute__((always_inline)) {
        // Most neighbours have as much light already, which their first byte tells before their kind is looked up.
        const LightByte stored{neighbor_cell.param1};
        LightByte light = brightest(stored, side == below ? received_below : dimmed);
        if (light == stored) return;
        const LightKind kind = blocks_.kind_of(neighbor_cell);
        if (!kind.conducts()) return;
        if (side == below && !kind.passes_sunlight()) {
          light = brightest(stored, dimmed);
          if (light == stored) return;
        }

        blocks_.write_light(neighbor, light);
        shining_.push_back(neighbor);
        blocks_.prefetch_around(neighbor);
      });
}

}  // namespace terravox
