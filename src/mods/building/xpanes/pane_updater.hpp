#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "builtin/game.hpp"
#include "platform/items/node_matcher.hpp"
#include "support/geometry/node_pos.hpp"
#include "support/name_map.hpp"

namespace terravox {

/// Turns a pane into the form its four horizontal neighbours ask for: flat along a line of at most two, joined at a
/// corner, a junction or a crossing.
class PaneUpdater {
 public:
  explicit PaneUpdater(Game& game) : game_(game) {}

  /// Does nothing where no pane stands, and writes only when the form or the facing changes.
  void update_pane(NodePos pos);
  /// The four horizontal neighbours, by facing from +z round to -x.
  void update_neighbours(NodePos pos);

 private:
  bool connects_dir(NodePos pos, std::string_view joined_name, int facing);
  /// What the joined form grows arms to; null when it joins nothing beyond panes.
  const NodeMatcher* joins_of(std::string_view joined_name);

  Game& game_;
  NameMap<std::optional<NodeMatcher>> joins_;
};

}  // namespace terravox
