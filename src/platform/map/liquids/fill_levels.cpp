#include <algorithm>

#include "platform/items/definitions/node_type_def.hpp"
#include "platform/map/liquids/liquids.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

/// A leveled node keeps its level in these bits of its second byte; 0 stands for its type's default.
constexpr int leveled_mask = 127;

/// A level and its maximum. Where the level can rise, the maximum is also the mask of its bits in the second byte.
struct Fill {
  int level = 0;
  int maximum = 0;
};

Fill fill_of(Node node) {
  const NodeTypeDef* definition = node.definition();
  if (!definition) return {};
  if (definition->liquid_kind == LiquidKind::source_cell) return {liquid_source_level, liquid_source_level};
  if (definition->liquid_kind == LiquidKind::flowing_cell) return {node.param2 & liquid_level_mask, liquid_level_mask};
  if (definition->param2_mode != Param2Mode::fill_level && !definition->default_fill_level) return {};

  const int own_level = node.param2 & leveled_mask;
  const int default_level = std::clamp(definition->default_fill_level.value_or(0), 0, leveled_mask);
  return {own_level != 0 ? own_level : default_level, leveled_mask};
}

}  // namespace

int Map::node_fill_level(NodePos pos) const {
  return fill_of(read_node(pos)).level;
}

int Map::node_fill_level_max(NodePos pos) const {
  return fill_of(read_node(pos)).maximum;
}

int Map::raise_node_fill_level(NodePos pos, int level) {
  const Node node = read_node(pos);
  const Fill fill = fill_of(node);
  const int added = std::clamp(level, 0, fill.maximum - fill.level);
  if (added > 0) exchange_node(pos, node.with_param2((node.param2 & ~fill.maximum) | (fill.level + added)));
  return level - added;
}

}  // namespace terravox
