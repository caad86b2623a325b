#pragma once

#include <optional>

#include "builtin/game.hpp"
#include "platform/players/player_handle.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

class Voltic;

/// A camp's share of the circuits: a wall lever that its player flips every second, from wherever the player walks, ten
/// wires from it with a lamp at their end, and, when asked for, a sticky piston beside them pushing a full bookshelf
/// and a stone.
class CampCircuit {
 public:
  static constexpr int wire_count = 10;

  CampCircuit(Game& game, Voltic& circuit, NodePos center, bool has_piston);

  /// Flips it when it is not so already, as a click of the player's would, but without the reach of a hand, since
  /// the player walks about the camp.
  void turn_lever(PlayerHandle player, bool on) const;
  bool is_lamp_lit() const;
  bool has_piston() const { return piston_.has_value(); }
  bool is_piston_extended() const;

 private:
  Game& game_;
  NodePos lever_;
  NodePos lamp_;
  std::optional<NodePos> piston_;
};

}  // namespace terravox
