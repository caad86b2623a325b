/*
 * Computes repeatable gradient noise from seeds alone, with no stored lattice. The constructor
 * turns a spec into a list of octaves, each with its own seed, frequency, shift and amplitude. A
 * query scales and shifts the position for each octave, splits it into a lattice cell and a
 * remainder, hashes the cell's corners to gradients and blends their slopes. The weighted results
 * are added to the offset. Queries change nothing, so their order does not matter.
 */
#include "platform/mapgen/noise/noise.hpp"

#include <algorithm>
#include <array>
#include <numbers>

#include "platform/mapgen/noise/noise_math.hpp"
#include "support/random.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

constexpr int max_octaves = 16;

constexpr double root_two = std::numbers::sqrt2;
// The diagonals and the axes all have length root two, so that no direction counts for more.
constexpr std::array<Vec2, 8> plane_gradients{
    {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {root_two, 0}, {-root_two, 0}, {0, root_two}, {0, -root_two}}};

// The edges of a cube, four of them twice so that four bits choose one.
// clang-format off
constexpr std::array<Vec3, 16> space_gradients{{
    {1, 1, 0}, {-1, 1, 0}, {1, -1, 0}, {-1, -1, 0},
    {1, 0, 1}, {-1, 0, 1}, {1, 0, -1}, {-1, 0, -1},
    {0, 1, 1}, {0, -1, 1}, {0, 1, -1}, {0, -1, -1},
    {1, 1, 0}, {-1, 1, 0}, {0, -1, 1}, {0, -1, -1}}};
// clang-format on

// What one step along an axis adds to the key of a lattice point.
constexpr std::uint64_t x_step = 0x9e3779b97f4a7c15;
constexpr std::uint64_t y_step = 0xc2b2ae3d27d4eb4f;
constexpr std::uint64_t z_step = 0x165667b19e3779f9;

/// A coordinate as the lattice line below it and the distance from there.
struct LatticeCoordinate {
  std::uint64_t line;
  double rest;
  /// How much the line above counts.
  double weight;

  explicit LatticeCoordinate(double coordinate) {
    const int below = floor_to_int(coordinate);
    line = static_cast<std::uint64_t>(below);
    rest = coordinate - below;
    // The curve is flat at both ends, so that neighbouring cells join without a crease. A rest of
    // 0.25 weighs about 0.104, and 0.5 weighs 0.5.
    weight = rest * rest * rest * (rest * (rest * 6 - 15) + 10);
  }
};

double plane_noise(std::uint64_t seed, LatticeCoordinate x, LatticeCoordinate z) {
  const std::uint64_t key = seed + x.line * x_step + z.line * z_step;
  const auto slope = [&](int dx, int dz) {
    // The upper corner of one cell has the same key as the lower corner of the next. Both
    // therefore get the same gradient, and the field has no seams.
    const Vec2 gradient = plane_gradients[scramble(key + dx * x_step + dz * z_step) % plane_gradients.size()];
    return gradient.x * (x.rest - dx) + gradient.y * (z.rest - dz);
  };
  return blend(blend(slope(0, 0), slope(1, 0), x.weight), blend(slope(0, 1), slope(1, 1), x.weight), z.weight);
}

double space_noise(std::uint64_t seed, LatticeCoordinate x, LatticeCoordinate y, LatticeCoordinate z) {
  const std::uint64_t key = seed + x.line * x_step + y.line * y_step + z.line * z_step;
  const auto slope = [&](int dx, int dy, int dz) {
    const std::uint64_t hash = scramble(key + dx * x_step + dy * y_step + dz * z_step);
    return vector::dot(space_gradients[hash % space_gradients.size()], {x.rest - dx, y.rest - dy, z.rest - dz});
  };
  const auto edge = [&](int dy, int dz) { return blend(slope(0, dy, dz), slope(1, dy, dz), x.weight); };
  return blend(blend(edge(0, 0), edge(1, 0), y.weight), blend(edge(0, 1), edge(1, 1), y.weight), z.weight);
}

}  // namespace

NoiseSource::NoiseSource(const NoiseSpec& spec, std::uint64_t world_seed) : offset_(spec.noise_offset) {
  SeededRandom random(scramble(world_seed) + static_cast<std::uint64_t>(spec.noise_seed));
  Vec3 frequency = Vec3{1, 1, 1} / spec.noise_spread;
  double amplitude = spec.noise_scale;
  // With a count of zero or less there are no octaves, and the field is the offset everywhere.
  for (int index = 0; index < std::min(spec.noise_octaves, max_octaves); ++index) {
    Vec3 shift;
    // The order of the draws, three parts of the shift and then the seed, shapes every world:
    // another order gives other terrain for the same seed.
    for (double* part : {&shift.x, &shift.y, &shift.z}) *part = blend(0.1, 0.9, random.fraction());
    octaves_.push_back({random.next_bits(), frequency, shift, amplitude});
    // The default spec gives frequencies of 0.004, 0.008 and 0.016 with amplitudes of 1, 0.6 and
    // 0.36.
    frequency = frequency * 2;
    amplitude *= spec.noise_persistence;
  }
}

double NoiseSource::noise_value_2d(double x, double z) const {
  double sum = offset_;
  for (const Octave& octave : octaves_) {
    // This is not the 3D field at height 0, since the plane has gradients of its own.
    const Vec3 point = Vec3{x, 0, z} * octave.frequency + octave.shift;
    sum += octave.amplitude * plane_noise(octave.seed, LatticeCoordinate(point.x), LatticeCoordinate(point.z));
  }
  return sum;
}

double NoiseSource::noise_value_3d(Vec3 position) const {
  double sum = offset_;
  for (const Octave& octave : octaves_) {
    const Vec3 point = position * octave.frequency + octave.shift;
    sum += octave.amplitude *
           space_noise(octave.seed, LatticeCoordinate(point.x), LatticeCoordinate(point.y), LatticeCoordinate(point.z));
  }
  return sum;
}

}  // namespace terravox
