#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "builtin/mod_loader.hpp"
#include "platform/server/environment.hpp"
#include "platform/server/log.hpp"
#include "support/name_map.hpp"

namespace terravox {

/// What the command line chose: the world and its seed, whether several players share it, settings and logging.
struct ConsoleOptions {
  /// Without one the world lives in memory.
  std::optional<std::filesystem::path> world_folder;
  std::filesystem::path data_folder;
  std::optional<std::uint64_t> seed;
  bool multiplayer = false;
  NameMap<std::string> settings;
  Environment environment;
  LogSink log_sink;
  /// The game runs in real time behind a prompt, and reads the process's own standard input.
  bool at_terminal = false;
};

/// Where the console reads its script and writes its answers and its errors.
struct ConsoleStreams {
  std::istream& script;
  std::ostream& answers;
  std::ostream& errors;
};

/// Opens the world, plays it until the input ends, and saves it. Gives the exit code.
int run_console(const ConsoleOptions& options, const ModList& mods, const ConsoleStreams& streams);

}  // namespace terravox
