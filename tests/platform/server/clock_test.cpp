/*
 * Drives a simulated clock by hand and checks how game time, calendar and wall time advance, are
 * stored and are read back. Store and files have no folder, so a second Clock over the same store
 * stands for a restart.
 */
#include "platform/server/clock.hpp"

#include <limits>

#include <gtest/gtest.h>

#include "platform/server/settings.hpp"
#include "platform/storage/world_files.hpp"
#include "platform/storage/world_store.hpp"
#include "support/errors.hpp"
#include "support/records/bytes.hpp"

namespace terravox {
namespace {

class ClockTest : public testing::Test {
 protected:
  // The order matters: settings is built from files, and clock from store and settings.
  WorldStore store{std::nullopt};
  WorldFiles files{std::nullopt};
  Settings settings{files, {}, false};
  Clock clock{store, settings, TimeSource::simulated};
};

TEST_F(ClockTest, ADayIsExactlyTwentyMinutesOfStepsAndIsStored) {
  const double morning = clock.day_fraction();
  const std::int64_t start = clock.wall_seconds();
  // 24,000 steps of 0.05 s make 1200 s. As 0.05 has no exact binary form, a plain sum of doubles
  // could drift and fail the exact comparisons below.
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

  // 0.23 lies before the current 0.9, so the clock goes on into the next day. The NaN after it
  // changes nothing.
  clock.set_day_fraction(1.23);
  clock.set_day_fraction(std::nan(""));
  settings.setting_put("time_speed", "0");
  clock.advance(10);
  EXPECT_EQ(clock.day_fraction(), 0.23);
  EXPECT_EQ(clock.days_elapsed(), 1);
}

std::string clock_record(std::int64_t game, std::int64_t calendar, std::int64_t wall) {
  ByteWriter writer;
  for (const std::int64_t time : {game, calendar, wall}) writer.write_signed(time);
  return writer.take();
}

TEST_F(ClockTest, AStoredTimeOutOfRangeIsDamage) {
  // One day in microseconds: 24 * 3600 * 1,000,000.
  constexpr std::int64_t a_day = 86'400'000'000;
  constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
  // The first six records have a single bad time each, so no other fault can cause the refusal;
  // the last has bytes left over.
  const std::string damaged[] = {
      clock_record(-1, a_day, a_day),
      clock_record(a_day, -a_day, a_day),
      clock_record(a_day, a_day, -1),
      clock_record(most, a_day, a_day),
      clock_record(a_day, most, a_day),
      clock_record(a_day, a_day, most),
      clock_record(a_day, a_day, a_day) + "more",
  };
  for (const std::string& record : damaged) {
    store.write(RecordKind::world, "clock", record);
    EXPECT_THROW(Clock(store, settings, TimeSource::simulated), StorageError);
  }
}

TEST_F(ClockTest, TimeStopsAtItsEndRatherThanOverflowing) {
  settings.setting_put("time_speed", "86400");
  // Each step is cut to a thousand years, and together they run past the end of a signed count of microseconds.
  for (int step = 0; step < 400; ++step) clock.advance(1e12);
  // Even at the end of time, this must not overflow, and the saved times must stay below the
  // maximum that a reopened clock refuses.
  clock.set_day_fraction(0.25);
  clock.save();

  const Clock reopened(store, settings, TimeSource::simulated);
  EXPECT_GT(reopened.game_seconds(), 1e12);
  EXPECT_GT(reopened.days_elapsed(), 0);
  EXPECT_EQ(reopened.days_elapsed(), clock.days_elapsed());
}

}  // namespace
}  // namespace terravox
