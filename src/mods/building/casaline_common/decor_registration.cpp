/*
 * Completes a decoration's definition and defines it as a node type. Unset modes are filled in
 * first, then the handlers for the hover text and the second cell are attached, and last the
 * finished type is moved into the registry. Those handlers hold their own copies, because they run
 * long after the definition is gone. Placement and clean-up work from the same expansion, so a dug
 * node looks for the very names that placing it was given.
 */
#include <utility>

#include "builtin/game/interaction/facing_offsets.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/building/casaline_common/decor_node_def.hpp"
#include "mods/building/casaline_common/two_cell_placement.hpp"
#include "mods/protocols/rotation.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

RenderStyle render_style_of(const DecorNodeDef& definition) {
  if (definition.render_style) return *definition.render_style;
  // A mesh file decides even when shape boxes are set too.
  if (!definition.node.mesh_file.empty()) return RenderStyle::model_shape;
  if (definition.node.shape_boxes) return RenderStyle::box_shape;
  return RenderStyle::full_block;
}

/// Styles whose second byte is not a facing.
bool keeps_param2_free(RenderStyle style) {
  switch (style) {
    case RenderStyle::framed_glass_shape:
    case RenderStyle::rail_shape:
    case RenderStyle::plant_shape:
    case RenderStyle::fire_shape:
      return true;
    default:
      return false;
  }
}

void show_hover_text(NodeTypeDef& node, std::string text) {
  // The type's own handler is moved into the new one before being replaced, and would be lost
  // otherwise. It runs second, so it may still overwrite the text.
  node.handle_construct = [text = std::move(text), own = std::move(node.handle_construct)](Game& game, NodePos pos) {
    game.map.node_metadata_at(pos).meta_put_text(hover_text, text);
    if (own) own(game, pos);
  };
}

/// Clears a neighbour only while it still holds what the expansion put there, so that a node a player set into an
/// emptied cell survives.
void clear_if_named(Game& game, NodePos pos, const std::optional<std::string>& name) {
  // For "air" there is nothing to take away.
  if (!name || *name == "air") return;
  if (game.map.read_node(pos).is(*name)) game.map.clear_node(pos);
}

void clean_up_after_dig(Game& game, NodePos pos, Node old_node, const Expansion& expand,
                        const std::function<void(Game&, NodePos)>& after_unexpand) {
  // The cell above does not depend on the facing, so it is dealt with before the facing is
  // checked.
  clear_if_named(game, pos.above(), expand.top);

  // The facing comes from the node as it was, since the cell has been dug by now.
  const int facing = old_node.param2;
  const auto right = offset_for_facing(fdir_to_right, facing);
  const auto forward = offset_for_facing(fdir_to_fwd, facing);
  // A second byte without an entry in the tables ends the clean-up here, and `after_unexpand` is
  // not called.
  if (!right || !forward) return;
  clear_if_named(game, pos + *right, expand.right);
  clear_if_named(game, pos + *forward, expand.forward);
  if (after_unexpand) after_unexpand(game, pos);
}

Rotation default_rotation(const NodeTypeDef& node, const Expansion& expand) {
  // Turning a model leaves the cell above it where it is, whereas a second cell to the side would
  // no longer match the facing.
  if (!node.mesh_file.empty() && expand.top) return {RotateHandler(rotate_simple)};
  return {RotateRefused{}};
}

ItemHandler place_expansion(std::string name, const Expansion& expand) {
  if (expand.top) {
    return [name = std::move(name), upper = *expand.top](Game& game, ItemPile& pile, PlayerHandle placer,
                                                         const AimTarget& aim) {
      return stack_vertically(game, pile, placer, aim, name, upper);
    };
  }
  const SideCell side = expand.right ? SideCell::right : SideCell::forward;
  // With only `forward` set, its name is used on the forward side; with no field set, that cell
  // gets "air".
  const std::string beside = expand.right ? *expand.right : expand.forward.value_or("air");
  return [name = std::move(name), beside, side](Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim) {
    return stack_sideways(game, pile, placer, aim, name, beside, side);
  };
}

void add_expansion(NodeTypeDef& node, const std::string& name, const Expansion& expand,
                   std::function<void(Game&, NodePos)> after_unexpand) {
  // The defaults only fill gaps: a type that brings its own rotation or placement keeps it.
  if (!rotation(node.item)) node.item.extensions.set(default_rotation(node, expand));
  if (!node.item.handle_place) node.item.handle_place = place_expansion(name, expand);
  // A type with its own dig handler must clear the second cell itself, and its `after_unexpand` is
  // dropped.
  if (node.handle_after_dig) return;
  node.handle_after_dig = [expand, after_unexpand = std::move(after_unexpand)](Game& game, NodePos pos, Node old_node,
                                                                               const ExportedMetadata&, PlayerHandle) {
    clean_up_after_dig(game, pos, old_node, expand, after_unexpand);
  };
}

}  // namespace

void register_decor_node(Game& game, std::string_view name, DecorNodeDef definition) {
  const std::string full_name = "casaline:" + std::string(name);
  NodeTypeDef& node = definition.node;
  node.render_style = render_style_of(definition);
  node.light_param_mode = definition.light_param_mode.value_or(LightParamMode::stores_light);
  // This reads the style resolved above, so that assignment has to come first. A plant gets no
  // facing, for example, unless the definition names a mode itself.
  const Param2Mode facing_mode = keeps_param2_free(node.render_style) ? Param2Mode::no_param2 : Param2Mode::turn_facing;
  node.param2_mode = definition.param2_mode.value_or(facing_mode);
  if (definition.infotext) show_hover_text(node, std::move(*definition.infotext));
  if (definition.expand) add_expansion(node, full_name, *definition.expand, std::move(definition.after_unexpand));

  // The leading colon goes to the registry only; the handlers were given the name without it,
  // which is the one nodes in the map are compared with. The move must stay last, as the steps
  // before it still change the type.
  game.items.define_node(":" + full_name, std::move(node));
}

}  // namespace terravox
