#pragma once

#include <optional>
#include <unordered_map>

#include "platform/players/open_form.hpp"
#include "support/geometry/node_pos_hash.hpp"

namespace terravox {

/// The nodes whose forms players have open, so that a change to a node's form is followed only where somebody sees
/// it, rather than by asking every player.
class ViewedNodeForms {
 public:
  /// Whenever a player's open form is replaced or closed; either may be empty.
  void replace(const std::optional<OpenForm>& old_form, const std::optional<OpenForm>& new_form);
  bool is_viewed(NodePos pos) const { return viewers_.contains(pos); }

 private:
  std::unordered_map<NodePos, int, NodePosHash> viewers_;
};

}  // namespace terravox
