#pragma once

#include <functional>
#include <optional>
#include <string>

#include "builtin/game.hpp"
#include "platform/items/definitions/node_type_def.hpp"

namespace terravox {

/// What a decoration that fills two cells puts into its second cell: a node name, or "placeholder" or "air", which
/// both leave the cell empty. Placement takes the first that is set, in the order of the fields.
struct Expansion {
  /// The cell above.
  std::optional<std::string> top;
  /// The placer's right-hand neighbour.
  std::optional<std::string> right;
  /// One step further in the placer's looking direction.
  std::optional<std::string> forward;
};

/// A decoration node: a node type, with three modes that fall back to the decoration's own defaults while they are
/// unset (the node type's own fields of those names are ignored), and the decoration's fields.
struct DecorNodeDef {
  NodeTypeDef node;
  /// Unset: a model with a mesh file, boxes with shape boxes, else a full block.
  std::optional<RenderStyle> render_style;
  /// Unset: the node stores light.
  std::optional<LightParamMode> light_param_mode;
  /// Unset: a facing, but nothing for the styles whose second byte means something else.
  std::optional<Param2Mode> param2_mode;

  /// The hover text of every node of the type that is constructed.
  std::optional<std::string> infotext;
  std::optional<Expansion> expand;
  /// Called once the second cell of a dug node has been cleaned up.
  std::function<void(Game&, NodePos)> after_unexpand;
};

/// Defines "casaline:" followed by the name. A type that expands gets a rotation answer, a placement that takes both
/// cells and a dig handler that clears the second cell, unless it has its own.
void register_decor_node(Game& game, std::string_view name, DecorNodeDef definition);

}  // namespace terravox
