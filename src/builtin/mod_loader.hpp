#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "builtin/game.hpp"
#include "platform/server/mod_roster.hpp"

namespace terravox {

/// Loads mods under their names, and keeps them as long as the game.
class ModLoader {
 public:
  explicit ModLoader(Game& game) : game_(game) {}
  /// Later mods go first, since they refer to earlier ones.
  ~ModLoader();
  ModLoader(const ModLoader&) = delete;
  ModLoader& operator=(const ModLoader&) = delete;

  Game& game() const { return game_; }

  /// A mod with state or an API: its constructor takes the game and the mods that it needs.
  template <typename Mod, typename... Needed>
  Mod& load(std::string_view name, Needed&&... needed) {
    game_.mods.begin_loading(name);
    const auto mod = std::make_shared<Mod>(game_, std::forward<Needed>(needed)...);
    loaded_.push_back({typeid(Mod), mod});
    game_.mods.end_loading();
    return *mod;
  }

  /// A mod that only registers content.
  void load(std::string_view name, const std::function<void(Game&)>& define_content);

  /// Something that mods share and none of them owns. It is kept and found like a mod, but is not listed as one.
  template <typename Service>
  Service& provide() {
    const auto service = std::make_shared<Service>();
    loaded_.push_back({typeid(Service), service});
    return *service;
  }

  /// Null when no mod of that class is loaded.
  template <typename Mod>
  Mod* find() const {
    for (const LoadedMod& loaded : loaded_) {
      if (loaded.type == typeid(Mod)) return static_cast<Mod*>(loaded.mod.get());
    }
    return nullptr;
  }

 private:
  struct LoadedMod {
    std::type_index type;
    std::shared_ptr<void> mod;
  };

  Game& game_;
  std::vector<LoadedMod> loaded_;
};

/// Loads a set of mods in their order.
using ModList = std::function<void(ModLoader&)>;

}  // namespace terravox
