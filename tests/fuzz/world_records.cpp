// The records and files of a stored world. The first line names one of the records that a new world has, or a file
// in its folder, which may be one that the world gains only later, such as the bans; the rest takes its place. The
// game then opens the world, a player plays a few steps, and the game shuts down.

#include <cstdlib>
#include <fstream>

#include "builtin/game_host.hpp"
#include "mods/load_order.hpp"
#include "platform/server/server.hpp"
#include "platform/storage/world_store.hpp"
#include "support/errors.hpp"
#include "tests/fuzz/fuzz_game.hpp"

namespace terravox {
namespace {

constexpr int steps_to_play = 5;

/// A handler that throws is a fault; refusing a damaged world is not.
bool reports_failed_handler(std::string_view line) {
  return line.starts_with("Error in mod") || line.starts_with("Error of an unknown kind");
}

ServerConfig world_config(const std::filesystem::path& folder, bool& handler_failed) {
  return {
      .world_folder = folder,
      .data_folder = fuzz_data_folder(),
      .seed = 1,
      .settings = {{"mg_name", "flat"}},
      .log_sink = [&handler_failed](LogLevel,
                                    std::string_view line) { handler_failed |= reports_failed_handler(line); },
  };
}

/// A player joins, plays and leaves, and the world is saved. False when a handler failed.
bool play(const std::filesystem::path& folder) {
  bool handler_failed = false;
  try {
    GameHost host(world_config(folder, handler_failed), load_all_mods);
    Client client(host.game().platform, [](const ClientEvent&) {});
    host.server().run_guarded([&] {
      client.join("fuzzer");
      for (int step = 0; step < steps_to_play; ++step) host.server().step();
      client.leave_server();
    });
    host.server().shut_down();
  } catch (const StorageError&) {
  }
  return !handler_failed;
}

/// A world that has been played once, whose record keys are the inputs' choices.
struct WorldTemplate {
  std::filesystem::path folder;
  NameSet record_keys;
};

const WorldTemplate& world_template() {
  static const WorldTemplate made = [] {
    WorldTemplate world{.folder = fuzz_folder() / "template"};
    if (!play(world.folder)) std::abort();
    for (const std::string& key : WorldStore(world.folder).keys(RecordKind::world)) world.record_keys.insert(key);
    return world;
  }();
  return made;
}

/// A file directly in the world folder, other than the database, which only the store reads.
bool is_world_file_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos && !name.starts_with("world.sqlite");
}

void replace_record(const std::filesystem::path& folder, std::string_view key, std::string_view bytes) {
  WorldStore store(folder);
  store.write(RecordKind::world, key, std::string(bytes));
  store.commit();
  store.flush();
}

}  // namespace
}  // namespace terravox

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace terravox;
  const FuzzHeading input = fuzz_heading(fuzz_text(data, size));
  const WorldTemplate& world = world_template();
  const bool is_record = world.record_keys.contains(input.first_line);
  const bool is_file = is_world_file_name(input.first_line);
  if (!is_record && !is_file) return 0;

  const std::filesystem::path folder = fuzz_folder() / "world";
  std::filesystem::remove_all(folder);
  std::filesystem::copy(world.folder, folder);
  if (is_record) {
    replace_record(folder, input.first_line, input.rest);
  } else {
    std::ofstream(folder / input.first_line, std::ios::binary | std::ios::trunc) << input.rest;
  }
  if (!play(folder)) std::abort();
  return 0;
}
