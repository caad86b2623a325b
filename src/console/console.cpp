/*
 * Runs one session of the game, from opening the world to shutting the server down. `play` sets up
 * a `Stage` and hands it to `play_at_terminal`, which mixes typed lines with steps of real time,
 * or to `play_script`, which plays line after line. Both send their lines through `play_line`. The
 * exit code is a success only if the input was sound, the server has not failed and the answers
 * could be written.
 */
#include "console/console.hpp"

#include <cstdlib>
#include <istream>
#include <ostream>
#include <system_error>

#include <unistd.h>

#include "builtin/game_host.hpp"
#include "console/input/input_lines.hpp"
#include "console/input/stop_signal.hpp"
#include "console/input/terminal_input.hpp"
#include "console/stage.hpp"
#include "console/verbs/verbs.hpp"

namespace terravox {
namespace {

constexpr std::string_view single_player_name = "player";

ServerConfig server_config(const ConsoleOptions& options) {
  return {
      .world_folder = options.world_folder,
      .data_folder = options.data_folder,
      .seed = options.seed,
      .multiplayer = options.multiplayer,
      .settings = options.settings,
      .time_source = options.at_terminal ? TimeSource::system : TimeSource::simulated,
      .environment = options.environment,
      .log_sink = options.log_sink,
  };
}

/// False for a malformed line. The line itself is never repeated, since it may hold a password.
bool play_line(Stage& stage, const InputLine& line, int line_number, std::ostream& errors) {
  // A line that is too long is refused like a verb that cannot be done, but does not count as
  // malformed, so a script goes on after it.
  if (line.is_too_long) {
    stage.report(Outcome::refused("the line is too long"));
    stage.flush();
    return true;
  }

  const std::optional<std::string> complaint = run_line(stage, line.text);
  // Flushed before the complaint is written, so that the answers so far come out ahead of the
  // error.
  stage.flush();
  if (complaint) errors << fmt::format("error: line {}: {}\n", line_number, *complaint);
  return !complaint;
}

// Stops at the first malformed line, unlike the terminal, where the player can simply type again.
bool play_script(Stage& stage, const ConsoleStreams& streams) {
  LineSplitter splitter;
  int number = 1;
  try {
    for (; !stage.is_over(); ++number) {
      const std::optional<InputLine> line = read_script_line(streams.script, splitter);
      // A signal can cut a read short, and half a line must not be played.
      if (!line || stop_was_signalled()) break;
      if (!play_line(stage, *line, number, streams.errors)) return false;
    }
  } catch (const std::system_error& failure) {
    streams.errors << fmt::format("error: line {}: {}\n", number, failure.what());
    return false;
  }
  return true;
}

/// False when the input could not be read.
bool play_at_terminal(Stage& stage, const ConsoleStreams& streams) {
  TerminalInput input(STDIN_FILENO);
  int number = 0;
  stage.screen().print("Type `help` for the verbs.");
  while (!stage.is_over()) {
    stage.screen().show_prompt();
    // Waits for a line no longer than until the next step is due. Without a line, the loop either
    // ends with the input or passes one step.
    if (const std::optional<InputLine> line = input.read_line_until(stage.next_step_time())) {
      // Must come before anything is printed, since `print` would otherwise erase the line on
      // which the cursor stands.
      stage.screen().prompt_was_answered();
      // Ctrl-D, unlike Enter, leaves the cursor behind what was typed.
      if (input.has_ended()) stage.screen().print("");
      // The result is ignored on purpose of the loop: a malformed line is reported and the game
      // goes on.
      play_line(stage, *line, ++number, streams.errors);
    } else if (input.has_ended()) {
      break;
    } else {
      stage.pass_steps(1);
    }
  }
  stage.screen().hide_prompt();
  if (input.failure()) streams.errors << fmt::format("error: cannot read the input: {}\n", *input.failure());
  return !input.failure();
}

bool play(GameHost& host, const ConsoleOptions& options, const ConsoleStreams& streams) {
  Stage stage(host.game(), Screen(streams.answers, options.at_terminal), options.at_terminal);
  // Stays true if the guarded run ends before the input has been played; `has_failed` is then what
  // can still spoil the result.
  bool is_input_sound = true;
  host.server().run_guarded([&] {
    if (!options.multiplayer) stage.report(stage.join(single_player_name, {}));
    stage.flush();
    is_input_sound = options.at_terminal ? play_at_terminal(stage, streams) : play_script(stage, streams);
  });

  stage.close();
  host.server().shut_down();
  stage.flush();
  // Tested after the last flush, because a stream may buffer its output and show a failed write
  // only then. The stream stays failed, so earlier write errors are found here too.
  if (!streams.answers) throw std::runtime_error("the answers could not be written");
  return is_input_sound && !host.server().has_failed();
}

}  // namespace

int run_console(const ConsoleOptions& options, const ModList& mods, const ConsoleStreams& streams) {
  try {
    GameHost host(server_config(options), mods);
    return play(host, options, streams) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& failure) {
    // Also catches what is thrown while the world is being opened, before there is a stage to
    // report on.
    streams.errors << fmt::format("error: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}

}  // namespace terravox
