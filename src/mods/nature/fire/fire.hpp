#pragma once

#include <optional>

#include "builtin/game.hpp"
#include "mods/nature/fire/flame_sound.hpp"
#include "platform/items/node_matcher.hpp"

namespace terravox {

class ToolRanks;

/// Flames, the flint and steel that lights them, the coal block's permanent flame, the crackle that players near
/// flames hear, and in single-player games the spread of fire. Other mods take part through `Ignition` and the groups
/// beside it.
class Fire {
 public:
  /// Without the tool ranks the flint and steel wears directly.
  Fire(Game& game, const ToolRanks* ranks);

  /// Null when the setting "flame_sound" is off.
  FlameSound* flame_sound() { return flame_sound_ ? &*flame_sound_ : nullptr; }

 private:
  NodeMatcher flammable_;
  NodeMatcher air_;
  std::optional<FlameSound> flame_sound_;
};

}  // namespace terravox
