#pragma once

#include <string>
#include <vector>

#include "builtin/game.hpp"

namespace terravox {

class DefaultMod;

/// The leaves of one species, and the trunks that keep them alive.
struct LeafDecayDef {
  std::vector<std::string> trunks;
  /// With the fruit that hangs in them.
  std::vector<std::string> leaves;
  /// Half the size of the cube in which a trunk and a leaf belong together.
  int radius = 0;
};

/// Takes over the trunks' after-destruct slot and the leaves' timer slot. Throws `ModError` when a field is missing or
/// a node is not registered yet.
void register_leafdecay(Game& game, const LeafDecayDef& species);

/// Fills `after_place_leaves`, and registers the base world's trees and bushes, whose nodes must exist by now.
void define_leaf_decay(Game& game, DefaultMod& base);

}  // namespace terravox
