/*
 * Lets a player pick a name tag colour from a fixed table, stores the pick and puts it back on
 * joining. The table drives both sides: make_color_buttons draws a button per entry under its key,
 * and choose_color looks for those keys in the submitted fields. Colours are stored as a
 * serialized record and pass through stored_color on the way back, while set_tag_color changes the
 * live tag. The menu's frame, closing and going back are left to the skin menus.
 */
#include "mods/player/player_nametag/player_nametag.hpp"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "builtin/game/accounts/accounts.hpp"
#include "builtin/game/handlers.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/player/player_api/player_model.hpp"
#include "mods/player/player_skin/player_skin.hpp"
#include "mods/world/dye/dye.hpp"
#include "support/records/value_text.hpp"

namespace terravox {
namespace {

// One entry of the palette. The tag takes the numeric colour, while the button's caption uses the
// named one, and the two can differ: orange tags are 255, 165, 0 under an "orangered" caption.
struct TagColor {
  /// The button's name, and the key of the dye whose colour word labels it.
  std::string_view key;
  Color color;
  std::string_view label_color;
};

// The order sets the places in the grid: twelve entries in rows of three give four rows.
constexpr TagColor tag_colors[] = {
    {"white", {255, 255, 255}, "white"},
    {"yellow", {255, 255, 0}, "yellow"},
    {"orange", {255, 165, 0}, "orangered"},
    {"pink", {255, 105, 180}, "hotpink"},
    {"violet", {255, 0, 255}, "mediumvioletred"},
    {"red", {255, 0, 0}, "red"},
    {"green", {0, 255, 0}, "lightgreen"},
    {"dark_green", {0, 128, 0}, "darkgreen"},
    {"brown", {140, 70, 20}, "saddlebrown"},
    {"cyan", {0, 255, 255}, "cyan"},
    {"blue", {0, 0, 255}, "blue"},
    {"dark_grey", {120, 120, 120}, "darkgrey"},
};

constexpr Color admin_color{255, 0, 0};
constexpr std::string_view color_key = "nametag_color";

constexpr int buttons_per_row = 3;
constexpr FormRect tag_preview_rect{2, 0.7, 5, 0.6};
constexpr FormRect body_preview_rect{2.6, 1.3, 3.8, 3.8};

// Nothing here depends on a player, so the buttons are made once in the constructor and appended
// to each drawn form.
FormMarkup make_color_buttons(const Dye& dye) {
  FormMarkup buttons;
  for (int index = 0; const TagColor& choice : tag_colors) {
    const int column = index % buttons_per_row;
    const int row = index / buttons_per_row;
    // The result is dereferenced at once, so each key in tag_colors must also be the key of a dye.
    const DyeEntry& entry = *std::ranges::find(dye.dyes, choice.key, &DyeEntry::key);
    // Index 7, "dark_green", falls in column 1 and row 2, which puts its button at 3.25, 7.25.
    buttons.form_button({0.5 + 2.75 * column, 5.25 + row, 2.5, 0.5}, choice.key,
                        color_text(choice.label_color, entry.form1));
    ++index;
  }
  return buttons;
}

std::string color_to_text(Color color) {
  return serialize_value(Value::record({{"r", color.red}, {"g", color.green}, {"b", color.blue}}));
}

// Goes through int so that a number such as 256 is rejected instead of wrapping round to 0.
std::optional<std::uint8_t> read_component(const Value& value) {
  const std::optional<int> number = value.integer();
  return number && std::in_range<std::uint8_t>(*number) ? std::optional<std::uint8_t>(*number) : std::nullopt;
}

// All three components must be valid. One that is missing or out of range discards the whole
// colour.
std::optional<Color> stored_color(PlayerHandle player) {
  const Value stored = deserialize_value(player.player_attr_read(color_key).value_or(""));
  const auto red = read_component(stored["r"]);
  const auto green = read_component(stored["g"]);
  const auto blue = read_component(stored["b"]);
  return red && green && blue ? std::optional(Color{*red, *green, *blue}) : std::nullopt;
}

/// A tag that sneaking or a potion has hidden stays hidden.
void set_tag_color(PlayerHandle player, Color color) {
  // Works on the present tag so that its text, too, survives the change of colour.
  NameTag tag = player.obj_name_tag();
  color.alpha = tag.tag_color.alpha;
  tag.tag_color = color;
  player.obj_set_name_tag(std::move(tag));
}

void restore_tag(Game& game, PlayerHandle player) {
  const std::string& name = player.player_login_name();
  // A stored colour comes first, so an administrator who has one gets no "[Admin]" prefix. A
  // player with neither a stored colour nor the "server" privilege keeps the tag as it is.
  if (const auto color = stored_color(player)) {
    set_tag_color(player, *color);
  } else if (game.accounts.player_has_privileges(name, "server")) {
    player.obj_set_name_tag({.text = color_text("#FF0000", "[Admin]") + " " + name, .tag_color = admin_color});
  }
}

MenuAnswer choose_color(PlayerHandle player, const FormFields& fields) {
  for (const TagColor& choice : tag_colors) {
    if (!fields.has(choice.key)) continue;

    set_tag_color(player, choice.color);
    player.player_attr_write(color_key, choice.key == "white" ? "" : color_to_text(choice.color));
    return MenuAnswer::refresh;
  }
  return MenuAnswer::none;
}

}  // namespace

PlayerNametag::PlayerNametag(Game& game, const Dye& dye, PlayerSkin& skins)
    : skins_(skins), color_buttons_(make_color_buttons(dye)), menu_(make_menu(game)) {
  // The menus keep a reference to menu_, so this object must last as long as they do.
  skins.menus().add(menu_);
  skins.show_nametag_menu = [this](PlayerHandle player) { show_formspec(player); };
  game.handlers.add_player_join_handler([&game](PlayerHandle player) { restore_tag(game, player); });
}

void PlayerNametag::show_formspec(PlayerHandle player) const {
  skins_.menus().show(player, menu_);
}

AppearanceMenuDef PlayerNametag::make_menu(Game& game) {
  const Translator& translate = game.tongulib.translator_for("player_nametag");
  return {.page_name = "player_nametag:nametag",
          .form_name = "player_nametag:cliqua",
          .title = [&translate](PlayerHandle) { return translate("Appearance") + ": " + translate("Name Color"); },
          .draw = std::bind_front(&PlayerNametag::draw_menu, this),
          .go_back = [this](PlayerHandle player) { skins_.show_formspec(player); },
          .handle_fields = choose_color};
}

void PlayerNametag::draw_menu(PlayerHandle player, FormMarkup& form) const {
  const Color color = player.obj_name_tag().tag_color;
  // Orange becomes "#FFA500". The alpha is left out, so a hidden tag still shows its colour in the
  // preview.
  const std::string code = color_escape(fmt::format("#{:02X}{:02X}{:02X}", color.red, color.green, color.blue));
  form.form_image_button(tag_preview_rect,
                         {.texture = blank_texture, .caption = code + player.player_login_name(), .draw_border = false})
      .form_item_image(body_preview_rect, Appearance::of(player).preview_node())
      .append(color_buttons_);
}

}  // namespace terravox
