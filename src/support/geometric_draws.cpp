#include "support/geometric_draws.hpp"

#include <algorithm>
#include <cmath>

namespace terravox {
namespace {

/// Far more than the logarithm and the division can be off by, in a fraction of the value.
constexpr double error_bound = 0x1p-32;

}  // namespace

GeometricDraws::GeometricDraws(int chance, int cap) : log_of_miss_(std::log1p(-1.0 / chance)), cap_(cap) {}

int GeometricDraws::draw_once(SeededRandom& random, int chance, int cap) {
  return formula(1 - random.fraction(), std::log1p(-1.0 / chance), cap);
}

int GeometricDraws::formula(double rest, double log_of_miss, int cap) {
  return static_cast<int>(std::min<double>(std::log(rest) / log_of_miss, cap));
}

/// The value grows as the rest shrinks, so the ends of the range bound it, with a margin for the rounding of the
/// values in between. A step lies where the value is a whole number, at a rest that the exponential gives to far
/// better than a place.
GeometricDraws::Range GeometricDraws::range_from(std::uint64_t first_bits) const {
  const std::uint64_t last_bits = first_bits + (std::uint64_t{1} << offset_bits) - 1;
  const double first = std::bit_cast<double>(first_bits);
  const double last = std::bit_cast<double>(last_bits);
  const double lowest = std::log(last) / log_of_miss_ * (1 - error_bound);
  const double highest = std::log(first) / log_of_miss_ * (1 + error_bound);
  if (lowest >= cap_) return {static_cast<std::uint16_t>(cap_), 0};

  const double answer = std::floor(lowest);
  if (std::floor(highest) == answer) return {static_cast<std::uint16_t>(answer), 0};
  if (std::floor(highest) > answer + 1) return {stepped, 0};

  const double step_rest = std::exp((answer + 1) * log_of_miss_);
  const double place = std::floor((step_rest - first) / (last - first) * place_count);
  const double step = std::clamp(place + 2, 0.0, double{place_count + unsure_places});
  return {static_cast<std::uint16_t>(answer), static_cast<std::uint16_t>(step)};
}

}  // namespace terravox
