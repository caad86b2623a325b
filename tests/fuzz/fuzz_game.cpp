#include "tests/fuzz/fuzz_game.hpp"

#include <memory>

#include "builtin/game_host.hpp"
#include "mods/load_order.hpp"

namespace terravox {

Game& fuzz_game() {
  static const std::unique_ptr<GameHost> host = std::make_unique<GameHost>(
      ServerConfig{
          .data_folder = TERRAVOX_DATA_FOLDER,
          .seed = 1,
          .settings = {{"mg_name", "flat"}, {"time_speed", "0"}},
      },
      load_all_mods);
  return host->game();
}

}  // namespace terravox
