/*
 * Defines the floor and wall sign nodes and runs the editing of their text. A right-click opens a
 * form and notes the sign in edited_; the fields that come back are checked against that note, and
 * save_text then updates the display entity and the metadata. Both nodes share their handlers,
 * which remove the display with the node and restore it after a punch, a move or a load. Players
 * carry only the floor sign, and place_sign picks the node that fits the side aimed at.
 */
#include "mods/building/signs/signs.hpp"

#include "builtin/game/handlers.hpp"
#include "builtin/game/interaction/placing.hpp"
#include "builtin/game/interaction/protection.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "builtin/game/registration.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/building/signs/sign_display.hpp"
#include "mods/building/signs/sign_texture.hpp"
#include "mods/protocols/move_stoppers.hpp"
#include "platform/forms/form_markup.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/map/map.hpp"
#include "platform/players/effects.hpp"
#include "platform/players/players.hpp"
#include "support/geometry/position_text.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

constexpr std::string_view editor_form = "signs:edit_text";
constexpr char text_field[] = "Dtext";
constexpr char position_field[] = "spos";
// Counted in bytes before transliteration, so 256 holds 128 Russian letters. The board draws at
// most 5 * 20 = 100 bytes; the rest is still stored and shown in the hover text.
constexpr std::size_t max_text_bytes = 256;
constexpr char place_sound[] = "default_place_node_hard";

const GroupRatings sign_groups{{"oddly_breakable_by_hand", 1}, {"choppy", 3}, {"attached_node", 1}};

/// A floor sign goes on top of a node, a wall sign on its side; nothing goes under it.
PileResult place_sign(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim) {
  if (!aim.is_node()) return std::nullopt;
  // The pointed node answers first; if it does, no sign is placed.
  if (auto answer = let_pointed_node_answer(game, pile, placer, aim)) return answer;

  std::optional<NodePos> placed;
  // The place position lies on the side aimed at: above the node means its top, level with it
  // means a side. Below it, neither branch runs and the pile comes back whole.
  if (aim.aim_node_pos.y < aim.aim_place_pos.y) {
    placed = game.operations.place_item_default(pile, placer, aim, std::nullopt);
  } else if (aim.aim_node_pos.y == aim.aim_place_pos.y) {
    // The wall sign is another item than the one in hand, so it is placed from a pile of its own.
    // The player's pile must then be charged here, and only after a placing that succeeded outside
    // creative mode.
    ItemPile one_wall_sign = game.items.make_item_pile(wall_sign);
    placed = game.operations.place_item_default(one_wall_sign, placer, aim, std::nullopt);
    if (placed && !game.operations.creative_for(placer.player_login_name())) pile.pile_take();
  }

  if (placed) game.effects.play_sound({place_sound}, {.at_position = aim.aim_place_pos.center()});
  return pile;
}

// The trailing pack swallows whatever else a caller passes, so one function serves as punch
// handler, move listener and load action.
constexpr auto restore_display = [](Game& game, NodePos pos, const auto&...) { restore_sign_display(game, pos); };

NodeTypeDef make_floor_sign(const Translator& translate) {
  return {
      .item = {.item_title = translate("Sign"),
               .group_ratings = sign_groups,
               .placement_prediction = "",
               .handle_place = place_sign},
      .render_style = RenderStyle::box_shape,
      .face_textures = {"signs_wood.png"},
      .shape_boxes =
          NodeBoxes::fixed({{-0.375, -0.125, -0.063, 0.375, 0.5, 0.063}, {-0.063, -0.5, -0.063, 0.063, -0.125, 0.063}}),
      .light_param_mode = LightParamMode::stores_light,
      .passes_sunlight = true,
      .param2_mode = Param2Mode::turn_facing,
  };
}

// Exists only as a placed node: it is kept out of the creative inventory and yields the floor sign
// when dug, so both kinds end up in the same pile. Its param2 is a wall mounting, which
// text_place_of reads differently from a floor sign's turn.
NodeTypeDef make_wall_sign() {
  GroupRatings groups = sign_groups;
  groups.set("not_in_creative_inventory", 1);
  return {
      .item = {.group_ratings = std::move(groups)},
      .render_style = RenderStyle::box_shape,
      .face_textures = {"signs_wood.png"},
      .shape_boxes =
          NodeBoxes{.box_kind = BoxKind::wall_set, .wall_side_box = {-0.5, -0.313, -0.438, -0.438, 0.313, 0.438}},
      .light_param_mode = LightParamMode::stores_light,
      .param2_mode = Param2Mode::wall_facing,
      .is_solid = false,
      .dig_yield = std::string(floor_sign),
  };
}

