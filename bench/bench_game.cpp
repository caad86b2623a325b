/*
 * Starts a multiplayer game host on seed 1 and joins clients to it, each with an event handler
 * that does nothing.
 */
#include "bench/bench_game.hpp"

namespace terravox {

BenchGame::BenchGame(const BenchOptions& options)
    : host_({.world_folder = options.world_folder,
             .data_folder = TERRAVOX_DATA_FOLDER,
             .seed = 1,
             .multiplayer = true,
             .settings = options.settings},
            options.mods) {}

Client& BenchGame::join(std::string_view name) {
  // Growth at a deque's end leaves references to earlier clients valid.
  Client& client = clients_.emplace_back(game().platform, [](const ClientEvent&) {});
  if (const Outcome outcome = client.join(name); !outcome) throw std::runtime_error(*outcome.refusal);
  return client;
}

}  // namespace terravox
