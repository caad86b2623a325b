#pragma once

#include <span>
#include <string_view>

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"
#include "mods/building/furniture/plankwork_kinds.hpp"
#include "platform/players/player_handle.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

class PlayerApi;

/// A wood that furniture is made of.
struct FurnitureWood {
  std::string_view item;
  std::string_view word;
  std::string_view texture;
};

/// Wooden furniture of six woods. Chairs and benches are seats.
class Plankwork {
 public:
  Plankwork(Game& game, PlayerApi& bodies);
  Plankwork(const Plankwork&) = delete;
  Plankwork& operator=(const Plankwork&) = delete;

  /// Each kind of that wood, with its recipe. A wood that is not a registered item gets none.
  void register_furniture(const FurnitureWood& wood, std::span<const FurnitureKind> kinds);

  /// A player who sits, lies or rides gets up instead; a moving one, or one at a taken seat, is refused.
  void sit(NodePos pos, PlayerHandle player);
  void stand(PlayerHandle player);
  /// Refused while another player sits there.
  bool dig(NodePos pos, PlayerHandle digger) const;

  const Translator& S;

 private:
  Game& game_;
  PlayerApi& bodies_;
};

}  // namespace terravox
