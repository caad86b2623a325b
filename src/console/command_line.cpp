#include "console/command_line.hpp"

#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "console/console.hpp"
#include "console/stop_signal.hpp"

namespace terravox {
namespace {

constexpr std::string_view log_file_name = "terravox.log";

struct CommandLine {
  std::string world_folder = "worlds/default";
  std::optional<std::int64_t> seed;
  bool multiplayer = false;
  std::vector<std::string> assignments;
  std::string script;
};

std::string check_assignment(const std::string& text) {
  const std::size_t equals = text.find('=');
  return equals == 0 || equals == std::string::npos ? "expected KEY=VALUE" : "";
}

void describe_options(CLI::App& app, CommandLine& line) {
  app.set_version_flag("--version", "terravox " TERRAVOX_VERSION);
  app.add_option("--world", line.world_folder, "The world's folder, opened or created")
      ->type_name("DIR")
      ->capture_default_str();
  app.add_option("--seed", line.seed, "Fixes a new world's map, and the game's random numbers")->type_name("N");
  app.add_flag("--multiplayer", line.multiplayer, "Nobody is online until `join`");
  app.add_option("--set", line.assignments, "A setting for this run; may be repeated")
      ->type_name("KEY=VALUE")
      ->allow_extra_args(false)
      ->check(check_assignment);
  app.add_option("--script", line.script, "Plays the file's verbs in place of standard input")
      ->type_name("FILE")
      ->check(CLI::ExistingFile.description(""));
  app.footer(
      "At a terminal the game runs in real time; `help` lists the verbs.\n"
      "With a script or piped input, time passes only by `wait` and by verbs that take time.");
}

NameMap<std::string> settings_of(const CommandLine& line) {
  NameMap<std::string> settings;
  for (const std::string& assignment : line.assignments) {
    const std::size_t equals = assignment.find('=');
    settings[assignment.substr(0, equals)] = assignment.substr(equals + 1);
  }
  return settings;
}

/// The log would bury the prompt, so it goes to a file. Errors are shown as well, since they may end the run.
LogSink make_terminal_log_sink(const std::filesystem::path& world_folder) {
  return [to_file = make_file_log_sink(world_folder / log_file_name), to_stderr = make_stderr_log_sink()](
             LogLevel level, std::string_view text) {
    to_file(level, text);
    if (level == LogLevel::error) to_stderr(level, text);
  };
}

int run(const CommandLine& line, const ModList& mods, const std::filesystem::path& data_folder) {
  std::ifstream script_file;
  if (!line.script.empty()) {
    script_file.open(line.script);
    if (!script_file) throw std::system_error(errno, std::generic_category(), line.script);
  }

  const bool at_terminal = line.script.empty() && isatty(STDIN_FILENO) != 0;
  const ConsoleOptions options{
      .world_folder = line.world_folder,
      .data_folder = data_folder,
      .seed = line.seed,
      .multiplayer = line.multiplayer,
      .settings = settings_of(line),
      .environment = Environment::of_this_process(),
      .log_sink = at_terminal ? make_terminal_log_sink(line.world_folder) : make_stderr_log_sink(),
      .at_terminal = at_terminal,
  };
  catch_stop_signals();
  return run_console(options, mods, {line.script.empty() ? std::cin : script_file, std::cout, std::cerr});
}

}  // namespace

int run_command_line(int argument_count, const char* const* arguments, const ModList& mods,
                     const std::filesystem::path& data_folder) {
  CLI::App app("Terravox, a voxel sandbox game, played from a console.", "terravox");
  CommandLine line;
  describe_options(app, line);
  try {
    app.parse(argument_count, arguments);
    return run(line, mods, data_folder);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& failure) {
    std::cerr << "error: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}

}  // namespace terravox
