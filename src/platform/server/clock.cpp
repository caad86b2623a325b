/*
 * Keeps three times that move forward with the server's steps: game time, calendar time and a
 * simulated wall clock. They begin at fixed values unless the world's stored record replaces them,
 * and `advance` moves all three, the calendar at its own speed. The time source decides whether
 * wall and processor time are read from these or from the system.
 */
#include "platform/server/clock.hpp"

#include <algorithm>
#include <ctime>

#include <fmt/format.h>

#include "platform/server/settings.hpp"
#include "platform/storage/world_store.hpp"
#include "support/errors.hpp"
#include "support/records/bytes.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view record_key = "clock";
constexpr Ticks day_length = 24h;
constexpr Ticks first_morning = 8h;
constexpr std::chrono::sys_days simulated_start = std::chrono::January / 1 / 2024;
/// A day in every second.
constexpr double max_time_speed = 86'400;
/// Every time stops here: far beyond any run, even at the highest time speed, and far enough from the end of
/// `Ticks` that a step, or a day, added to it cannot overflow.
constexpr Ticks latest_time = std::chrono::duration_cast<Ticks>(std::chrono::years(200'000));

/// Spans are never negative.
Ticks later_by(Ticks time, Ticks span) {
  return std::min(time + span, latest_time);
}

// The range is checked on reading because `later_by` counts on it to add without overflow.
Ticks read_time(ByteReader& reader) {
  const Ticks time(reader.read_signed());
  require_sound_record(time >= Ticks::zero() && time <= latest_time, "a time in it is out of range");
  return time;
}

}  // namespace

Clock::Clock(WorldStore& store, const Settings& settings, TimeSource source)
    : store_(store),
      settings_(settings),
      source_(source),
      calendar_time_(first_morning),
      simulated_wall_time_(simulated_start.time_since_epoch()) {
  store_.read_into(RecordKind::world, record_key, [this](std::string_view bytes) {
    ByteReader reader(bytes);
    // The order must match the one in which `save` writes.
    for (Ticks* time : {&game_time_, &calendar_time_, &simulated_wall_time_}) *time = read_time(reader);
    require_sound_record(reader.at_end(), "bytes follow its end");
  });
}

double Clock::game_seconds() const {
  return to_seconds(game_time_);
}

std::int64_t Clock::world_seconds() const {
  return game_time_ / 1s;
}

double Clock::day_fraction() const {
  // A calendar time of 30 hours leaves 6 after whole days are taken off, which gives 0.25.
  return static_cast<double>((calendar_time_ % day_length).count()) / static_cast<double>(day_length.count());
}

void Clock::set_day_fraction(double fraction) {
  if (!std::isfinite(fraction)) return;

  const Ticks wanted = to_ticks(floor_mod(fraction, 1.0) * to_seconds(day_length));
  // The added day keeps the difference from being negative, and the last remainder makes it zero
  // when the wanted time is now. At 8:00 with 0.25 asked for, 24 + 6 - 8 = 22 hours are added,
  // which leads to 6:00 on the next day.
  calendar_time_ = later_by(calendar_time_, (day_length + wanted - calendar_time_ % day_length) % day_length);
}

int Clock::days_elapsed() const {
  return static_cast<int>(calendar_time_ / day_length);
}

std::int64_t Clock::wall_seconds() const {
  return wall_time() / 1s;
}

double Clock::processor_seconds() const {
  if (source_ == TimeSource::simulated) return game_seconds();
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

void Clock::advance(double seconds) {
  // Without the setting the calendar stands still, and a negative speed counts as 0. At a speed of
  // 72, a step of 0.1 seconds moves the calendar by 7.2 seconds.
  const double time_speed = std::clamp(settings_.setting_number("time_speed").value_or(0), 0.0, max_time_speed);
  game_time_ = later_by(game_time_, to_ticks(seconds));
  simulated_wall_time_ = later_by(simulated_wall_time_, to_ticks(seconds));
  calendar_time_ = later_by(calendar_time_, to_ticks(seconds * time_speed));
}

void Clock::save() {
  ByteWriter writer;
  // Stores the wall time in use, not the simulated field, so a world last run on the system clock
  // goes on from that time when it is next run on the simulated one.
  for (const Ticks time : {game_time_, calendar_time_, wall_time()}) writer.write_signed(time.count());
  store_.write(RecordKind::world, record_key, writer.take());
}

Ticks Clock::wall_time() const {
  if (source_ == TimeSource::simulated) return simulated_wall_time_;
  return std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
}

}  // namespace terravox
