/*
 * Turns the program's arguments into `ConsoleOptions` and plays the console with them.
 * `describe_options` binds the options to the fields of a `CommandLine`, parsing fills and checks
 * these, and `run` converts them, opens the input and picks the log's target. Failures that arrive
 * as exceptions end in `run_command_line`, which reports them and gives a failing exit code.
 */
#include "console/command_line.hpp"

#include <charconv>
#include <iostream>
#include <limits>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <unistd.h>

#include "console/console.hpp"
#include "console/input/descriptor_input.hpp"
#include "console/input/stop_signal.hpp"

namespace terravox {
namespace {

constexpr std::string_view log_file_name = "terravox.log";

struct CommandLine {
  std::string world_folder = "worlds/default";
  // Kept as text: `check_seed` tests it during parsing, and `run` converts it with the same
  // `parse_seed`.
  std::optional<std::string> seed;
  bool multiplayer = false;
  std::vector<std::string> assignments;
  std::string script;
};

/// Any whole number of 64 bits, signed or not. A negative one stands for its two's complement, as it always has.
std::optional<std::uint64_t> parse_seed(std::string_view text) {
  const char* const end = text.data() + text.size();
  std::uint64_t seed = 0;
  // The whole text must be used up, so "12x" is no seed. Parsing as unsigned comes first, since
  // the upper half of the range does not fit the signed type.
  if (const auto [rest, error] = std::from_chars(text.data(), end, seed); error == std::errc() && rest == end) {
    return seed;
  }
  // The unsigned parse takes no minus sign, so negative numbers get here: "-1" becomes
  // 18446744073709551615.
  std::int64_t negative = 0;
  if (const auto [rest, error] = std::from_chars(text.data(), end, negative); error == std::errc() && rest == end) {
    return static_cast<std::uint64_t>(negative);
  }
  return std::nullopt;
}

// An empty result tells CLI11 that the value is accepted; any other text is its complaint.
// `check_assignment` follows the same rule.
std::string check_seed(const std::string& text) {
  if (parse_seed(text)) return "";
  return fmt::format("expected a whole number from {} to {}", std::numeric_limits<std::int64_t>::min(),
                     std::numeric_limits<std::uint64_t>::max());
}

std::string check_assignment(const std::string& text) {
  const std::size_t equals = text.find('=');
  // The key must not be empty, but the value may be: "name=" passes and "=value" does not.
  return equals == 0 || equals == std::string::npos ? "expected KEY=VALUE" : "";
}

// The app keeps references to the fields of `line`, so `line` must stay in place until parsing is
// done.
void describe_options(CLI::App& app, CommandLine& line) {
  app.set_version_flag("--version", "terravox " TERRAVOX_VERSION);
  app.add_option("--world", line.world_folder, "The world's folder, opened or created")
      ->type_name("DIR")
      ->capture_default_str();
  app.add_option("--seed", line.seed, "Fixes a new world's map, and the game's random numbers")
      ->type_name("N")
      ->check(check_seed);
  app.add_flag("--multiplayer", line.multiplayer, "Nobody is online until `join`");
  // Without `allow_extra_args(false)`, an option that fills a vector would also swallow the words
  // after its first value. Each value needs its own `--set`.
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
    // Splits at the first equals sign, so "a=b=c" sets "a" to "b=c". When a key is repeated, its
    // last value wins. `check_assignment` has made sure that there is a sign to find.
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

/// Standard input, or the script's file.
int open_input(const std::string& script) {
  // An empty name means that no script was given.
  if (script.empty()) return STDIN_FILENO;

  const int descriptor = open(script.c_str(), O_RDONLY | O_CLOEXEC);
  // The file was there during parsing, but opening it can still fail, for example for lack of
  // permission.
  if (descriptor < 0) throw std::system_error(errno, std::generic_category(), script);
  return descriptor;
}

int run(const CommandLine& line, const ModList& mods, const std::filesystem::path& data_folder) {
  DescriptorInput input(open_input(line.script));
  // The stream only points to `input`, which therefore has to be declared first and destroyed
  // last.
  std::istream script(&input);

  // Piped or redirected standard input counts as a script, as does a file given by `--script` even
  // when the program is started at a terminal. The choice settles the log's target here, and the
  // clock and the prompt in the console.
  const bool at_terminal = line.script.empty() && isatty(STDIN_FILENO) != 0;
  const ConsoleOptions options{
      .world_folder = line.world_folder,
      .data_folder = data_folder,
      .seed = line.seed ? parse_seed(*line.seed) : std::nullopt,
      .multiplayer = line.multiplayer,
      .settings = settings_of(line),
      .environment = Environment::of_this_process(),
      .log_sink = at_terminal ? make_terminal_log_sink(line.world_folder) : make_stderr_log_sink(),
      .at_terminal = at_terminal,
  };
  // Done before the world is opened, so that a signal during the game leads to an orderly end
  // rather than killing the process.
  catch_stop_signals();
  return run_console(options, mods, {script, std::cout, std::cerr});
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
    // CLI11 also throws for `--help` and `--version`, for which `exit` prints the text and gives
    // 0. Its various error codes all become `EXIT_FAILURE`.
    return app.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& failure) {
    std::cerr << "error: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}

}  // namespace terravox
