/*
 * Fills the columns of a canvas with water, surface layers and stone, and later covers them with
 * dust. `lay_ground` reads the surveyed column data and paints each column from the top down.
 * `lay_dust` goes by the nodes that are on the canvas when it runs, so it must come after whatever
 * it is to cover.
 */
#include "platform/mapgen/terrain/ground_layers.hpp"

namespace terravox {
namespace {

/// Paints one column from the top down.
class ColumnBrush {
 public:
  ColumnBrush(Canvas& canvas, int x, int z, int top) : canvas_(canvas), x_(x), z_(z), y_(top) {}

  /// The next height that it paints on the canvas.
  int y() const { return std::min(y_, canvas_.area().max.y); }

  void paint_down_to(int bottom, ContentId node) {
    canvas_.fill_column(x_, z_, y_, bottom, {node});
    // From 10, a layer of depth 3 paints down to 8 and leaves the brush at 7, while depth 0 leaves
    // it at 10. The bottom is raised to the canvas before the subtraction because the lowest
    // stratum ends at the least int.
    y_ = std::min(y_, std::max(bottom, canvas_.area().min.y) - 1);
  }

  void paint(GroundLayer layer) { paint_down_to(y_ - layer.depth + 1, layer.node); }

 private:
  Canvas& canvas_;
  int x_;
  int z_;
  int y_;
};

void lay_column(Canvas& canvas, int x, int z, const BiomeTable& biomes, Sea sea) {
  const Column& column = canvas.column(x, z);
  const Biome& biome = biomes[column.biome];
  // The brush may start above the canvas, so that a chunk further down still counts layer depths
  // from the real surface.
  ColumnBrush brush(canvas, x, z, std::max(column.ground_y, sea.level));

  const int water_depth = std::max(sea.level - column.ground_y, 0);
  // With the sea at 1, ground at -4 and a surface layer of 2, the layer takes 1 and 0, water takes
  // -1 to -3, and the ground layers start at -4. On dry land both depths are 0.
  const int cover_depth = std::min(biome.water_surface.depth, water_depth);
  brush.paint({biome.water_surface.node, cover_depth});
  brush.paint({column.is_river ? biome.river_water : sea.water, water_depth - cover_depth});

  if (column.is_river) {
    brush.paint(biome.riverbed);
  } else if (!column.is_cliff) {
    brush.paint(biome.top);
    brush.paint(biome.filler);
  }

  // The stone follows the biome at each height, not the one at the surface. A stratum never ends
  // above the height asked for, so each pass moves down.
  while (brush.y() >= canvas.area().min.y) {
    const BiomeTable::Stratum stratum = biomes.stratum_at(column.climate, brush.y());
    brush.paint_down_to(stratum.lowest_y, biomes[stratum.biome].stone);
  }
}

}  // namespace

void lay_ground(Canvas& canvas, const BiomeTable& biomes, Sea sea) {
  canvas.area().for_each_column([&](int x, int z) { lay_column(canvas, x, z, biomes, sea); });
}

void lay_dust(Canvas& canvas, const BiomeTable& biomes) {
  const NodeArea& area = canvas.area();
  area.for_each_column([&](int x, int z) {
    const Column& column = canvas.column(x, z);
    const ContentId dust = biomes[column.biome].dust;
    if (dust == CONTENT_ID_AIR) return;

    // Downwards, so that dust never settles on dust.
    const int lowest = std::max(column.ground_y, area.min.y);
    // The walk starts one below the top, since the dust goes into the node above. It ends at the
    // ground, so that caves get none, but a roof and the ground beneath it can both be covered.
    for (NodePos pos{x, area.max.y - 1, z}; pos.y >= lowest; --pos.y) {
      const NodeTraits& support = canvas.traits(pos);
      if (support.is_solid && support.is_full_cube && canvas.is_air(pos.above())) canvas[pos.above()] = {dust};
    }
  });
}

}  // namespace terravox