void define_sign_recipes(Game& game) {
  constexpr char wood[] = "group:wood";
  game.crafts.define_recipe(
      ShapedRecipe{"signs:sign 3", {{wood, wood, wood}, {wood, wood, wood}, {"", "default:stick", ""}}});
  game.crafts.define_recipe(BurnableRecipe{std::string(floor_sign), 10});
}

}  // namespace

// Several handlers registered here hold `this`, so the object must live, at the same address, for
// as long as the game can call them. Both definitions get their handlers before they are moved
// into the registry.
Signs::Signs(Game& game) : game_(game), translate_(game.tongulib.translator_for("signs")) {
  NodeTypeDef floor = make_floor_sign(translate_);
  NodeTypeDef wall = make_wall_sign();
  for (NodeTypeDef* sign : {&floor, &wall}) {
    sign->handle_destruct = [](Game& game, NodePos pos) { remove_sign_displays(game, pos); };
    sign->handle_node_punch = restore_display;
    // Clearing the sign for a push took its text away.
    sign->item.extensions.set(MoveListener{restore_display});
    sign->handle_node_right_click = [this](Game&, NodePos pos, Node, PlayerHandle clicker, ItemPile&,
                                           const AimTarget&) -> PileResult {
      show_editor(pos, clicker);
      return std::nullopt;
    };
  }
  game.items.define_node(floor_sign, std::move(floor));
  game.items.define_node(wall_sign, std::move(wall));
  define_sign_recipes(game);
  define_sign_display(game);

  define_node_load_action(game, {.load_action_name = "signs:sign_text",
                                 .action_label = "Check for sign text",
                                 .match_nodes = {std::string(floor_sign), std::string(wall_sign)},
                                 .repeat_every_load = true,
                                 .load_action_fn = restore_display});

  game.handlers.add_form_input_handler([this](PlayerHandle player, std::string_view name, const FormFields& fields) {
    if (name != editor_form) return false;
    handle_editor_fields(player, fields);
    // Forgetting comes after the fields are handled, since saving needs the note. Fields that do
    // not close the form leave it in place for the next ones.
    if (fields.closes_form()) edited_.forget(player);
    return true;
  });
  game.handlers.add_player_leave_handler([this](PlayerHandle player) { edited_.forget(player); });
}

void Signs::show_editor(NodePos pos, PlayerHandle player) {
  if (!player || is_protected_from(game_, pos, player)) return;

  FormMarkup form;
  form.form_size(5, 3);
  form.form_text_area({0.5, 0.5, 4.5, 2}, text_field, translate_("Enter your text:"),
                      game_.map.node_metadata_at(pos).meta_read_text(sign_text_key));
  form.form_exit_button({1.5, 2.5, 2, 1}, "", translate_("Save"));
  // A field of no size carries the position to the client and back, for handle_editor_fields to
  // compare.
  form.form_field({0, 0, 0, 0}, position_field, "", format_position(pos));
  // One note per player: opening a second sign replaces the first, whose fields would then no
  // longer match.
  edited_.of(player) = pos;
  player.show_form(editor_form, form);
}

void Signs::handle_editor_fields(PlayerHandle player, const FormFields& fields) {
  const std::optional<std::string_view> text = fields.text(text_field);
  const std::optional<std::string_view> position = fields.text(position_field);
  const NodePos* edited = edited_.find(player);
  if (!text || !position || !edited) return;

  // Only the sign that the editor was shown for, at exactly its node: the field comes back from the client.
  const std::optional<Vec3> parsed = parse_position(*position);
  if (!parsed || *parsed != edited->center()) return;
  save_text(*edited, *text, player);
}

void Signs::save_text(NodePos pos, std::string_view text, PlayerHandle writer) {
  const Node sign = game_.map.read_node(pos);
  // The form may have been open for long, so the node and its protection are looked at again
  // instead of relying on the checks in show_editor.
  if (!sign.is(floor_sign) && !sign.is(wall_sign)) return;
  if (is_protected_from(game_, pos, writer)) return;

  const std::optional<TextPlace> place = text_place_of(sign, pos);
  if (!place) return;
  const ObjectHandle display = place_sign_display(game_, pos, *place);
  // The metadata is written only further down, so without a place or a display the old text stays
  // whole.
  if (!display) return;

  const std::string_view kept = cut_at_character(text, max_text_bytes);
  const std::string texture = build_sign_texture(kept);
  // A display spawned just now may have taken the picture of the old text from the metadata, so it
  // is dressed with the new one in any case.
  dress_sign_display(display, *place, texture);

  const NodeMetadata meta = game_.map.node_metadata_at(pos);
  meta.meta_put_text(sign_text_key, kept);
  // Must change together with the text: SignText uses a stored picture without comparing it to the
  // text.
  meta.meta_put_text(sign_texture_key, texture);
  meta.meta_put_text(hover_text, kept);
}

}  // namespace terravox
