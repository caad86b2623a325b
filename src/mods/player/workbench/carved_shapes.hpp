#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "builtin/game.hpp"
#include "support/name_map.hpp"

namespace terravox {

class Translator;

/// One of the shapes that a block can be carved into.
struct CarvedShape {
  /// In sixteenths of a node, from its lowest corner.
  struct Part {
    int x;
    int y;
    int z;
    int width;
    int height;
    int length;
  };

  std::string_view name;
  std::string_view title;
  /// How many one block gives.
  int yield;
  /// The slope has none: it is a model.
  std::vector<Part> parts;
};

/// In the order in which the workbench offers them.
std::span<const CarvedShape> carved_shapes();

/// Such as "stairs:slab_default_stone".
std::string shape_node_name(const CarvedShape& shape, std::string_view block_name);
/// The same for a shape given by its name, which may be one that the workbench no longer offers.
std::string shape_node_name(std::string_view shape_name, std::string_view block_name);

/// Defines every shape of every block that is registered by now and can be cut. Gives the names of those blocks.
NameSet define_shape_nodes(Game& game, const Translator& translate);

}  // namespace terravox
