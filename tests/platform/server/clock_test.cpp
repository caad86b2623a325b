#include "platform/server/clock.hpp"

#include <gtest/gtest.h>

#include "platform/server/settings.hpp"
#include "platform/storage/world_files.hpp"
#include "platform/storage/world_store.hpp"

namespace terravox {
namespace {

class ClockTest : public testing::Test {
 protected:
  WorldStore store{std::nullopt};
  WorldFiles files{std::nullopt};
  Settings settings{files, {}, false};
  Clock clock{store, settings, TimeSource::simulated};
};

TEST_F(ClockTest, ADayIsExactlyTwentyMinutesOfStepsAndIsStored) {
  const double morning = clock.day_fraction();
  const std::int64_t start = clock.wall_seconds();
  for (int step = 0; step < 24'000; ++step) clock.advance(0.05);
  clock.save();

  const Clock reopened(store, settings, TimeSource::simulated);
  EXPECT_EQ(reopened.game_seconds(), 1200);
  EXPECT_EQ(reopened.wall_seconds(), start + 1200);
  EXPECT_EQ(reopened.day_fraction(), morning);
  EXPECT_EQ(reopened.days_elapsed(), 1);
}

TEST_F(ClockTest, SettingTheTimeMovesItForward) {
  clock.set_day_fraction(0.9);
  clock.set_day_fraction(0.9);
  EXPECT_EQ(clock.days_elapsed(), 0);

  clock.set_day_fraction(1.23);
  clock.set_day_fraction(std::nan(""));
  settings.setting_put("time_speed", "0");
  clock.advance(10);
  EXPECT_EQ(clock.day_fraction(), 0.23);
  EXPECT_EQ(clock.days_elapsed(), 1);
}

}  // namespace
}  // namespace terravox
