/*
 * Hollows out the ground below each column's cave ceiling. `carve` limits the work to heights that
 * some ceiling reaches, carves tunnels and caverns, and then pours lava lakes region by region.
 * Tunnels and caverns come from noise sampled on a lattice, and whole cubes are skipped when their
 * corner values rule out a hollow. Lakes are drawn from the world seed and their region alone, so
 * chunks that share a lake agree on it without knowing of each other.
 */
#include "platform/mapgen/terrain/caves.hpp"

#include "platform/items/item_table.hpp"
#include "platform/mapgen/node_names.hpp"
#include "platform/mapgen/noise/noise_lattice.hpp"

namespace terravox {
namespace {

constexpr NoiseSpec tunnel_width_noise{0, 1, {84, 60, 84}, 7201, 2, 0.4};
constexpr NoiseSpec tunnel_height_noise{0, 1, {96, 44, 96}, 7202, 2, 0.35};
constexpr NoiseSpec cavern_noise{0, 1, {70, 34, 70}, 7203, 2, 0.45};

/// In units of the tunnel noises.
constexpr double tunnel_radius = 0.078;

/// Caverns shrink towards the surface, and keep a roof.
constexpr double deep_cavern_threshold = 0.52;
constexpr int full_cavern_depth = 40;
constexpr double threshold_per_node_higher = 0.012;
constexpr int cavern_roof = 8;

/// Each cube of this edge may hold one lake, wholly inside it.
constexpr int lake_region_edge = 32;
constexpr int regions_per_lake = 5;
constexpr int highest_lake_y = -44;
constexpr int least_lake_radius = 5;
constexpr int greatest_lake_radius = 11;
constexpr int lake_vault_height = 4;

bool may_hold_tunnel(const LatticeCube& cube) {
  // The range of the whole cube is tested: corners from 0.05 to 0.4 may hold a tunnel, corners
  // from 0.1 to 0.4 cannot.
  return cube.lowest() < tunnel_radius && cube.highest() > -tunnel_radius;
}

bool is_tunnel(double across, double upward) {
  // Each noise is near zero along a surface, and both are only where two such surfaces cross. That
  // makes winding tubes instead of sheets.
  return across * across + upward * upward < tunnel_radius * tunnel_radius;
}

bool is_cavern(double noise, int depth) {
  // From depth 40 down the noise must exceed 0.52. At depth 20 it must exceed 0.52 + 20 * 0.012 =
  // 0.76, and down to depth 8 there is no cavern at all.
  const int shallowness = std::max(full_cavern_depth - depth, 0);
  return depth > cavern_roof && noise > deep_cavern_threshold + shallowness * threshold_per_node_higher;
}

bool is_inside_ellipsoid(NodePos offset, NodePos radii) {
  // Points on the surface itself are outside, so a radius of 4 reaches 3 nodes from the centre
  // along its axis.
  const Vec3 scaled = offset.center() / radii.center();
  return vector::dot(scaled, scaled) < 1;
}

}  // namespace

Caves::Caves(std::uint64_t world_seed, ItemTable& items)
    : tunnel_width_(tunnel_width_noise, world_seed),
      tunnel_height_(tunnel_height_noise, world_seed),
      caverns_(cavern_noise, world_seed),
      lake_seed_(feature_seed(world_seed, Feature::lava_lake)),
      stone_(items.content_id_of("mapgen_stone")),
      lava_(registered_node(items, "mapgen_lava_source")) {}

void Caves::carve(Canvas& canvas) const {
  int highest_ceiling = -world_limit;
  canvas.area().for_each_column(
      [&](int x, int z) { highest_ceiling = std::max(highest_ceiling, canvas.column(x, z).cave_ceiling); });

  const NodeArea underground = canvas.area().between_heights(canvas.area().min.y, highest_ceiling);
  if (underground.is_empty()) return;

  // The hollows must come first, because a lake builds its basin only where it finds air.
  carve_hollows(canvas, underground);
  // `pour_lava_lake` reads `lava_` unchecked and relies on this return.
  if (!lava_) return;
  grid_cells_of(underground, lake_region_edge).for_each([&](NodePos region) { pour_lava_lake(canvas, region); });
}

void Caves::carve_hollows(Canvas& canvas, const NodeArea& underground) const {
  const SpaceLattice widths(tunnel_width_, underground);
  const SpaceLattice heights(tunnel_height_, underground);
  const SpaceLattice caverns(caverns_, underground);

  grid_cells_of(underground, lattice_step).for_each([&](NodePos cell) {
    const LatticeCube width = widths.cube(cell);
    const LatticeCube height = heights.cube(cell);
    const LatticeCube cavern = caverns.cube(cell);
    const bool has_tunnel = may_hold_tunnel(width) && may_hold_tunnel(height);
    // This is the threshold at its lowest, so no cavern is missed. `is_cavern` applies the
    // stricter one for the depth.
    const bool has_cavern = cavern.highest() > deep_cavern_threshold;
    if (!has_tunnel && !has_cavern) return;

    const NodeArea cube = grid_cell_area(cell, lattice_step);
    cube.clipped_to(underground).for_each([&](NodePos pos) {
      const int depth = canvas.column(pos.x, pos.z).cave_ceiling - pos.y;
      // Depth 0 is the ceiling itself, where a tunnel may still break through. The ceiling differs
      // by column, so heights above it occur here too.
      if (depth < 0 || !canvas.traits(pos).is_ground_material) return;

      // The offset counts from the whole cube, not its clipped part, because the interpolation
      // weights start at the lattice corner.
      const NodePos offset = pos - cube.min;
      if ((has_tunnel && is_tunnel(width.at(offset), height.at(offset))) ||
          (has_cavern && is_cavern(cavern.at(offset), depth))) {
        canvas[pos] = {CONTENT_ID_AIR};
      }
    });
  });
}

/// A vault with lava in its lower half. Where that half meets another cave it gets a basin, so that the lava rests.
void Caves::pour_lava_lake(Canvas& canvas, NodePos region) const {
  // Every draw is made before the canvas is looked at, so that each chunk touching the region gets
  // the same lake.
  SeededRandom random = random_at(lake_seed_, region);
  if (!random.one_in(regions_per_lake)) return;

  const NodePos radii = random_position_in({{least_lake_radius, lake_vault_height, least_lake_radius},
                                            {greatest_lake_radius, lake_vault_height, greatest_lake_radius}},
                                           random);
  const NodePos basin_radii = radii + NodePos{2, 2, 2};
  // The greatest basin radius is 11 + 2 = 13, which leaves 13 to 18 for the centre in a region
  // from 0 to 31. A greater radius or a smaller region could leave no place for it.
  const NodePos center = random_position_in(grid_cell_area(region, lake_region_edge).grown_by(-basin_radii), random);
  if (center.y > highest_lake_y) return;

  NodeArea{center - basin_radii, center + basin_radii}.clipped_to(canvas.area()).for_each([&](NodePos pos) {
    if (pos.y > canvas.column(pos.x, pos.z).cave_ceiling) return;

    // The centre's own layer stays air, and the lava begins one node below.
    const bool is_submerged = pos.y < center.y;
    if (is_inside_ellipsoid(pos - center, radii)) {
      if (canvas.is_air(pos) || canvas.traits(pos).is_ground_material) {
        canvas[pos] = {is_submerged ? *lava_ : CONTENT_ID_AIR};
      }
    } else if (is_submerged && canvas.is_air(pos) && is_inside_ellipsoid(pos - center, basin_radii)) {
      canvas[pos] = {stone_};
    }
  });
}

}  // namespace terravox
