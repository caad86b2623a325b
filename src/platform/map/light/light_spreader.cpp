#include "platform/map/light/light_spreader.hpp"

#include <utility>

#include "platform/map/light/light_regions.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

enum class Side { above, below, beside };

/// The block is null when the neighbour is not loaded.
template <int x, int y, int z>
inline CellCursor step_from(CellCursor cursor, const Map& map) {
  constexpr int stride = cell_index({x * x, y * y, z * z});
  constexpr int axis_bits = stride * (block_edge - 1);
  constexpr bool is_forward = x + y + z > 0;

  const bool is_at_border = (cursor.index & axis_bits) == (is_forward ? axis_bits : 0);
  if (!is_at_border) [[likely]]
    return {cursor.block, cursor.index + (is_forward ? stride : -stride)};
  return {map.find_block(cursor.block->pos.offset_by({x, y, z})), cursor.index ^ axis_bits};
}

/// Written out and inlined, so that each direction compiles to a few instructions.
[[gnu::always_inline]] inline void for_each_loaded_neighbor(CellCursor cursor, const Map& map, auto visit) {
  if (const CellCursor next = step_from<0, -1, 0>(cursor, map); next.block) visit(next, Side::below);
  if (const CellCursor next = step_from<0, 1, 0>(cursor, map); next.block) visit(next, Side::above);
  if (const CellCursor next = step_from<-1, 0, 0>(cursor, map); next.block) visit(next, Side::beside);
  if (const CellCursor next = step_from<1, 0, 0>(cursor, map); next.block) visit(next, Side::beside);
  if (const CellCursor next = step_from<0, 0, -1>(cursor, map); next.block) visit(next, Side::beside);
  if (const CellCursor next = step_from<0, 0, 1>(cursor, map); next.block) visit(next, Side::beside);
}

void store_light(CellCursor cursor, LightByte light) {
  cursor.block->cells.set_light(cursor.index, static_cast<std::uint8_t>(light.bits));
  cursor.block->changes.mark_nodes();
}

}  // namespace

void LightSpreader::node_replaced(CellCursor cursor, LightByte old_light) {
  const NodeTraits& traits = traits_of(cursor.cell());
  change_light(cursor, old_light, conducts_light(traits) ? survey(cursor).light : own_glow(traits));
}

void LightSpreader::reconsider(CellCursor cursor) {
  const LightByte light{cursor.cell().param1};
  const Surroundings around = survey(cursor);
  const LightByte due = around.is_fully_loaded ? around.light : brightest(around.light, light.without_sunlight());
  if (due != light) change_light(cursor, light, due);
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
  for (const Entry& entry : queue) region_blocks_.push_back(cursor_of(entry).block->pos);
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

LightSpreader::Surroundings LightSpreader::survey(CellCursor cursor) const {
  const NodeTraits& traits = traits_of(cursor.cell());
  LightByte light = own_glow(traits);
  std::size_t loaded_count = 0;
  bool is_above_loaded = false;
  for_each_loaded_neighbor(cursor, map_, [&](CellCursor neighbor, Side side) {
    const NodeCell cell = neighbor.cell();
    light = brightest(light, light_received(shining_light(cell, traits_of(cell)), side == Side::above, traits));
    is_above_loaded |= side == Side::above;
    ++loaded_count;
  });

  const bool keeps_sunlight = !is_above_loaded && traits.passes_sunlight && LightByte{cursor.cell().param1}.is_sunlit();
  return {keeps_sunlight ? light.with_sunlight() : light, loaded_count == face_offsets.size()};
}

/// In a bank that gets darker, `due` may be the cell's own old light coming back, so that bank starts from its glow.
void LightSpreader::change_light(CellCursor cursor, LightByte old_light, LightByte due) {
  const NodeTraits& traits = traits_of(cursor.cell());
  const unsigned lost_banks = old_light.banks_above(due);
  const LightByte light = brightest(due.without(lost_banks), own_glow(traits));

  store_light(cursor, conducts_light(traits) ? light : LightByte{});
  if (lost_banks != 0) darkenings_.push_back({cursor, old_light.only(lost_banks)});
  if (!light.is_dark()) shining_.push_back(cursor);
}

void LightSpreader::darken_neighbors(Darkening darkening) {
  const LightByte lost = darkening.lost;
  const unsigned lost_banks = lost.banks_above({});
  const auto darken = [&](CellCursor neighbor, Side side) __attribute__((always_inline)) {
    const NodeCell cell = neighbor.cell();
    const NodeTraits& traits = traits_of(cell);
    const LightByte light = shining_light(cell, traits);
    // Nothing to take where the lost banks are dark already, which most neighbours of a darkened node are.
    if (traits.light_emission == 0 && light.only(lost_banks).is_dark()) return;

    const bool is_in_shadow = side == Side::below && lost.is_sunlit();
    const unsigned dependent_banks = lost.banks_above(light) | (is_in_shadow ? LightByte::day_bank : 0);
    const LightByte kept = brightest(light.without(dependent_banks), own_glow(traits));
    if (kept != light) {
      store_light(neighbor, kept);
      darkenings_.push_back({neighbor, light.only(light.banks_above(kept))});
    }
    if (!kept.only(lost_banks).is_dark()) shining_.push_back(neighbor);
  };
  for_each_loaded_neighbor(darkening.cursor, map_, darken);
}

void LightSpreader::brighten_neighbors(CellCursor cursor) {
  const LightByte source = shining_light(cursor.cell(), traits_of(cursor.cell()));
  if (source.dimmed().is_dark()) return;

  const auto brighten = [&](CellCursor neighbor, Side side) __attribute__((always_inline)) {
    const NodeCell cell = neighbor.cell();
    const NodeTraits& traits = traits_of(cell);
    const LightByte light = brightest({cell.param1}, light_received(source, side == Side::below, traits));
    if (light.bits == cell.param1 || !conducts_light(traits)) return;

    store_light(neighbor, light);
    shining_.push_back(neighbor);
  };
  for_each_loaded_neighbor(cursor, map_, brighten);
}

}  // namespace terravox
