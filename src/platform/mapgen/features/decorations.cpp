/*
 * Scatters plants and structures over the ground of a canvas, in two passes that both find their
 * places through for_each_site. That walk seeds a generator from each ground position, compares a
 * draw with the local density, and only then looks at the ground node and its neighbours.
 * Structures have all their sites collected before the first is pressed in, while columns are
 * placed as they are found, so their checks see what came before. The generator that chose a site
 * goes on to draw what stands there.
 */
#include "platform/mapgen/features/decorations.hpp"

#include "platform/items/item_table.hpp"
#include "platform/mapgen/noise/noise_math.hpp"

namespace terravox {
namespace {

// The generator is a copy, already past the density draw, so the structure comes out as if it had
// been placed at once. The pointer leads into the span given to decorate, which must outlive the
// sites.
struct StructureSite {
  const Decoration* decoration;
  NodePos ground;
  SeededRandom random;
};

/// All sites are chosen on the bare ground. If one structure could crowd out the next, the choice would depend on
/// structures beyond the margin, and two chunks could disagree about a tree on their border.
std::vector<StructureSite> choose_structure_sites(const Canvas& canvas, std::span<const Decoration> decorations) {
  std::vector<StructureSite> sites;
  std::vector<bool> is_taken(canvas.columns().size());
  for (const Decoration& decoration : decorations) {
    if (!decoration.is_structure()) continue;

    decoration.for_each_site(canvas, [&](NodePos ground, SeededRandom& random) {
      const std::size_t column = canvas.columns().index(ground.x, ground.z);
      // The first decoration in the list to choose a column keeps it. Later ones lose their site
      // there rather than move.
      if (!is_taken[column]) sites.push_back({&decoration, ground, random});
      is_taken[column] = true;
    });
  }
  return sites;
}

}  // namespace

Decoration::Decoration(const DecorationEntry& entry, std::uint64_t world_seed, std::size_t index,
                       const BiomeTable& biomes, ItemTable& items)
    : definition_(entry.definition),
      seed_(feature_seed(world_seed, Feature::decoration, index)),
      biomes_(biomes.select(definition_.only_biomes)),
      grounds_(items, definition_.placed_on_nodes),
      neighbors_(items, definition_.near_nodes) {
  for (const std::string& name : definition_.deco_nodes) nodes_.push_back(items.content_id_of(name));
  if (definition_.noise_spec) density_.emplace(*definition_.noise_spec, world_seed);
  if (definition_.deco_kind == DecorationKind::whole_structure) stamp_.emplace(entry.schematic, items);
}

Reach Decoration::reach() const {
  const int lift = definition_.vertical_offset;
  // A column starts one node above the ground plus the lift. With a lift of -2 and a height of 3
  // it fills -1 to 1, so both up and down are 1.
  if (!stamp_) return {.up = lift + tallest_column(), .down = -(lift + 1)};

  // A centred side of 4 has its anchor at 1 and 2 cells beyond it, so the far side is never the
  // shorter one. A quarter turn swaps x and z, hence the larger of the two counts.
  const NodePos beyond_anchor = stamp_->size() - NodePos{1, 1, 1} - anchor();
  return {.sideways = std::max(beyond_anchor.x, beyond_anchor.z), .up = lift + beyond_anchor.y, .down = -lift};
}

bool Decoration::suits(const Column& column, ContentId ground) const {
  return occurs_in(column.biome) && column.ground_y >= definition_.lowest_y &&
         column.ground_y <= definition_.highest_y && grounds_.contains(ground);
}

double Decoration::density_at(int x, int z) const {
  if (!density_) return definition_.fill_fraction;

  // Every column of a cell samples the noise at the cell's middle and so gets the same density.
  // With an edge of 16, x = -5 has a remainder of 11 and samples at -16 + 8 = -8.
  const int edge = definition_.cell_size;
  return density_->noise_value_2d(x - floor_mod(x, edge) + edge / 2, z - floor_mod(z, edge) + edge / 2);
}

void Decoration::for_each_site(const Canvas& canvas, SiteVisitor visit) const {
  const NodeArea inner{canvas.area().min + NodePos{1, 0, 1}, canvas.area().max - NodePos{1, 1, 1}};
  const int edge = definition_.cell_size;

  grid_cells_of(inner, edge).for_each_column([&](int cell_x, int cell_z) {
    const NodeArea cell = grid_cell_area({cell_x, 0, cell_z}, edge);
    const double density = density_at(cell.min.x, cell.min.z);
    if (density <= 0) return;

    cell.clipped_to(inner).for_each_column([&](int x, int z) {
      const Column& column = canvas.column(x, z);
      const NodePos ground{x, column.ground_y, z};
      if (!occurs_in(column.biome) || !inner.contains(ground)) return;

      // Seeded by position, not by the order of the walk, so two chunks draw alike for a column
      // that they share.
      SeededRandom random = random_at(seed_, ground);
      if (random.fraction() >= density) return;
      if (suits(column, canvas.content(ground)) && has_required_neighbors(canvas, ground)) visit(ground, random);
    });
  });
}

void Decoration::put(Canvas& canvas, NodePos ground, SeededRandom& random) const {
  if (stamp_) {
    put_structure(canvas, ground, random);
  } else {
    put_column(canvas, ground, random);
  }
}

/// Counts in the eight columns around, level with the ground node and one higher.
bool Decoration::has_required_neighbors(const Canvas& canvas, NodePos ground) const {
  if (definition_.near_count <= 0) return true;

  int count = 0;
  // The box holds nine columns of two nodes. Without its own column 16 remain, so a greater
  // near_count can never be met.
  NodeArea{ground - NodePos{1, 0, 1}, ground + NodePos{1, 1, 1}}.for_each([&](NodePos pos) {
    const bool is_own_column = pos.x == ground.x && pos.z == ground.z;
    if (!is_own_column && neighbors_.contains(canvas.content(pos))) ++count;
  });
  return count >= definition_.near_count;
}

// Needs a stamp, so callers test for one first.
NodePos Decoration::anchor() const {
  const PlacementFlags flags = definition_.placement_flags;
  const NodePos size = stamp_->size();
  return {flags.center_x ? (size.x - 1) / 2 : 0, 0, flags.center_z ? (size.z - 1) / 2 : 0};
}

// A maximum that is absent or below deco_height gives deco_height, so the range drawn in
// put_column is never reversed.
int Decoration::tallest_column() const {
  return std::max(definition_.deco_height, definition_.deco_height_max.value_or(0));
}

void Decoration::put_structure(Canvas& canvas, NodePos ground, SeededRandom& random) const {
  const int quarter_turns = quarter_turns_of(definition_.deco_rotation, random);
  // The anchor is turned along with the schematic, which keeps it on the ground node's column at
  // each rotation.
  const NodePos corner = ground.above(definition_.vertical_offset) - stamp_->turned_offset(anchor(), quarter_turns);
  const bool overwrites = definition_.placement_flags.overwrite_existing;

  stamp_->press(corner, quarter_turns, random, [&](NodePos pos, NodeCell cell, bool is_forced) {
    if (canvas.area().contains(pos) && (overwrites || is_forced || canvas.is_air(pos))) canvas[pos] = cell;
  });
}

/// It grows until it meets something that it may not overwrite.
void Decoration::put_column(Canvas& canvas, NodePos ground, SeededRandom& random) const {
  // The node is drawn before the height. Swapping the two would change what a seed grows.
  const NodeCell cell{.content = random.pick(nodes_), .param2 = definition_.deco_param2};
  const int height = random.random_int_between(definition_.deco_height, tallest_column());
  const NodePos base = ground.above(1 + definition_.vertical_offset);

  for (NodePos pos = base; pos.y < base.y + height; ++pos.y) {
    // A cell outside the canvas does not end the column, since one that starts below may still
    // reach in.
    if (!canvas.area().contains(pos)) continue;

    // With a negative offset the column starts inside the ground, which would stop it at once.
    // Cells up to ground level are therefore replaced regardless: an offset of -1 puts the first
    // one in place of the ground node.
    const bool is_sunk = pos.y <= ground.y;
    if (!is_sunk && !definition_.placement_flags.overwrite_existing && !canvas.is_air(pos)) return;
    canvas[pos] = cell;
  }
}

void decorate(Canvas& canvas, std::span<const Decoration> decorations) {
  for (StructureSite& site : choose_structure_sites(canvas, decorations)) {
    site.decoration->put(canvas, site.ground, site.random);
  }
  // These come last so that they give way to the structures: a column that meets a trunk stops
  // there unless it may overwrite.
  for (const Decoration& decoration : decorations) {
    if (decoration.is_structure()) continue;
    decoration.for_each_site(canvas,
                             [&](NodePos ground, SeededRandom& random) { decoration.put(canvas, ground, random); });
  }
}

}  // namespace terravox
