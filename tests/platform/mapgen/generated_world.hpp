/*
 * Gives the terrain tests a world setup and a way to look at generated chunks. terrain_options()
 * builds the options for a world with the "continents" generator, the fixture's nodes and whatever
 * the test defines. ChunkView then asks that world's generator for one chunk and reads nodes,
 * heights and positions from the result, so tests see the terrain before the map has dealt with
 * it.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "builtin/game/generation_registry.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "tests/support/fixture_mod.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {

/// The default generator over the fixture's stone and water. Each of the `nodes` is a plain "land:" node.
inline WorldOptions terrain_options(std::vector<std::string> nodes, std::function<void(Game&)> define_entries) {
  // The lambdas copy their captures because they run when a world loads its mods, after this
  // function has returned.
  const auto define_land = [=](Game& game) {
    game.items.define_alias("mapgen_water_source", "fixture:water_source");
    for (const std::string& name : nodes) game.items.define_node("land:" + name, {});
    define_entries(game);
  };
  return {.mods =
              [=](ModLoader& mods) {
                // The fixture goes first, since the alias in define_land leads to one of its
                // nodes.
                load_fixture_mod(mods);
                mods.load("land", define_land);
              },
          .settings = {{"mg_name", "continents"}}};
}

/// A chunk straight from the generator, which the map has not touched.
class ChunkView {
 public:
  // Every view generates its chunk anew from the current entries, so views made before and after a
  // definition can differ. The view owns the chunk but borrows the item table, so the game must
  // outlive it.
  ChunkView(Game& game, NodePos inside)
      : items_(&game.items.table()), chunk_(game.mapgen.generate(game.mapgen.chunk_containing(inside))) {}

  const GeneratedChunk& chunk() const { return chunk_; }
  const NodeArea& area() const { return chunk_.area; }

  // The position must lie within area(). Blocks are stored with x running fastest, then y, then z:
  // at five blocks an edge, offset {17, 0, 33} is block 1 + 5 * (0 + 5 * 2) = 51.
  NodeCell cell(NodePos pos) const {
    const NodePos offset = pos - area().min;
    const int edge = area().extent().x / block_edge;
    const int block = offset.x / block_edge + edge * (offset.y / block_edge + edge * (offset.z / block_edge));
    return chunk_.blocks[block].at(cell_index(pos));
  }

  const std::string& name(NodePos pos) const { return items_->node_name_of_content_id(cell(pos).content); }

  std::vector<NodePos> find(std::string_view node) const {
    const ContentId wanted = items_->content_id_of(node);
    std::vector<NodePos> found;
    auto cells = chunk_.blocks.begin();
    for_each_block(area(), [&](BlockPos block) {
      // The blocks come in the order in which for_each_block visits them. The iterator has to
      // advance before the early return, or all later blocks would be read with the wrong cells.
      const BlockCells& here = *cells++;
      if (std::ranges::find(here.contents(), wanted) == here.contents().end()) return;
      for (int index = 0; index < nodes_per_block; ++index) {
        if (here.at(index).content == wanted) found.push_back(block.origin() + cell_offset(index));
      }
    });
    return found;
  }

  /// The ground nodes that the height map tells of.
  std::vector<NodePos> ground() const {
    std::vector<NodePos> found;
    auto height = chunk_.output.height_map.begin();
    area().for_each_column([&](int x, int z) {
      // Columns at plus or minus world_limit have no ground in this chunk; the flat world, for
      // one, gives the negative value for a chunk in the sky.
      if (const int y = *height++; std::abs(y) != world_limit) found.push_back({x, y, z});
    });
    return found;
  }

 private:
  ItemTable* items_;
  GeneratedChunk chunk_;
};

}  // namespace terravox
