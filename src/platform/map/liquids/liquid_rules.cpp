/*
 * Judges which liquid a cell should hold from what surrounds it, and leaves acting on the answer
 * to the caller. The strongest inflow from above or from the sides comes first, then whether the
 * cell below lets it fall, and only if it does not, whether enough sources stand around it to make
 * the cell a source too. The forms that belong to each liquid are looked up in the item table and
 * kept in a cache by type.
 */
#include "platform/map/liquids/liquid_rules.hpp"

#include "platform/items/definitions/node_type_def.hpp"
#include "platform/map/liquids/liquids.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

constexpr int full_flow_level = liquid_source_level - 1;
constexpr int sources_to_renew = 2;

const ItemType* find_liquid(const ItemTable& items, std::string_view name, LiquidKind kind) {
  const ItemType* type = items.find(name);
  return type && type->resolved->traits.liquid_kind == kind ? type->resolved : nullptr;
}

/// Falling liquid feeds only the cell below it.
int level_passed_sideways(Node liquid) {
  // A source passes on 7. Flowing liquid at level 5 passes on 4, and at level 0 it passes on -1,
  // which the caller takes for no inflow.
  if (!is_flowing_liquid(liquid)) return full_flow_level;
  return (liquid.param2 & liquid_falling_flag) != 0 ? -1 : (liquid.param2 & liquid_level_mask) - 1;
}

}  // namespace

LiquidRules::LiquidRules(const Map& map, const ItemTable& items)
    : map_(map), forms_(items, [&items](const ItemType& type) { return forms_of(type, items); }) {}

std::optional<Node> LiquidRules::liquid_due(NodePos pos, Node node) const {
  const Inflow inflow = strongest_inflow(pos, node);
  if (!inflow.flowing_form) return std::nullopt;

  const Node below = map_.read_node_ignoring_light(pos.below());
  // An "ignore" cell below counts as a drop, so no source renews above it. Falling liquid of level
  // 7 gets a param2 of 15, which is 7 | 8.
  const bool falls = is_open_to_liquid(below) || below.type == inflow.flowing_form || below.is_ignore();
  if (const ItemType* source = falls ? nullptr : renewed_source(pos, *inflow.flowing_form)) return Node{source};
  return Node{inflow.flowing_form}.with_param2(inflow.level | (falls ? liquid_falling_flag : 0));
}

LiquidRules::Forms LiquidRules::forms_of(const ItemType& type, const ItemTable& items) {
  if (type.traits.liquid_kind == LiquidKind::flowing_cell) return {.flowing = &type};
  return {.flowing = find_liquid(items, type.node->liquid_flowing_form, LiquidKind::flowing_cell),
          .source = find_liquid(items, type.node->liquid_source_form, LiquidKind::source_cell)};
}

LiquidRules::Inflow LiquidRules::inflow_from(NodePos neighbor_pos, bool from_above, Node receiver) const {
  const Node neighbor = map_.read_node_ignoring_light(neighbor_pos);
  const bool is_wet = is_flowing_liquid(receiver);
  const bool is_unloaded = neighbor.is_ignore() && world_area.contains(neighbor_pos);
  // Handing the receiver its own form and level keeps it from sinking while this neighbour cannot
  // be read; a stronger inflow can still raise it.
  if (is_unloaded && is_wet) return {receiver.type, receiver.param2 & liquid_level_mask};
  if (!is_liquid(neighbor)) return {};

  const ItemType* form = forms_.of(*neighbor.type).flowing;
  // A wet cell takes only its own flowing form, so two liquids that meet do not displace each
  // other.
  if (!form || (is_wet && form != receiver.type)) return {};

  const int level = from_above ? full_flow_level : level_passed_sideways(neighbor);
  // With a spread of 3, level 5 still passes, since 8 - 5 = 3, and level 4 does not: the liquid
  // ends three cells from its source.
  const bool is_within_spread = level >= 0 && liquid_source_level - level <= form->node->liquid_spread;
  return is_within_spread ? Inflow{form, level} : Inflow{};
}

LiquidRules::Inflow LiquidRules::strongest_inflow(NodePos pos, Node node) const {
  Inflow strongest = inflow_from(pos.above(), true, node);
  for (const NodePos offset : horizontal_offsets) {
    const Inflow inflow = inflow_from(pos + offset, false, node);
    // On a tie the earlier inflow stays, so the one from above wins over the sides.
    if (inflow.level > strongest.level) strongest = inflow;
  }
  return strongest;
}

const ItemType* LiquidRules::renewed_source(NodePos pos, const ItemType& flowing_form) const {
  int source_count = 0;
  for (const NodePos offset : horizontal_offsets) {
    const Node neighbor = map_.read_node_ignoring_light(pos + offset);
    if (neighbor.traits().liquid_kind != LiquidKind::source_cell || !neighbor.definition()->liquid_regenerates)
      continue;

    const Forms forms = forms_.of(*neighbor.type);
    if (forms.flowing == &flowing_form && ++source_count == sources_to_renew) return forms.source;
  }
  return nullptr;
}

}  // namespace terravox
