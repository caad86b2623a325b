#include "platform/map/light/light_spreader.hpp"

#include <utility>

#include "platform/map/light/light_regions.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

/// The sides of a cell, numbered in the order in which the walks take its neighbours.
constexpr int below = 0;
constexpr int above = 1;
constexpr int beside = 2;

/// Written out and inlined, so that each direction compiles to a few instructions.
[[gnu::always_inline]] inline void for_each_loaded_neighbor(ReachedCell place, ReachedBlocks& blocks, auto visit) {
  if (const ReachedCell next = blocks.step<0, -1, 0>(place); next.is_loaded()) visit(next, below);
  if (const ReachedCell next = blocks.step<0, 1, 0>(place); next.is_loaded()) visit(next, above);
  if (const ReachedCell next = blocks.step<-1, 0, 0>(place); next.is_loaded()) visit(next, beside);
  if (const ReachedCell next = blocks.step<1, 0, 0>(place); next.is_loaded()) visit(next, beside);
  if (const ReachedCell next = blocks.step<0, 0, -1>(place); next.is_loaded()) visit(next, beside);
  if (const ReachedCell next = blocks.step<0, 0, 1>(place); next.is_loaded()) visit(next, beside);
}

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
  for_each_loaded_neighbor(place, blocks_, [&](ReachedCell neighbor, int side) {
    const LightByte shining = shining_light(blocks_.light(neighbor), blocks_.kind(neighbor));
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
  const auto darken = [&](ReachedCell neighbor, int side) __attribute__((always_inline)) {
    const LightKind kind = blocks_.kind(neighbor);
    const LightByte light = shining_light(blocks_.light(neighbor), kind);
    // Nothing to take where the lost banks are dark already, which most neighbours of a darkened node are.
    if (!kind.glows() && light.only(lost_banks).is_dark()) return;

    const bool is_in_shadow = side == below && lost.is_sunlit();
    const unsigned dependent_banks = lost.banks_above(light) | (is_in_shadow ? LightByte::day_bank : 0);
    const LightByte kept = brightest(light.without(dependent_banks), kind.glow());
    if (kept != light) {
      blocks_.store_light(neighbor, kept);
      darkenings_.push_back({neighbor, light.only(light.banks_above(kept))});
      blocks_.prefetch_around(neighbor);
    }
    if (!kept.only(lost_banks).is_dark()) shining_.push_back(neighbor);
  };
  for_each_loaded_neighbor(darkening.place, blocks_, darken);
}

void LightSpreader::brighten_neighbors(ReachedCell place) {
  const LightByte source = shining_light(blocks_.light(place), blocks_.kind(place));
  if (source.dimmed().is_dark()) return;

  const auto brighten = [&](ReachedCell neighbor, int side) __attribute__((always_inline)) {
    const LightKind kind = blocks_.kind(neighbor);
    const LightByte stored = blocks_.light(neighbor);
    const LightByte light = brightest(stored, light_received(source, side == below, kind));
    if (light == stored || !kind.conducts()) return;

    blocks_.store_light(neighbor, light);
    shining_.push_back(neighbor);
    blocks_.prefetch_around(neighbor);
  };
  for_each_loaded_neighbor(place, blocks_, brighten);
}

}  // namespace terravox
