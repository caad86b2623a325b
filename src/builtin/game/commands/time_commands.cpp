/*
 * Shows and sets the time of day and shows the day count through chat commands. The clock keeps
 * the time as a fraction of a day, so a clock time or a number of millihours is checked, brought
 * to such a fraction and passed to one function that sets the clock and logs who did it. Showing
 * the time goes the other way, from the fraction to whole minutes.
 */
#include "builtin/game/accounts/accounts.hpp"
#include "builtin/game/commands/builtin_commands.hpp"
#include "platform/server/clock.hpp"
#include "platform/server/log.hpp"
#include "support/text/numbers.hpp"
#include "support/text/text_scanner.hpp"

namespace terravox {
namespace {

constexpr int hours_per_day = 24;
constexpr int minutes_per_hour = 60;
constexpr int minutes_per_day = hours_per_day * minutes_per_hour;
constexpr double millihours_per_day = 24000;

// The minute is padded and the hour is not: 65 gives "1:05".
std::string format_clock_time(int minute_of_day) {
  return fmt::format("{}:{:02}", minute_of_day / minutes_per_hour, minute_of_day % minutes_per_hour);
}

CommandResult show_time(const Clock& clock) {
  // Without it, some minutes that were just set would read as the minute before.
  constexpr double rounding_allowance = 1e-9;
  const int minute_of_day = floor_to_int(clock.day_fraction() * minutes_per_day + rounding_allowance);
  // The remainder is needed because the allowance can lift the last instant of a day to minute
  // 1440, which has to read as 0:00.
  return answer_with("Current time is {}", format_clock_time(minute_of_day % minutes_per_day));
}

CommandResult set_time(Game& game, std::string_view caller, double day_fraction, std::string_view as_text) {
  game.clock.set_day_fraction(day_fraction);
  game.log.action("{} sets time to {}", caller, as_text);
  return answer_with("Time of day changed.");
}

CommandResult set_clock_time(Game& game, std::string_view caller, std::optional<int> hour, std::optional<int> minute) {
  // Only the upper bound is tested, since the caller passes numbers read from digits alone, which
  // have no sign.
  if (!hour || *hour >= hours_per_day) return fail_with("Invalid hour (must be between 0 and 23 inclusive).");
  if (!minute || *minute >= minutes_per_hour) return fail_with("Invalid minute (must be between 0 and 59 inclusive).");

  // For 6:30 this is 6 * 60 + 30 = 390, which is stored as 390 / 1440 of a day.
  const int minute_of_day = *hour * minutes_per_hour + *minute;
  return set_time(game, caller, static_cast<double>(minute_of_day) / minutes_per_day, format_clock_time(minute_of_day));
}

CommandResult set_millihours(Game& game, std::string_view caller, std::optional<double> millihours) {
  if (!millihours) return fail_with("Invalid time.");

  // Unlike `floor_mod` alone, this stays exact for a huge number.
  const double within_day = floor_mod(std::fmod(*millihours, millihours_per_day), millihours_per_day);
  return set_time(game, caller, within_day / millihours_per_day, number_to_text(*millihours));
}

CommandResult show_or_set_time(Game& game, std::string_view caller, std::string_view parameters) {
  if (parameters.empty()) return show_time(game.clock);
  // Showing the time is open to everyone, so the privilege is checked only once there is something
  // to set.
  if (!game.accounts.player_has_privileges(caller, "settime")) {
    return fail_with("You don't have permission to run this command (missing privilege: settime).");
  }

  TextScanner scanner(parameters);
  const std::string_view hour = scanner.take_any_of(digit_characters);
  const std::string_view minute = scanner.skip(":") ? scanner.take_any_of(digit_characters) : "";
  // Only digits, a colon and digits make a clock time. With "6000" the minute stays empty, so the
  // whole text is read again as millihours, which also lets fractions and signs through to the
  // number parser.
  if (hour.empty() || minute.empty() || !scanner.at_end())
    return set_millihours(game, caller, parse_number(parameters));
  return set_clock_time(game, caller, parse_integer(hour), parse_integer(minute));
}

CommandResult show_days(Game& game, std::string_view, std::string_view) {
  return answer_with("Current day is {}", game.clock.days_elapsed());
}

}  // namespace

void define_time_commands(ChatCommands& commands) {
  commands.define_chat_command("time",
                               {"[<0..23>:<0..59> | <0..24000>]", "Show or set time of day", {}, show_or_set_time});
  commands.alias_chat_command("settime", "time");
  commands.define_chat_command("days", {"", "Show day count since world creation", {}, show_days});
}

}  // namespace terravox
