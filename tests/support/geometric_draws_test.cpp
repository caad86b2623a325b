#include "support/geometric_draws.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

namespace terravox {
namespace {

constexpr int cap = 4096;
/// The largest fraction, in units of 2^-53.
constexpr std::int64_t last_whole = (std::int64_t{1} << 53) - 1;

/// What the table must give, worked out as the game worked it out before it had one.
int by_formula(double fraction, int chance) {
  return static_cast<int>(std::min<double>(std::log(1 - fraction) / std::log1p(-1.0 / chance), cap));
}

class GeometricDrawsTest : public testing::TestWithParam<int> {};

TEST_P(GeometricDrawsTest, DrawsAsTheFormulaDoesFromTheSameGenerator) {
  GeometricDraws draws(GetParam(), cap);
  SeededRandom random(7);
  SeededRandom reference(7);
  for (int count = 0; count < 200'000; ++count) {
    ASSERT_EQ(draws.draw(random), by_formula(reference.fraction(), GetParam())) << "draw " << count;
  }
}

/// Just either side of each value of 1 - u at which the answer steps, where a range of the table is split, and at the
/// ends of the table.
TEST_P(GeometricDrawsTest, DrawsAsTheFormulaDoesAtEveryStep) {
  const int chance = GetParam();
  GeometricDraws draws(chance, cap);
  const double log_of_miss = std::log1p(-1.0 / chance);
  for (int step = 1; step <= cap; ++step) {
    const double rest = std::exp(step * log_of_miss);
    const auto whole = static_cast<std::int64_t>(std::round((1 - rest) * 0x1p53));
    for (std::int64_t near = std::max<std::int64_t>(whole - 3, 0); near <= std::min(whole + 3, last_whole); ++near) {
      const double fraction = static_cast<double>(near) * 0x1p-53;
      ASSERT_EQ(draws.for_fraction(fraction), by_formula(fraction, chance)) << "step " << step;
    }
  }
  for (const double fraction : {0.0, 0x1p-53, 0.5, 1 - 0x1p-5, 1 - 0x1p-5 - 0x1p-53, 1 - 0x1p-53}) {
    EXPECT_EQ(draws.for_fraction(fraction), by_formula(fraction, chance)) << fraction;
  }
}

INSTANTIATE_TEST_SUITE_P(Chances, GeometricDrawsTest, testing::Values(2, 8, 15, 40, 100, 500, 5'000, 100'000));

}  // namespace
}  // namespace terravox
