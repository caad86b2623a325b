/*
 * Replaces host nodes of a canvas with one kind of ore, either as a band whose height follows a
 * noise or as clusters. Clusters are drawn block by block from a seed that depends on the block,
 * and blocks outside the canvas are drawn too if their clusters could reach in. Each chunk thus
 * works out the same clusters and writes just its own part of them. Nothing is written outside the
 * height range or over a node that is not a host.
 */
#include "platform/mapgen/features/ore.hpp"

#include "platform/items/item_table.hpp"
#include "platform/mapgen/noise/noise_math.hpp"

namespace terravox {

Ore::Ore(const OreDef& definition, std::uint64_t world_seed, std::size_t index, const BiomeTable& biomes,
         ItemTable& items)
    : definition_(definition),
      seed_(feature_seed(world_seed, Feature::ore, index)),
      node_(items.content_id_of(definition.ore_node)),
      hosts_(items, definition.host_nodes),
      biomes_(biomes.select(definition.only_biomes)) {
  if (definition.noise_spec) noise_.emplace(*definition.noise_spec, world_seed);
}

void Ore::place(Canvas& canvas) const {
  const NodeArea target = within_heights(canvas.area());
  if (target.is_empty()) return;

  if (definition_.ore_kind == OreKind::layered_band) {
    place_band(canvas, target);
    return;
  }
  // A cluster lies at most half a span from its middle: a span of 5 reaches 2 nodes to each side.
  // Growing the target by that finds each block whose clusters can touch it.
  const int reach = definition_.cluster_span / 2;
  for_each_block(within_heights(target.grown_by({reach, reach, reach})),
                 [&](BlockPos block) { place_clusters_of_block(canvas, target, block); });
}

// Air has to be among the hosts, and some of the area within the height range.
bool Ore::may_float_in(const NodeArea& area) const {
  return hosts_.contains(CONTENT_ID_AIR) && !within_heights(area).is_empty();
}

NodeArea Ore::within_heights(const NodeArea& area) const {
  return area.between_heights(definition_.lowest_y, definition_.highest_y);
}

bool Ore::may_replace(const Canvas& canvas, NodePos pos) const {
  if (!hosts_.contains(canvas.content(pos))) return false;
  return definition_.only_biomes.empty() || biomes_[canvas.column(pos.x, pos.z).biome];
}

/// The noise is the height of the band's lowest node.
void Ore::place_band(Canvas& canvas, const NodeArea& target) const {
  target.for_each_column([&](int x, int z) {
    if (!biomes_[canvas.column(x, z).biome]) return;

    // Without a noise the band lies flat at the bottom of the height range. A bottom of 10 and a
    // thickness of 3 fill 10 to 12, less whatever falls outside the target.
    const int bottom = noise_ ? nearest_coordinate(noise_->noise_value_2d(x, z)) : definition_.lowest_y;
    const NodeArea band{{x, bottom, z}, {x, bottom + definition_.layer_thickness - 1, z}};
    band.clipped_to(target).for_each([&](NodePos pos) {
      if (may_replace(canvas, pos)) canvas[pos] = {node_};
    });
  });
}

/// Each block draws the clusters that have their middle in it, whichever chunk they reach into.
void Ore::place_clusters_of_block(Canvas& canvas, const NodeArea& target, BlockPos block) const {
  SeededRandom random = random_at(seed_, block.origin());
  // The whole block counts, not just its part in the target, or chunks would disagree about the
  // number and the places of its clusters.
  const NodeArea home = within_heights(block.area());
  const double expected_count = static_cast<double>(home.volume()) / definition_.cluster_rarity;
  const int span = definition_.cluster_span;

  // The fraction becomes the chance of one more cluster. A home of 4096 nodes with a rarity of
  // 1000 expects 4.096, so it gets 4, or 5 when the draw is at least 0.904.
  for (int left = floor_to_int(expected_count + random.fraction()); left > 0; --left) {
    const NodePos middle = random_position_in(home, random);
    // Each cluster takes one seed from the block's generator and draws its cells from its own. The
    // next cluster is then the same whether this one is scattered, shaped or skipped, so this draw
    // must stay ahead of the check below.
    const SeededRandom cluster_random(random.next_bits());
    const NodePos corner = middle - NodePos{1, 1, 1} * (span / 2);
    const NodeArea cluster{corner, corner + NodePos{1, 1, 1} * (span - 1)};
    if (cluster.clipped_to(target).is_empty()) continue;

    if (definition_.ore_kind == OreKind::blob_shaped) {
      shape_blob(canvas, target, cluster);
    } else if (!noise_ || noise_->noise_value_3d(middle.center()) >= definition_.noise_cutoff) {
      scatter(canvas, target, cluster, cluster_random);
    }
  }
}

/// Picks exactly the cluster's count of its cells, each as likely as any other.
void Ore::scatter(Canvas& canvas, const NodeArea& target, const NodeArea& cluster, SeededRandom random) const {
  int cells_left = static_cast<int>(cluster.volume());
  int ores_left = definition_.cluster_ore_count;
  cluster.for_each([&](NodePos pos) {
    // With 8 ores for 27 cells the first is taken at 8 in 27, and the next at 7 in 26 or 8 in 26.
    // Once as many ores as cells are left, all are taken. Cells outside the target must draw too,
    // to keep the sequence alike between chunks, and a chosen cell that is no host uses up its
    // ore.
    if (random.random_int_between(1, cells_left--) > ores_left) return;
    --ores_left;
    if (target.contains(pos) && may_replace(canvas, pos)) canvas[pos] = {node_};
  });
}

/// What the noise has over the cutoff is the blob's radius at that cell, as a part of the span.
void Ore::shape_blob(Canvas& canvas, const NodeArea& target, const NodeArea& cluster) const {
  constexpr double ball_radius = 0.5;
  const Vec3 middle = (cluster.min + cluster.max).center() / 2;

  cluster.clipped_to(target).for_each([&](NodePos pos) {
    if (!may_replace(canvas, pos)) return;

    // A noise 0.3 over the cutoff with a span of 10 fills the cells less than 3 nodes from the
    // middle, and one below the cutoff fills none. Without a noise the blob is a ball as wide as
    // the span.
    const double radius = noise_ ? noise_->noise_value_3d(pos.center()) - definition_.noise_cutoff : ball_radius;
    if (vector::distance(pos.center(), middle) < radius * definition_.cluster_span) canvas[pos] = {node_};
  });
}

}  // namespace terravox
