/*
 * Samples a noise at the lattice points around an area into one flat array, so that later reads
 * only interpolate. The constructors must fill it in the order in which the readers index it, with
 * neighbours along x side by side.
 */
#include "platform/mapgen/noise/noise_lattice.hpp"

namespace terravox {
namespace {

NodeArea lattice_points_around(const NodeArea& area) {
  const NodeArea cells = grid_cells_of(area, lattice_step);
  // Each axis needs one point more than it has cells: x from -5 to 6 touches cells -2 to 1, whose
  // corners are points -2 to 2.
  return {cells.min, cells.max + NodePos{1, 1, 1}};
}

}  // namespace

PlaneLattice::PlaneLattice(const NoiseSource& noise, const NodeArea& area) {
  const NodeArea points = lattice_points_around(area);
  origin_ = points.min * lattice_step;
  row_length_ = points.extent().x;
  samples_.reserve(row_length_ * points.extent().z);
  points.for_each_column(
      [&](int x, int z) { samples_.push_back(noise.noise_value_2d(x * lattice_step, z * lattice_step)); });
}

SpaceLattice::SpaceLattice(const NoiseSource& noise, const NodeArea& area)
    : points_(lattice_points_around(area)), indexer_(points_) {
  samples_.reserve(points_.volume());
  points_.for_each([&](NodePos point) { samples_.push_back(noise.noise_value_3d((point * lattice_step).center())); });
}

// The cell must be one that the area touches, or its corners are not among the samples.
LatticeCube SpaceLattice::cube(NodePos cell) const {
  const double* near = &samples_[indexer_.index(cell)];
  const double* far = near + indexer_.z_stride();
  const std::size_t up = indexer_.y_stride();
  return {{near[0], near[1], near[up], near[up + 1], far[0], far[1], far[up], far[up + 1]}};
}

}  // namespace terravox
