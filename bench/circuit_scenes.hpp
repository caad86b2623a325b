#pragma once

#include <vector>

#include "builtin/game.hpp"
#include "platform/players/client.hpp"

namespace terravox {

class Voltic;

constexpr int circuit_steps_per_second = 20;

/// A net of wire laid as a player lays it: rows along +x joined end to end into one line of 1,000 wires, fed by a
/// wall lever at its start, with lamps beside each row. The rows spread towards +z from the lever's row.
class WireNet {
 public:
  static constexpr int wire_count = 1000;

  WireNet(Game& game, Voltic& circuit, NodePos lever);

  NodePos lever() const { return lever_; }
  /// Its blocks are loaded; the player must stand within reach of the lever.
  void flip_lever(Client& player) const;
  int lit_lamps() const;

 private:
  Game& game_;
  NodePos lever_;
  std::vector<NodePos> lamps_;
};

/// Sticky pistons side by side along +x, each pushing towards +z with a full bookshelf and a stone in front of it,
/// fed by one wire along their backs from a wall lever at its start.
class PistonLine {
 public:
  static constexpr int piston_count = 50;

  PistonLine(Game& game, Voltic& circuit, NodePos lever);

  NodePos lever() const { return lever_; }
  void flip_lever(Client& player) const;
  int extended_pistons() const;

 private:
  Game& game_;
  NodePos lever_;
  std::vector<NodePos> pistons_;
};

/// Runs the game until its circuit queue has started and run what the building of the scenes queued.
void settle_circuits(Game& game, const Voltic& circuit);

/// As a player places it: the node, then the circuit's place hooks. Loads the block if need be.
void place_circuit_node(Game& game, Voltic& circuit, NodePos pos, std::string_view name, int param2 = 0);

/// The wall lever with its back on a stone, and the two wires that lead from it: one on the stone and one coming down
/// beside it at `lever + {2, 0, 0}`.
void place_lever_and_lead(Game& game, Voltic& circuit, NodePos lever);
inline constexpr int lever_lead_length = 2;

/// A sticky piston beside the wire, on its +z side, pushing a bookshelf full of books and a stone towards +z. Gives
/// the piston's place.
NodePos place_loaded_piston(Game& game, Voltic& circuit, NodePos wire);

inline constexpr char circuit_lamp_off[] = "bluestone_lamp:lightstone_off";
bool is_lit_lamp(Node node);
bool is_extended_piston(Node node);

}  // namespace terravox
