#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "platform/mapgen/noise/noise.hpp"
#include "platform/mapgen/noise/noise_math.hpp"

namespace terravox {

/// Smooth fields are sampled at every multiple of this, and interpolated between.
inline constexpr int lattice_step = 4;

/// A noise field over the columns of an area, at a sixteenth of the cost of asking it for each.
class PlaneLattice {
 public:
  PlaneLattice(const NoiseSource& noise, const NodeArea& area);

  double at(int x, int z) const {
    const unsigned east = x - origin_.x;
    const unsigned north = z - origin_.z;
    const double* near = &samples_[north / lattice_step * row_length_ + east / lattice_step];
    const double* far = near + row_length_;
    const double x_weight = static_cast<double>(east % lattice_step) / lattice_step;
    const double z_weight = static_cast<double>(north % lattice_step) / lattice_step;
    return blend(blend(near[0], near[1], x_weight), blend(far[0], far[1], x_weight), z_weight);
  }

 private:
  NodePos origin_;
  std::size_t row_length_;
  std::vector<double> samples_;
};

/// A noise field within one cube of the lattice.
struct LatticeCube {
  /// x fastest and z slowest.
  std::array<double, 8> corners;

  /// No value inside lies beyond these, so most cubes can be passed over whole.
  double lowest() const { return std::ranges::min(corners); }
  double highest() const { return std::ranges::max(corners); }

  double at(NodePos offset) const {
    const Vec3 weight = offset.center() / lattice_step;
    const auto edge = [&](int first) { return blend(corners[first], corners[first + 1], weight.x); };
    return blend(blend(edge(0), edge(2), weight.y), blend(edge(4), edge(6), weight.y), weight.z);
  }
};

/// A noise field over the lattice cubes that an area touches.
class SpaceLattice {
 public:
  SpaceLattice(const NoiseSource& noise, const NodeArea& area);

  /// By its grid coordinates.
  LatticeCube cube(NodePos cell) const;

 private:
  NodeArea points_;
  RegionIndexer indexer_;
  std::vector<double> samples_;
};

}  // namespace terravox
