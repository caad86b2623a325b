#pragma once

#include <cstdint>

#include "support/vec3.hpp"

namespace terravox {

/// Offset plus scale times the sum of octaves of gradient noise.
struct NoiseSpec {
  double noise_offset = 0;
  double noise_scale = 1;
  Vec3 noise_spread{250, 250, 250};
  int noise_seed = 0;
  int noise_octaves = 3;
  double noise_persistence = 0.6;
};

/// A repeatable noise field. It varies between whole-number positions even with a spread of 1.
class NoiseSource {
 public:
  NoiseSource(const NoiseSpec& spec, std::uint64_t world_seed);

  double noise_value_2d(double x, double z) const;
  double noise_value_3d(Vec3 position) const;
};

}  // namespace terravox
