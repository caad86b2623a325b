/*
 * Builds, on first use, the one game, player and folder that all inputs of a fuzz process share.
 * Each lives in a function-local static, and asking for the player builds the game first if need
 * be. What an input does to the world stays for the next one; fuzz_player_comes_back restores the
 * player's life and place, not the land.
 */
#include "tests/fuzz/fuzz_game.hpp"

#include <cstdlib>
#include <fstream>
#include <memory>

#include <fmt/format.h>
#include <unistd.h>

#include "builtin/game_host.hpp"
#include "mods/load_order.hpp"
#include "platform/server/server.hpp"

namespace terravox {

std::filesystem::path fuzz_data_folder() {
  return TERRAVOX_DATA_FOLDER;
}

GameHost& fuzz_host() {
  static const std::unique_ptr<GameHost> host = std::make_unique<GameHost>(
      ServerConfig{
          .data_folder = fuzz_data_folder(),
          .seed = 1,
          .settings = {{"mg_name", "flat"}, {"time_speed", "0"}},
      },
      load_all_mods);
  return *host;
}

Game& fuzz_game() {
  return fuzz_host().game();
}

void fuzz_guarded(FunctionRef<void()> work) {
  if (!fuzz_game().server.run_guarded(work)) std::abort();
}

namespace {

struct FuzzPlayer {
  std::unique_ptr<Client> client;
  Vec3 arrival;
};

FuzzPlayer& online_fuzz_player() {
  // The host is complete before this static is, so at exit the client is destroyed before the game
  // that it joined.
  static FuzzPlayer player = [] {
    auto client = std::make_unique<Client>(fuzz_game().platform, [](const ClientEvent&) {});
    // The first call may come from within work that fuzz_guarded is already running, as through
    // fuzz_player_comes_back, so this guard can be nested.
    fuzz_guarded([&] {
      if (!client->join("fuzzer")) std::abort();
    });
    const Vec3 arrival = client->player().obj_position();
    return FuzzPlayer{std::move(client), arrival};
  }();
  return player;
}

/// Several runs of one target may share the machine, so each process writes its files in a folder of its own, which
/// goes when the process ends.
struct ProcessFolder {
  ProcessFolder() : path(std::filesystem::temp_directory_path() / fmt::format("terravox-fuzz-{}", getpid())) {
    std::filesystem::create_directories(path);
  }
  ~ProcessFolder() {
    // With an error code the removal reports failure instead of throwing, which in a destructor
    // would end the process.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  // A copy's destructor would remove the folder while the other object still names it.
  ProcessFolder(const ProcessFolder&) = delete;
  ProcessFolder& operator=(const ProcessFolder&) = delete;

  const std::filesystem::path path;
};

}  // namespace

Client& fuzz_player() {
  return *online_fuzz_player().client;
}

void fuzz_player_comes_back() {
  FuzzPlayer& player = online_fuzz_player();
  // Respawning comes before the move, so that the player ends at the arrival point wherever a
  // respawn puts them.
  if (player.client->player().obj_health() <= 0) player.client->request_respawn();
  player.client->go_to(player.arrival);
}

const std::filesystem::path& fuzz_folder() {
  static const ProcessFolder folder;
  return folder.path;
}

std::filesystem::path fuzz_file(std::string_view name, std::string_view text) {
  const std::filesystem::path file = fuzz_folder() / name;
  // Binary mode keeps the input's bytes as they are, and truncation drops what an earlier, longer
  // text left under the same name. The temporary stream closes at the end of this statement, so
  // the file is flushed before its path is returned.
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
  return file;
}

}  // namespace terravox
