/*
 * Lets players ask who changed a node and undo an actor's recent changes. A check takes two steps:
 * the command stores what the caller wants to know under their name, and their next punch picks it
 * up and reports on the punched node. The stored requests are shared by the command and the punch
 * handler, both set up in define_rollback_commands. Reverting happens within the command itself
 * and needs no punch.
 */
#include <memory>

#include "builtin/game/commands/builtin_commands.hpp"
#include "builtin/game/handlers.hpp"
#include "platform/map/block_pos.hpp"
#include "platform/map/rollback/rollback.hpp"
#include "platform/players/chat.hpp"
#include "platform/server/clock.hpp"
#include "platform/server/settings.hpp"
#include "support/geometry/position_text.hpp"
#include "support/text/numbers.hpp"
#include "support/text/text_scanner.hpp"

namespace terravox {
namespace {

constexpr double default_check_seconds = 86400;
constexpr double default_check_limit = 5;
constexpr double max_check_limit = 100;
constexpr double default_revert_seconds = 60;
constexpr std::size_t max_shown_log_lines = 100;

/// What a player wants to know about the next node they punch.
struct RollbackCheck {
  // Already capped when stored; see await_punch.
  int range = 0;
  double seconds = 0;
  int limit = 0;
};

using PunchWaiters = NameMap<RollbackCheck>;

// An unset flag counts as off.
bool is_recording(const Game& game) {
  return game.settings.setting_flag("enable_rollback_recording").value_or(false);
}

CommandResult not_recording() {
  return fail_with("Rollback functions are disabled.");
}

// Reads one run of digits after optional spaces, with no sign or decimal point. When none is found
// the caller falls back to its default, so "3 600" gives a range of 3, 600 seconds and the default
// limit of 5.
std::optional<double> take_number(TextScanner& scanner) {
  scanner.take_any_of(" ");
  return parse_number(scanner.take_any_of(digit_characters));
}

CommandResult await_punch(Game& game, PunchWaiters& waiters, std::string_view caller, std::string_view parameters) {
  if (!is_recording(game)) return not_recording();

  TextScanner scanner(parameters);
  const double range = take_number(scanner).value_or(0);
  const double seconds = take_number(scanner).value_or(default_check_seconds);
  const double limit = take_number(scanner).value_or(default_check_limit);
  // Refused before anything is stored, so a request the caller made earlier keeps waiting.
  if (limit > max_check_limit) return fail_with("That limit is too high!");

  // A caller has at most one request, and a new one replaces the old. The range is capped without
  // an error, unlike the limit.
  waiters[std::string(caller)] = {std::min(truncate_to_int(range), 2 * world_limit), seconds, truncate_to_int(limit)};
  return answer_with("Punch a node (range={}, seconds={}s, limit={})", number_to_text(range), number_to_text(seconds),
                     number_to_text(limit));
}

void report_actions(Game& game, std::string_view name, NodePos pos, const RollbackCheck& check) {
  const auto tell = [&](std::string_view line) { game.chat.send_chat_to(name, line); };
  tell(fmt::format("Checking {}...", format_position(pos)));

  // No value means rollback is unavailable, while an empty list means that nothing was found. The
  // punch may come long after the command made its own check.
  const auto actions = game.platform.rollback.rollback_actions_at(pos, check.range, check.seconds, check.limit);
  if (!actions) return tell("Rollback functions are disabled");
  if (actions->empty()) {
    return tell(fmt::format("Nobody has touched the specified location in {} seconds", number_to_text(check.seconds)));
  }

  // The oldest first, as they happened.
  for (auto action = actions->rbegin(); action != actions->rend(); ++action) {
    tell(fmt::format("{} {} {} -> {} {} seconds ago.", format_position(action->pos), action->actor,
                     action->old_node.name(), action->new_node.name(), game.clock.wall_seconds() - action->time));
  }
}

// Runs on every punch. Extracting the entry removes it, so one request answers one punch, and
// punches by players who asked nothing find no entry. The extracted node owns the name and the
// request, so both stay valid for the report.
void answer_punch(Game& game, PunchWaiters& waiters, NodePos pos, PlayerHandle puncher) {
  const auto waiter = waiters.extract(puncher.player_login_name());
  if (waiter) report_actions(game, waiter.key(), pos, waiter.mapped());
}

// Every line ends in a line break, so the verdict that revert_actions appends starts on its own
// line. 100 lines are still shown, but 101 are replaced by the notice.
std::string format_revert_log(const std::vector<std::string>& lines) {
  if (lines.size() > max_shown_log_lines) return "(log is too long to show)\n";

  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

CommandResult revert_actions(Game& game, std::string_view caller, std::string_view parameters) {
  if (!is_recording(game)) return not_recording();

  TextScanner scanner(parameters);
  const bool names_actor = scanner.skip(":");
  const std::string_view name = scanner.take_word();
  if (name.empty()) return fail_with("Invalid parameters. See /help rollback and /help rollback_check.");

  // A leading colon passes the actor on as typed, without the colon. Otherwise it is taken as a
  // player: "Ann 30" reverts "player:Ann" over 30 seconds.
  const std::string actor = fmt::format("{}{}", names_actor ? "" : "player:", name);
  const double seconds = take_number(scanner).value_or(default_revert_seconds);
  // Sent directly so that the caller sees it before the revert starts; the result comes back only
  // when it is over.
  game.chat.send_chat_to(caller,
                         fmt::format("Reverting actions of {} since {} seconds.", actor, number_to_text(seconds)));

  const RevertReport report = game.platform.rollback.rollback_revert_actor(actor, seconds);
  return {report.succeeded, fmt::format("{}Reverting actions {}", format_revert_log(report.log_lines),
                                        report.succeeded ? "succeeded." : "FAILED.")};
}

}  // namespace

void define_rollback_commands(ChatCommands& commands, Game& game) {
  // Shared ownership keeps the map alive after this function returns, for as long as the punch
  // handler or the command still holds it.
  const auto rollback_punch_waiters = std::make_shared<PunchWaiters>();
  game.handlers.add_node_punch_handler(
      [&game, rollback_punch_waiters](NodePos pos, Node, PlayerHandle puncher, const AimTarget&) {
        answer_punch(game, *rollback_punch_waiters, pos, puncher);
      });

  const auto check = [rollback_punch_waiters](Game& game, std::string_view caller, std::string_view parameters) {
    return await_punch(game, *rollback_punch_waiters, caller, parameters);
  };
  commands.define_chat_command(
      "rollback_check", {"[<range>] [<seconds>] [<limit>]",
                         "Check who last touched a node or a node near it within the time specified by <seconds>. "
                         "Default: range = 0, seconds = 86400 = 24h, limit = 5",
                         {"rollback"},
                         check});
  commands.define_chat_command("rollback", {"(<name> [<seconds>]) | (:<actor> [<seconds>])",
                                            "Revert actions of a player. Default for <seconds> is 60",
                                            {"rollback"},
                                            revert_actions});
}

}  // namespace terravox
