/*
 * Makes one chunk of the world from a generation plan. The landscape is surveyed as columns first,
 * which is enough to tell whether the chunk is plain sky and can skip the painting. Otherwise the
 * passes paint a canvas larger than the chunk, and what depends on the surroundings is read from
 * it before it is cropped. The cropped cells are lit, cut into blocks, and their memory is kept
 * for the thread's next canvas.
 */
#include "platform/mapgen/chunk_builder.hpp"

#include <algorithm>

#include "platform/map/light/lighting.hpp"
#include "platform/mapgen/generation_plan.hpp"
#include "platform/mapgen/terrain/flat_world.hpp"

namespace terravox {
namespace {

/// The chunk with every column from which a decoration could reach into it, and the neighbours of those.
NodeArea with_margin(const GenerationPlan& plan, const NodeArea& chunk) {
  // The widest reach of any biome counts, even of one that is absent here, so the plan needs at
  // least one entry. A reach of 3 grows the area by 5 along x and z. The single layer above and
  // below lets later passes look just past the chunk's edge.
  const int margin = std::ranges::max(plan.decoration_reach, {}, &Reach::sideways).sideways + 2;
  return chunk.grown_by({margin, 1, margin});
}

/// Stretches the area up and down to the ground nodes whose decorations could reach into it.
NodeArea with_reaching_ground(const GenerationPlan& plan, const NodeArea& area, const ColumnGrid& columns) {
  NodeArea stretched = area;
  area.for_each_column([&](int x, int z) {
    const Column& column = columns.at(x, z);
    const Reach reach = plan.decoration_reach[column.biome];
    // Compares with the original area, not the stretched one, so the order of the columns does not
    // matter. With the area's bottom at -1, ground at -20 and a reach of 25 up to 5 stretches it
    // down to -20, while a reach of 10 ends at -10 and is skipped.
    if (column.ground_y + reach.up < area.min.y || column.ground_y - reach.down > area.max.y) return;

    stretched.min.y = std::min(stretched.min.y, column.ground_y);
    stretched.max.y = std::max(stretched.max.y, column.ground_y + 1);
  });
  return stretched;
}

bool is_open_sky(const GenerationPlan& plan, const NodeArea& area, const ColumnGrid& columns) {
  // Starts at the sea's level, so that a chunk holding water never passes for sky.
  int highest_y = plan.sea.level;
  area.for_each_column([&](int x, int z) {
    const Column& column = columns.at(x, z);
    highest_y = std::max(highest_y, column.ground_y + plan.decoration_reach[column.biome].up);
  });
  return highest_y < area.min.y &&
         std::ranges::none_of(plan.ores, [&](const Ore& ore) { return ore.may_float_in(area); });
}

/// Where a cave has opened the ground, the height is that of its floor.
std::vector<int> measure_heights(const Canvas& canvas, const NodeArea& chunk) {
  std::vector<int> heights;
  chunk.for_each_column([&](int x, int z) {
    // Starts from the surveyed ground, and goes down no further than one below the chunk. Ground
    // outside the chunk is not followed, and `height_map_entry` gets it as it is.
    NodePos ground{x, canvas.column(x, z).ground_y, z};
    while (chunk.contains(ground) && canvas.is_air(ground)) --ground.y;
    heights.push_back(height_map_entry(chunk, ground.y));
  });
  return heights;
}

// Only below and beside are looked at, since liquid does not flow upwards. The canvas must
// therefore reach one cell past the area on those sides.
std::vector<NodePos> find_unsettled_liquids(const Canvas& canvas, const NodeArea& area,
                                            std::span<const NodeTraits> traits) {
  const auto is_open = [&](NodePos pos) { return canvas.is_air(pos) || canvas.traits(pos).is_floodable; };
  const auto can_flow = [&](NodePos pos) {
    return is_open(pos.below()) ||
           std::ranges::any_of(horizontal_offsets, [&](NodePos side) { return is_open(pos + side); });
  };

  std::vector<NodePos> unsettled;
  NodeArea{area.min, {area.min.x, area.max.y, area.max.z}}.for_each([&](NodePos row_start) {
    // Steps along the row by pointer, which relies on the cells of a row along x being neighbours
    // in memory.
    const NodeCell* cell = &canvas[row_start];
    for (NodePos pos = row_start; pos.x <= area.max.x; ++pos.x, ++cell) {
      if (traits[cell->content].liquid_kind != LiquidKind::not_liquid && can_flow(pos)) unsettled.push_back(pos);
    }
  });
  return unsettled;
}

void erase_beyond_world(Canvas& canvas, const NodeArea& chunk) {
  if (chunk.clipped_to(world_area) == chunk) return;

  chunk.for_each([&](NodePos pos) {
    if (!world_area.contains(pos)) canvas[pos] = {CONTENT_ID_UNLOADED};
  });
}

/// Shade from trees in the chunk above is added when the two are joined in the map.
std::vector<std::uint8_t> find_sunlit_columns(const Canvas& canvas, const NodeArea& chunk, Sea sea) {
  // With the chunk's top at 79, ground at 79 is sunlit and ground at 80 is not, even if a cave
  // opens the chunk below.
  std::vector<std::uint8_t> sunlit;
  chunk.for_each_column(
      [&](int x, int z) { sunlit.push_back(std::max(canvas.column(x, z).ground_y, sea.level) <= chunk.max.y); });
  return sunlit;
}

// The chunk must consist of whole blocks, with the cells in its indexer's order. Each `row` is the
// index of a row's first cell within the block.
std::vector<BlockCells> split_into_blocks(std::span<const NodeCell> cells, const NodeArea& chunk) {
  const RegionIndexer indexer(chunk);
  std::vector<BlockCells> blocks;
  blocks.reserve(chunk.volume() / nodes_per_block);
  for_each_block(chunk, [&](BlockPos block) {
    CellArray block_cells;
    block_cells.reserve(nodes_per_block);
    for (int row = 0; row < nodes_per_block; row += block_edge) {
      const NodeCell* first = &cells[indexer.index(block.origin() + cell_offset(row))];
      block_cells.insert(block_cells.end(), first, first + block_edge);
    }
    blocks.emplace_back(std::move(block_cells));
  });
  return blocks;
}

// The order matters: caves cut into laid ground, and heights are measured after the caves but
// before decorations are painted.
MapGeneratorOutput paint(Canvas& canvas, const GenerationPlan& plan, const NodeArea& chunk) {
  lay_ground(canvas, plan.biomes, plan.sea);
  plan.caves.carve(canvas);
  for (const Ore& ore : plan.ores) ore.place(canvas);

  MapGeneratorOutput output;
  plan.dungeons.build(canvas, chunk, plan.biomes, output);
  // Clears the whole output, so it must come before the height map is filled in.
  if (!plan.reports_rooms) output = {};
  output.height_map = measure_heights(canvas, chunk);

  decorate(canvas, plan.decorations);
  lay_dust(canvas, plan.biomes);
  erase_beyond_world(canvas, chunk);
  return output;
}

}  // namespace

GeneratedChunk build_chunk(const GenerationPlan& plan, const NodeArea& area) {
  const NodeArea surroundings = with_margin(plan, area);
  ColumnGrid columns = plan.landscape.survey(surroundings, plan.biomes);
  if (area.clipped_to(world_area).is_empty() || is_open_sky(plan, surroundings, columns))
    return generate_sky_chunk(area);

  const NodeArea canvas_area = with_reaching_ground(plan, surroundings, columns);
  Canvas canvas(canvas_area, std::move(columns), plan.traits);
  GeneratedChunk chunk{.area = area, .output = paint(canvas, plan, area)};
  // Must come before the crop, which takes the cells around the chunk that this looks at.
  chunk.unsettled_liquids = find_unsettled_liquids(canvas, area, plan.traits);

  const std::vector<std::uint8_t> sunlit_columns = find_sunlit_columns(canvas, area, plan.sea);
  CanvasCells cells = std::move(canvas).crop(area);
  light_generated_area(area, cells, plan.traits, sunlit_columns);
  chunk.blocks = split_into_blocks(cells, area);
  keep_canvas_room(std::move(cells));
  return chunk;
}

}  // namespace terravox
