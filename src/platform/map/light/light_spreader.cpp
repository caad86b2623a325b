#include "platform/map/light/light_spreader.hpp"

#include <utility>

#include "platform/map/light/light_regions.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

constexpr NeighborSide below = NeighborSide::below;
constexpr NeighborSide above = NeighborSide::above;

}  // namespace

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
  walk_by_region(darkenings_, held_darkenings_, &LightSpreader::darken_neighbors);
  walk_by_region(shining_, held_shining_, &LightSpreader::brighten_neighbors);
}

/// The queue grows while it is walked; what a region's walk adds stays in that region.
template <typename Entry>
void LightSpreader::walk_by_region(std::vector<Entry>& queue, std::vector<Entry>& held,
                                   void (LightSpreader::*walk)(Entry)) {
  const auto walk_queue = [&] {
    for (std::size_t next = 0; next < queue.size(); ++next) (this->*walk)(queue[next]);
    queue.clear();
  };
  if (queue.size() <= 1) return walk_queue();

  region_blocks_.clear();
  for (const Entry& entry : queue) region_blocks_.push_back(blocks_.block_pos(place_of(entry)));
  const LightRegions regions(region_blocks_);
  if (regions.region_count() == 1) return walk_queue();

  // Copied rather than swapped, so that each buffer keeps its room for the next round.
  held.assign(queue.begin(), queue.end());
  queue.clear();
  for (int region = 0; region < regions.region_count(); ++region) {
    for (const int entry : regions.entries_of(region)) queue.push_back(held[entry]);
    walk_queue();
  }
  held.clear();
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
