#pragma once

#include "platform/items/piles/metadata.hpp"
#include "platform/platform.hpp"
#include "support/name_map.hpp"

namespace terravox {

/// A mod's own keys and values, saved with the world.
using ModStore = Metadata;

/// The stores of all mods: opens each from the world when its mod asks while loading, and saves those that changed.
class ModStores {
 public:
  ModStores(WorldStore& store, const ModRoster& mods) : store_(store), mods_(mods) {}

  /// The loading mod's store, which stays valid as long as the game. Throws `ModError` after loading.
  ModStore& open_mod_store();

  /// Writes the stores that changed.
  void save();

 private:
  struct OpenStore {
    ModStore current;
    ModStore saved;
  };

  WorldStore& store_;
  const ModRoster& mods_;
  NameMap<OpenStore> open_stores_;
};

}  // namespace terravox
