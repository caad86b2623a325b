#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/players/open_form.hpp"
#include "support/geometry/node_pos_hash.hpp"

namespace terravox {

struct OnlinePlayer;

/// The players who have each node's form open, in the order they joined, so that a change to a node's form is
/// followed only by those who see it, rather than by asking every player.
class ViewedNodeForms {
 public:
  /// Whenever a player's open form is replaced or closed; either may be empty.
  void replace(OnlinePlayer& viewer, const std::optional<OpenForm>& old_form, const std::optional<OpenForm>& new_form);
  /// A copy, since following the form may replace it.
  std::vector<OnlinePlayer*> viewers_of(NodePos pos) const;

 private:
  std::unordered_map<NodePos, std::vector<OnlinePlayer*>, NodePosHash> viewers_;
};

}  // namespace terravox
