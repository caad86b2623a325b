#pragma once

#include <string>
#include <string_view>

#include "builtin/game.hpp"
#include "mods/mechanisms/voltics_pistons/piston_kinds.hpp"
#include "platform/players/player_handle.hpp"

namespace terravox {

class MovableStacks;
class Voltic;

/// How far pistons reach and how soon they follow their power.
struct PistonSettings {
  int max_push = 10;
  int max_pull = 10;
  /// Seconds from a change of power to the switch; below zero the switch comes at once, outside the queue.
  double delay = 0.15;
};

/// Pistons, normal and sticky: powered, one pushes the nodes in front of it one node on and fills the freed cell
/// with its pusher; unpowered, it draws the pusher back, and a sticky one pulls the node in front of it along.
/// A piston moves nothing into, out of or within an area that is protected against the player who placed it.
class Pistons {
 public:
  Pistons(Game& game, Voltic& circuit, MovableStacks& stacks);
  /// Its handlers refer to it.
  Pistons(const Pistons&) = delete;
  Pistons& operator=(const Pistons&) = delete;

  /// Extends or retracts as the piston at the position is powered now.
  void piston_switch(NodePos pos);
  /// What power coming or going does: a queued switch, which replaces one that is pending, or one at once.
  void piston_power_changed(NodePos pos, Node node, bool extends);
  /// For a retracted piston; any other node stays as it is.
  void piston_on(NodePos pos, Node node);
  /// For an extended piston; any other node stays as it is.
  void piston_off(NodePos pos, Node node);

  /// Notes the placer as the owner, and turns the piston up or down when the placer looked steeply down or up.
  void piston_orientate(NodePos pos, PlayerHandle placer);
  /// Clears the pusher in front of an extended piston, if it is still there.
  void piston_remove_pusher(NodePos pos, Node piston, bool settles);

  // The answers to a turning tool, for the retracted piston, the extended one and its pusher.

  RotateAnswer piston_rotate(NodePos pos, Node node, RotateMode mode);
  RotateAnswer piston_rotate_on(NodePos pos, Node node, ObjectHandle user, RotateMode mode);
  RotateAnswer piston_rotate_pusher(NodePos pos, Node node, ObjectHandle user, RotateMode mode);

 private:
  /// Writes a node of the piston's kind over it, keeping its owner, as read before.
  void write_piston(NodePos pos, std::string_view name, int param2, const std::string& owner);
  std::string owner_at(NodePos pos) const;
  RotateAnswer turn_to_free_direction(NodePos pos, Node node, NodePos pusher_pos, ObjectHandle user);

  Game& game_;
  Voltic& circuit_;
  MovableStacks& stacks_;
  PistonSettings settings_;
};

}  // namespace terravox
