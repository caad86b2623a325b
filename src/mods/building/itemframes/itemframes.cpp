/*
 * Defines the item frame with its recipes and ties the node's events to its display. A right-click
 * swaps the item, a punch or a block load brings back a missing display, and removing the node
 * lets the item fall out. The item is stored in the node's metadata as text, and the display is
 * handled only through the functions of frame_display.
 */
#include "mods/building/itemframes/itemframes.hpp"

#include <fmt/format.h>

#include "builtin/game/interaction/placing.hpp"
#include "builtin/game/interaction/protection.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/registration.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/building/itemframes/frame_display.hpp"
#include "mods/protocols/move_stoppers.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

constexpr char frame_texture[] = "itemframe.png";

/// Whatever was framed falls out; one item of the held pile takes its place.
PileResult swap_framed_item(Game& game, NodePos pos, PlayerHandle clicker, ItemPile& pile) {
  // Comes before any change, so a protected frame keeps its item and the held pile stays whole.
  if (!clicker || is_protected_from(game, pos, clicker)) return std::nullopt;

  // Has to come before the new item is stored, as it empties the same key and removes the old
  // display, which show_framed_item would not do.
  drop_framed_item(game, pos);
  // An empty hand just takes the item out.
  if (pile.pile_is_empty()) return pile;

  const ItemPile framed = pile.pile_take();
  // Stored before showing, because show_framed_item reads the name from the metadata.
  game.map.node_metadata_at(pos).meta_put_text(framed_item_key, framed.pile_to_text());
  show_framed_item(game, pos);
  return pile;
}

// Removal without a player is refused as well.
bool can_dig_frame(Game& game, NodePos pos, PlayerHandle digger) {
  return digger && !is_protected_from(game, pos, digger);
}

// Runs as the node is about to go, while its metadata can still be read.
void drop_before_removal(Game& game, NodePos pos) {
  if (!game.map.node_metadata_at(pos).meta_read_text(framed_item_key).empty()) drop_framed_item(game, pos);
}

// One callable serves both the punch and the load action: the trailing pack takes whatever
// arguments each passes after the position.
constexpr auto check_display = [](Game& game, NodePos pos, const auto&...) { check_framed_item(game, pos); };

NodeTypeDef make_frame(const Translator& translate) {
  // Half the frame's side: 15/32 each way gives 30/32, which leaves 1/32 free along each edge of
  // the wall. The depth from -0.5 to -7/16 is 1/16.
  constexpr double edge = 15.0 / 32;
  // The attached_node rating ties the frame to its wall. It also makes a screwdriver turn look for
  // a mounting with something solid behind it.
  NodeTypeDef frame{
      .item = {.item_title = translate("Item frame"),
               .icon_texture = frame_texture,
               .held_texture = frame_texture,
               .group_ratings = {{"choppy", 2}, {"dig_immediate", 2}, {"attached_node", 1}},
               .placement_prediction = "",
               .handle_place = hang_on_side_face},
      .render_style = RenderStyle::box_shape,
      .face_textures = {frame_texture},
      .shape_boxes =
          NodeBoxes{.box_kind = BoxKind::wall_set, .wall_side_box = {-0.5, -edge, -edge, -7.0 / 16, edge, edge}},
      .light_param_mode = LightParamMode::stores_light,
      .passes_sunlight = true,
      .param2_mode = Param2Mode::wall_facing,
      .node_sound_set = node_sound_wood_defaults(),
      .handle_destruct = drop_before_removal,
      .handle_node_punch = check_display,
      .handle_node_right_click = [](Game& game, NodePos pos, Node, PlayerHandle clicker, ItemPile& pile,
                                    const AimTarget&) { return swap_framed_item(game, pos, clicker, pile); },
      .check_can_dig = can_dig_frame,
  };
  // The translator is captured by reference and has to live as long as the node type. The owner's
  // name is hover text only: who may dig or swap is decided by is_protected_from.
  frame.handle_after_place = [&translate](Game& game, NodePos pos, PlayerHandle placer, ItemPile&, const AimTarget&) {
    const std::string owner_line = translate("Owned by @1", placer.player_login_name());
    game.map.node_metadata_at(pos).meta_put_text(hover_text,
                                                 fmt::format("{}\n{}", translate("Item frame"), owner_line));
    return false;
  };
  return frame;
}

void define_frame_recipes(Game& game) {
  constexpr char stick[] = "default:stick";
  // Eight sticks around one sheet of paper.
  game.crafts.define_recipe(ShapedRecipe{
      std::string(item_frame), {{stick, stick, stick}, {stick, "default:paper", stick}, {stick, stick, stick}}});
  game.crafts.define_recipe(BurnableRecipe{std::string(item_frame), 10});
}

}  // namespace

void define_itemframes(Game& game, MoveStoppers* stoppers) {
  game.items.define_node(item_frame, make_frame(game.tongulib.translator_for("itemframes")));
  define_frame_recipes(game);
  define_frame_display(game);
  // Repeated at every load, since a display may have removed itself while the frame's item is
  // still stored.
  define_node_load_action(game, {.load_action_name = "itemframes:item",
                                 .action_label = "Check Itemframe item",
                                 .match_nodes = {std::string(item_frame)},
                                 .repeat_every_load = true,
                                 .load_action_fn = check_display});
  // The caller may pass null, and then the frame is simply not entered.
  if (stoppers) stoppers->register_mvps_stopper(item_frame);
}

}  // namespace terravox
