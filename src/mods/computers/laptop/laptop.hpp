#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "builtin/game.hpp"
#include "mods/computers/laptop/apps.hpp"
#include "mods/computers/laptop/hardware/hardware_def.hpp"
#include "mods/computers/laptop/os/os_cache.hpp"
#include "mods/computers/laptop/theme/themes.hpp"
#include "platform/storage/mod_stores.hpp"

namespace terravox {

class Kernova;

/// The computers: hardware that runs a small desktop operating system with apps, themes and storage devices.
class Laptop {
 public:
  explicit Laptop(Game& game);
  Laptop(const Laptop&) = delete;
  Laptop& operator=(const Laptop&) = delete;

  /// The operating system of the computer at the position, from the cache or built from the node; null where no
  /// computer stands.
  std::shared_ptr<Kernova> os_get(NodePos pos);

  /// Defines a node for every variant of the hardware, named by the hardware's name, "_" and the variant.
  void register_hardware(std::string_view name, HardwareDef hardware);
  /// Null for a node that is no computer.
  const NodeConfig* node_config(std::string_view node_name) const;

  Game& game;
  Themes themes;
  Apps apps;
  OsCache kernova_cache{*this};
  /// Shared by every computer of the world that is on the network.
  ModStore& cloud;

  /// The clock of the cache: whole seconds since the epoch.
  std::function<std::int64_t()> wall_seconds;
  /// Game time: whole seconds that the world has run.
  std::function<std::int64_t()> world_seconds;
  /// The server's local date and time, in a C library format such as "%c".
  std::function<std::string(std::string_view format)> local_time;

 private:
  NameMap<NodeConfig> node_config_;
};

}  // namespace terravox
