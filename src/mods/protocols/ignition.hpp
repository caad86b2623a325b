#pragma once

#include <functional>

#include "builtin/game.hpp"
#include "platform/items/definitions/item_type_def.hpp"
#include "platform/objects/object_handle.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// Any rating of 1 or more: a lighter lights a flame above the node, and a fire may catch it and burn it away.
inline constexpr char flammable_group[] = "flammable";
/// Flames and lava: what sets flammable neighbours alight, and what creatures treat as burning.
inline constexpr char igniter_group[] = "igniter";
/// The flames themselves.
inline constexpr char fire_group[] = "fire";

/// How a node type answers fire, as an extension of its item definition. Either slot may be left empty.
struct Ignition {
  /// A lighter calls it in place of lighting a flame, once it has refused what is protected against the igniter. The
  /// igniter may be absent; the handler makes its own protection test for what it changes.
  std::function<void(Game&, NodePos, ObjectHandle igniter)> on_ignite;
  /// A fire calls it in place of burning the node away, and does nothing else to that node.
  std::function<void(Game&, NodePos)> on_burn;
};

/// Null for a node that answers fire only by its groups.
inline const Ignition* ignition(const ItemTypeDef& item) {
  return item.extensions.find<Ignition>();
}

}  // namespace terravox
