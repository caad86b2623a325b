/*
 * Implements the chat commands that load, delete or relight the map blocks of an area.
 * `area_command` wraps each action in the same definition, whose function calls `run_on_area`;
 * that reads the corners, refuses an oversized area and only then runs the action. Deleting and
 * relighting answer with their outcome, while `emerge_blocks` answers that it has started and goes
 * on in callbacks. Those share one `EmergeProgress`: the block callback updates it and reports the
 * end, and a timer reads it for interim messages.
 */
#include <memory>

#include "builtin/common/scheduler.hpp"
#include "builtin/game/commands/builtin_commands.hpp"
#include "builtin/game/commands/parameters.hpp"
#include "platform/map/blocks/block_loader.hpp"
#include "platform/map/light/lighting.hpp"
#include "platform/players/chat.hpp"
#include "platform/players/players.hpp"
#include "platform/server/clock.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

/// A cube 1024 nodes wide: a slip of the keyboard must not keep the server busy for days, or erase a world.
constexpr std::int64_t max_area_blocks = 64 * 64 * 64;
constexpr double seconds_between_reports = 2;

/// Two opposite corners, as the player gave them.
using Corners = std::pair<Vec3, Vec3>;

/// Gets the area and the words "<first corner> to <second corner>".
using AreaAction = CommandResult (*)(Game&, std::string_view caller, const NodeArea&, std::string_view range);

// Nothing when the player is not online. A radius that is missing or not a number counts as 0,
// which leaves the player's own position as both corners. With radius 2 at (10, 5, -3) the corners
// are (8, 3, -5) and (12, 7, -1).
std::optional<Corners> player_area_around(const Players& players, std::string_view name, std::optional<double> radius) {
  const PlayerHandle player = players.find_online_player(name);
  if (!player) return std::nullopt;
  return Corners{player.obj_position() - radius.value_or(0), player.obj_position() + radius.value_or(0)};
}

// Treats block positions as nodes, so that the volume counts blocks. A block that the area only
// touches counts whole: nodes 15 to 16 along x already take in two blocks, 0 and 1.
std::int64_t count_blocks(const NodeArea& area) {
  const BlockPos low = BlockPos::of(area.min);
  const BlockPos high = BlockPos::of(area.max);
  return NodeArea{{low.x, low.y, low.z}, {high.x, high.y, high.z}}.volume();
}

CommandResult run_on_area(Game& game, std::string_view caller, std::string_view parameters, AreaAction action) {
  TextScanner scanner(parameters);
  const bool is_here = scanner.take_word() == "here";
  // `parse_area` gets the full text again, since the first word taken off above may be part of a
  // corner.
  const std::optional<Corners> corners =
      is_here ? player_area_around(game.players, caller, parse_number(scanner.take_word())) : parse_area(parameters);
  if (!corners && is_here) return fail_with("Unable to get player {} position", caller);
  if (!corners) return fail_with("Incorrect area format. Expected: (x1,y1,z1) (x2,y2,z2)");

  const auto [first, second] = *corners;
  const NodeArea area = NodeArea::between(nearest_node(first), nearest_node(second));
  // Has to come before the action, which starts to load or erase blocks right away.
  if (count_blocks(area) > max_area_blocks) {
    return fail_with("That area is too large (at most {} map blocks).", max_area_blocks);
  }
  // Names the corners in the order in which the player gave them, which need not be that of
  // `area`.
  return action(game, caller, area, fmt::format("{} to {}", rounded_position(first), rounded_position(second)));
}

struct EmergeProgress {
  std::string requester;
  double start_seconds = 0;
  int blocks_done = 0;
  /// Known from the first block on.
  int blocks_total = 0;
};

void count_emerged_block(Game& game, EmergeProgress& progress, int remaining) {
  // `remaining` leaves out the block at hand: with 8 blocks the first call brings 7, so the total
  // is 8 and the eighth call sends the message.
  if (progress.blocks_total == 0) progress.blocks_total = remaining + 1;
  if (++progress.blocks_done != progress.blocks_total) return;

  const double milliseconds = (game.clock.processor_seconds() - progress.start_seconds) * 1000;
  game.chat.send_chat_to(progress.requester,
                         fmt::format("Finished emerging {} blocks in {:.2f}ms.", progress.blocks_total, milliseconds));
}

void queue_progress_report(Game& game, const std::shared_ptr<const EmergeProgress>& progress) {
  game.scheduler.run_after(seconds_between_reports, [&game, progress] {
    const int done = progress->blocks_done;
    const int total = progress->blocks_total;
    // Ends the chain of reports once all blocks are done. It also holds at 0 of 0, so the division
    // below has a total above 0.
    if (done == total) return;

    game.chat.send_chat_to(progress->requester, fmt::format("emergeblocks update: {}/{} blocks emerged ({:.1f}%)", done,
                                                            total, 100.0 * done / total));
    // The scheduled function runs once, so each report queues the next.
    queue_progress_report(game, progress);
  });
}

CommandResult emerge_blocks(Game& game, std::string_view caller, const NodeArea& area, std::string_view range) {
  // Shared by both callbacks, which may run after this function has returned. The start time is
  // taken before the request, so that it covers the whole load.
  const auto progress =
      std::make_shared<EmergeProgress>(EmergeProgress{std::string(caller), game.clock.processor_seconds()});
  game.blocks.load_or_generate_area(
      area, [&game, progress](BlockPos, int remaining) { count_emerged_block(game, *progress, remaining); });
  queue_progress_report(game, progress);
  return answer_with("Started emerge of area ranging from {}", range);
}

CommandResult delete_blocks(Game& game, std::string_view, const NodeArea& area, std::string_view range) {
  if (!game.blocks.erase_area_blocks(area)) return fail_with("Failed to clear one or more blocks in area");
  return answer_with("Successfully cleared area ranging from {}", range);
}

CommandResult fix_light(Game& game, std::string_view, const NodeArea& area, std::string_view range) {
  if (!game.platform.lighting.recompute_area_light(area)) return fail_with("Failed to load one or more blocks in area");
  return answer_with("Successfully reset light in the area ranging from {}", range);
}

ChatCommandDef area_command(std::string_view summary, AreaAction action) {
  return {
      .command_syntax = "(here [<radius>]) | (<pos1> <pos2>)",
      .command_summary = fmt::format("{} (<pos1> and <pos2> must be in parentheses)", summary),
      .command_privileges = {"server"},
      .command_fn = [action](Game& game, std::string_view caller,
                             std::string_view parameters) { return run_on_area(game, caller, parameters, action); },
  };
}

}  // namespace

void define_area_commands(ChatCommands& commands) {
  commands.define_chat_command(
      "emergeblocks",
      area_command("Load (or, if nonexistent, generate) map blocks contained in area pos1 to pos2", emerge_blocks));
  commands.define_chat_command("deleteblocks",
                               area_command("Delete map blocks contained in area pos1 to pos2", delete_blocks));
  commands.define_chat_command("fixlight",
                               area_command("Resets lighting in the area between pos1 and pos2", fix_light));
}

}  // namespace terravox
