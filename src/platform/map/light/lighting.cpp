#include "platform/map/light/lighting.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/items/item_table.hpp"
#include "platform/map/blocks/block_loader.hpp"
#include "platform/map/light/light_spreader.hpp"
#include "platform/map/map.hpp"
#include "support/text/numbers.hpp"
#include "support/threads/work_crew.hpp"

namespace terravox {
namespace {

constexpr NodePos upward{0, 1, 0};

/// The walks of light wait on the memory more than on the processor, so beyond eight threads they gain little.
constexpr int max_light_helpers = 7;

/// All of them are in memory at once.
constexpr std::int64_t max_recomputed_blocks = 32 * 32 * 32;

/// The share of daylight, which rises through dawn and falls in the same way through dusk.
double daylight_share(double day_fraction) {
  constexpr double night_share = 0.15;
  constexpr double dawn_start = 4.5 / 24;
  constexpr double dawn_end = 6.0 / 24;

  const double from_midnight = std::abs(day_fraction - std::round(day_fraction));
  if (from_midnight >= dawn_end) return 1;
  return std::lerp(night_share, 1.0, std::max(0.0, (from_midnight - dawn_start) / (dawn_end - dawn_start)));
}

bool treat_light_alike(const NodeTraits& a, const NodeTraits& b) {
  return conducts_light(a) == conducts_light(b) && a.passes_sunlight == b.passes_sunlight &&
         a.light_emission == b.light_emission;
}

/// False when the cell could get more light from across the border, or has some that may once have come from there.
bool agrees_across_border(NodeCell cell, NodeCell across, bool across_is_above, std::span<const NodeTraits> traits) {
  if (!conducts_light(traits[cell.content])) return true;

  const LightByte light{cell.param1};
  const LightByte received =
      light_received(shining_light(across, traits[across.content]), across_is_above, traits[cell.content]);
  return light == (light.is_sunlit() && !across_is_above ? received.with_sunlight() : received);
}

/// Has the spreader look at those cells on one face of the block that disagree with the block across it.
void check_face(MapBlock& block, const MapBlock& across, NodePos direction, std::span<const NodeTraits> traits,
                LightSpreader& spreader) {
  const bool across_is_above = direction == upward;
  if (block.cells.is_uniform()) {
    const NodeCell fill = block.cells.at(0);
    if (!conducts_light(traits[fill.content])) return;
    if (across.cells.is_uniform() && agrees_across_border(fill, across.cells.at(0), across_is_above, traits)) return;
  }

  const NodeArea own_cells = BlockPos{}.area();
  const NodePos shift = direction * (block_edge - 1);
  own_cells.clipped_to({own_cells.min + shift, own_cells.max + shift}).for_each([&](NodePos offset) {
    const CellCursor cursor{&block, cell_index(offset)};
    const NodeCell opposite = across.cells.at(cell_index(offset + direction));
    if (!agrees_across_border(cursor.cell(), opposite, across_is_above, traits)) spreader.reconsider(cursor);
  });
}

/// Lights the block as if it stood alone under the block above, or under its own top layer when there is none.
void light_block_alone(MapBlock& block, const MapBlock* above, std::span<const NodeTraits> traits) {
  std::array<std::uint8_t, block_edge * block_edge> sunlit_columns{};
  for (int column = 0; column < std::ssize(sunlit_columns); ++column) {
    const NodePos foot{column % block_edge, 0, column / block_edge};
    const NodeCell cell = above ? above->cells.at(cell_index(foot)) : block.cells.at(cell_index(foot.below()));
    sunlit_columns[column] = shining_light(cell, traits[cell.content]).is_sunlit();
  }

  CellArray cells(nodes_per_block);
  for (int index = 0; index < nodes_per_block; ++index) cells[index] = block.cells.at(index);
  light_generated_area(block.pos.area(), cells, traits, sunlit_columns);
  block.cells = BlockCells(std::move(cells));
  block.mark_nodes();
}

bool is_too_large_to_recompute(const NodeArea& area) {
  const BlockPos low = BlockPos::of(area.min);
  const BlockPos high = BlockPos::of(area.max);
  return (high.x - low.x + 1.0) * (high.y - low.y + 1.0) * (high.z - low.z + 1.0) > max_recomputed_blocks;
}

}  // namespace

int blended_light_level(Node node, double day_fraction) {
  const NodeTraits& traits = node.traits();
  const LightByte light = brightest({traits.stores_light ? node.param1 : 0U}, own_glow(traits));
  const int night = static_cast<int>(light.night());
  const int added_by_day = std::max(0, static_cast<int>(light.day()) - night);
  return night + truncate_to_int(added_by_day * daylight_share(day_fraction));
}

Lighting::Lighting(Platform& platform)
    : platform_(platform),
      spreader_(std::make_unique<LightSpreader>(platform.map, WorkCrew::spare_cores(max_light_helpers))) {}

Lighting::~Lighting() = default;

void Lighting::node_changed(NodePos pos, NodeCell old_cell) {
  MapBlock* block = platform_.map.find_block(BlockPos::of(pos));
  if (!block) return;

  const auto traits = platform_.item_table.node_traits();
  const NodeTraits& new_traits = traits[block->cells.at(cell_index(pos)).content];
  if (treat_light_alike(traits[old_cell.content], new_traits)) return;

  // A node that light does not enter holds no light at once, so that reading it needs no settling.
  if (!conducts_light(new_traits)) block->cells.set_light(cell_index(pos), 0);
  unsettled_.push_back({pos, old_cell});
  if (open_batches_ == 0) relight_changes();
}

/// Darkening all that the changes took away before any light flows in again gives the light that changing the nodes
/// one at a time would, with far less work where their light overlaps.
void Lighting::relight_changes() {
  const auto traits = platform_.item_table.node_traits();
  spreader_->begin(platform_.item_table);
  for (const auto& [pos, old_cell] : std::exchange(unsettled_, {})) {
    // Nothing unloads a block while its changes wait.
    const CellCursor cursor{platform_.map.find_block(BlockPos::of(pos)), cell_index(pos)};
    // Where many nodes were written at once, the light of an earlier one may have reached this cell already.
    const LightByte old_light = brightest(shining_light(old_cell, traits[old_cell.content]), {cursor.cell().param1});
    spreader_->node_replaced(cursor, old_light);
  }
  spreader_->settle();
}

void Lighting::join_blocks(const NodeArea& area) {
  settle();
  const auto traits = platform_.item_table.node_traits();
  spreader_->begin(platform_.item_table);
  for_each_block(area, [&](BlockPos pos) {
    MapBlock* block = platform_.map.find_block(pos);
    if (!block) return;

    for (const NodePos direction : face_offsets) {
      MapBlock* neighbor = platform_.map.find_block(pos.offset_by(direction));
      if (!neighbor) continue;

      check_face(*block, *neighbor, direction, traits, *spreader_);
      const bool gets_its_own_turn = !neighbor->pos.area().clipped_to(area).is_empty();
      if (!gets_its_own_turn) check_face(*neighbor, *block, -direction, traits, *spreader_);
    }
  });
  spreader_->settle();
}

bool Lighting::recompute_area_light(const NodeArea& area) {
  if (is_too_large_to_recompute(area)) return false;
  settle();

  std::vector<MapBlock*> blocks;
  bool is_complete = true;
  for_each_block(area, [&](BlockPos pos) {
    MapBlock* block = platform_.blocks.load_block(pos);
    is_complete &= block != nullptr;
    if (!block) return;
    blocks.push_back(block);
    // It says where the sun comes in.
    platform_.blocks.load_block(pos.offset_by(upward));
  });

  std::ranges::stable_sort(blocks, std::greater{}, [](const MapBlock* block) { return block->pos.y; });
  for (MapBlock* block : blocks) {
    light_block_alone(*block, platform_.map.find_block(block->pos.offset_by(upward)),
                      platform_.item_table.node_traits());
  }
  join_blocks(area);
  return is_complete;
}

}  // namespace terravox
