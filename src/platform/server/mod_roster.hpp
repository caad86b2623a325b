#pragma once

#include <concepts>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/name_map.hpp"

namespace terravox {

/// A mod's name as the roster gave it out: it stays valid as long as the game.
using ModName = std::string_view;

/// Stands for the mod where none is known.
inline constexpr ModName unknown_mod = "??";
/// Stands for the core layer, which is no mod.
inline constexpr ModName core_layer_mod = "*builtin*";

/// Which mods are there, which one is loading, and whose code runs now, so that errors name the right mod.
class ModRoster {
 public:
  explicit ModRoster(std::filesystem::path data_folder);

  /// Enters a mod as present, and makes it the loading and the running one until `end_loading`.
  void begin_loading(std::string_view name);
  /// The same for the core layer, which is not entered as present.
  void begin_loading_core();
  void end_loading();

  std::optional<ModName> loading_mod_name() const { return loading_mod_; }
  /// The loading mod, or `unknown_mod`: what a registration records as its origin.
  ModName origin_mod() const { return loading_mod_.value_or(unknown_mod); }
  /// In load order.
  const std::vector<std::string>& loaded_mod_names() const { return load_order_; }

  /// The folder of a loaded mod, or of a mod without code that has one. It need not exist for a mod without data.
  std::optional<std::filesystem::path> mod_folder(std::string_view name) const;

  ModName running_mod() const { return running_mod_; }
  void set_running_mod(ModName name) { running_mod_ = name; }

  /// Runs a mod's code, and then goes back to the mod that was running. An exception leaves this mod as the running
  /// one, which is how the error comes to name it.
  void run_as(ModName name, std::invocable auto code) {
    const ModName caller = running_mod_;
    running_mod_ = name;
    code();
    running_mod_ = caller;
  }

 private:
  std::filesystem::path data_folder_;
  /// What every `ModName` points into.
  NameSet names_;
  std::vector<std::string> load_order_;
  std::optional<ModName> loading_mod_;
  ModName running_mod_ = unknown_mod;
};

}  // namespace terravox
