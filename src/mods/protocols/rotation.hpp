#pragma once

#include <functional>
#include <optional>
#include <variant>

#include "builtin/game.hpp"
#include "platform/items/definitions/item_type_def.hpp"
#include "platform/objects/object_handle.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// How a turning tool moves a node's second byte.
enum class RotateMode {
  /// The next turn about the current axis.
  face = 1,
  /// The first turn of the next axis.
  axis = 2,
};

/// What a node type says to a proposed turn.
enum class RotateAnswer {
  /// Nothing changes, and the tool takes no wear.
  refused,
  /// The handler turned the node itself, or chose to leave it; the tool wears.
  handled,
  /// The tool writes the proposed second byte.
  apply_proposal,
};

/// Decides one turn. Position and node are copies; `proposed_param2` is the tool's own proposal, or the current byte
/// when the node's byte has no rotation of its own.
using RotateHandler =
    std::function<RotateAnswer(Game&, NodePos, Node, ObjectHandle user, RotateMode, int proposed_param2)>;

/// Refuses every turn.
struct RotateRefused {};

/// How a node type answers a turning tool, as an extension of its item definition. Without it the tool asks the
/// node's dig check.
struct Rotation {
  std::variant<RotateRefused, RotateHandler> on_rotate;
};

/// Null for a node that leaves turning to its second byte's mode and its dig check.
inline const Rotation* rotation(const ItemTypeDef& item) {
  return item.extensions.find<Rotation>();
}

/// Allows every turn that the tool proposes. For a node whose dig check must not be asked, as it empties the node.
RotateAnswer rotate_any(Game&, NodePos, Node, ObjectHandle user, RotateMode mode, int proposed_param2);

/// Allows only turns about the current axis.
RotateAnswer rotate_simple(Game&, NodePos, Node, ObjectHandle user, RotateMode mode, int proposed_param2);

/// The facing byte after a turn: the low five bits hold facings 0 to 23, four turns for each of six axes; the bits
/// above (a colour) are kept, and a facing of 24 to 31 becomes 0.
int rotate_facing(int param2, RotateMode mode);

/// The wall mounting after a turn, by the table alone: the low three bits hold mountings 0 to 5 in the order of
/// `direction_from_wall_mount`; the bits above are kept, and 6 or 7 becomes 0.
int rotate_wall_mount(int param2, RotateMode mode);

}  // namespace terravox
