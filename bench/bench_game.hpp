#pragma once

#include <deque>

#include "builtin/game_host.hpp"
#include "mods/load_order.hpp"
#include "platform/players/client.hpp"

namespace terravox {

struct BenchOptions {
  NameMap<std::string> settings;
  std::optional<std::filesystem::path> world_folder;
  ModList mods = load_all_mods;
};

/// The real multiplayer game on a fixed seed, with clients that drop whatever reaches them.
class BenchGame {
 public:
  explicit BenchGame(const BenchOptions& options = {});

  Game& game() { return host_.game(); }
  /// A loaded mod; null when it is not.
  template <typename Mod>
  Mod* mod() const {
    return host_.mods().find<Mod>();
  }
  Client& join(std::string_view name);

 private:
  GameHost host_;
  std::deque<Client> clients_;
};

inline BenchOptions flat_world() {
  return {.settings = {{"mg_name", "flat"}}};
}

}  // namespace terravox
