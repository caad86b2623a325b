#pragma once

#include <functional>
#include <memory>

#include "builtin/mod_loader.hpp"
#include "platform/server/server.hpp"

namespace terravox {

/// Loads a profiler into the core layer, once its handler lists exist. It runs only with the setting "profiler.load".
using ProfilerHook = std::function<void(Game&)>;

/// One whole game: the platform, the core layer on it, and the mods on that. Clients must be destroyed before it.
class GameHost {
 public:
  /// Opens the world, loads the core layer and the mods, and runs the first step, so that players may join.
  /// Throws `StorageError` or `ModError` when the game cannot start.
  GameHost(ServerConfig config, const ModList& mods, const ProfilerHook& profiler = {});
  ~GameHost();

  Game& game();
  Server& server();
  const ModLoader& mods() const;

 private:
  struct Layers;
  std::unique_ptr<Layers> layers_;
};

}  // namespace terravox
