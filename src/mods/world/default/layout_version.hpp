#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "builtin/game.hpp"
#include "platform/map/node.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

// A node keeps its form in its metadata, so a changed layout has to be written into the nodes of older worlds.

void mark_layout_version(Game& game, NodePos pos, std::string_view version);

/// Rewrites and marks the stored nodes that lack the version, when their block next loads.
struct LayoutUpdater {
  std::string name;
  std::string label;
  std::vector<std::string> nodes;
  std::string version;
  std::function<void(Game&, NodePos, Node)> rewrite;
};

void define_layout_updater(Game& game, const LayoutUpdater& updater);

}  // namespace terravox
