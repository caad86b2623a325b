#pragma once

#include <cstdint>
#include <vector>

#include "support/geometry/vec3.hpp"

namespace terravox {

/// Offset plus scale times the sum of octaves of gradient noise. The first octave lies between about -1 and 1; each
/// further one has half the spread, and the persistence times the strength, of the one before.
struct NoiseSpec {
  double noise_offset = 0;
  double noise_scale = 1;
  Vec3 noise_spread{250, 250, 250};
  int noise_seed = 0;
  int noise_octaves = 3;
  double noise_persistence = 0.6;
};

/// A noise with the same spread on all axes, short enough for a row of a table.
constexpr NoiseSpec uniform_noise(double offset, double scale, double spread, int seed, int octaves,
                                  double persistence = NoiseSpec{}.noise_persistence) {
  return {offset, scale, {spread, spread, spread}, seed, octaves, persistence};
}

/// A repeatable noise field. It varies between whole-number positions even with a spread of 1.
class NoiseSource {
 public:
  NoiseSource(const NoiseSpec& spec, std::uint64_t world_seed);

  double noise_value_2d(double x, double z) const;
  double noise_value_3d(Vec3 position) const;

 private:
  struct Octave {
    std::uint64_t seed;
    Vec3 frequency;
    /// Gradient noise is zero on its lattice, so the lattice is moved off the whole numbers.
    Vec3 shift;
    double amplitude;
  };

  double offset_;
  std::vector<Octave> octaves_;
};

}  // namespace terravox
