#pragma once

#include <optional>

#include "platform/items/type_cache.hpp"
#include "platform/map/node.hpp"
#include "platform/platform.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

inline bool is_liquid(Node node) {
  return node.traits().liquid_kind != LiquidKind::not_liquid;
}

inline bool is_flowing_liquid(Node node) {
  return node.traits().liquid_kind == LiquidKind::flowing_cell;
}

/// No liquid replaces another, whatever its definition says.
inline bool is_open_to_liquid(Node node) {
  return node.is_air() || (node.traits().is_floodable && !is_liquid(node));
}

/// Works out what the liquids around a cell make of it. It only reads the map.
class LiquidRules {
 public:
  LiquidRules(const Map& map, const ItemTable& items);

  /// For an open or a flowing cell: the liquid that belongs there, or nothing when it should be dry.
  /// Flowing liquid that an unloaded neighbour may be feeding does not sink.
  std::optional<Node> liquid_due(NodePos pos, Node node) const;

 private:
  /// Null where a definition names no node of the right kind.
  struct Forms {
    const ItemType* flowing = nullptr;
    const ItemType* source = nullptr;
  };

  struct Inflow {
    const ItemType* flowing_form = nullptr;
    int level = -1;
  };

  static Forms forms_of(const ItemType& type, const ItemTable& items);

  Inflow inflow_from(NodePos neighbor_pos, bool from_above, Node receiver) const;
  Inflow strongest_inflow(NodePos pos, Node node) const;
  const ItemType* renewed_source(NodePos pos, const ItemType& flowing_form) const;

  const Map& map_;
  TypeCache<Forms> forms_;
};

}  // namespace terravox
