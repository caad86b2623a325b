#pragma once

#include <string>
#include <vector>

#include "builtin/game.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// The light in which a creature shows itself.
enum class ShowsIn { bright_light, darkness };

/// A small flying creature as two nodes: one that is seen and can be caught, and its hidden twin, an invisible node
/// that cannot be pointed at. A timer swaps the two by the light at the node.
struct TwinCreature {
  std::string visible_name;
  std::string hidden_name;
  /// Translated.
  std::string visible_title;
  /// Without one the hidden node has no title, and is not replaceable.
  std::string hidden_title;
  std::string animated_texture;
  double loop_seconds = 1;
  std::string icon_texture;
  double light_emission = 0;
  ShowsIn shows_in = ShowsIn::bright_light;
};

/// Registers both nodes, each placeable from its item into a free cell.
void define_twin_creature(Game& game, const TwinCreature& creature);

/// Gives the creature its first timer run a second from now, as placing it does.
void wake_creature(Game& game, NodePos pos);

/// Wakes those of the named creatures that the generator has put into each new chunk, which would otherwise keep
/// their form for good.
void wake_generated_creatures(Game& game, std::vector<std::string> node_names);

}  // namespace terravox
