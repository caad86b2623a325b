/*
 * Keeps a player's cape and letter as two stored attributes and dresses the body from them. A
 * choice in the menu writes its attribute first, and put_on_cape then reads both back, so joining
 * and choosing share one path. The menu is a definition handed to the skin menus, which call
 * draw_menu and handle_fields through it. The page that a player has turned to lives in
 * menu_states_ and is forgotten when the player leaves.
 */
#include "mods/player/player_cape/player_cape.hpp"

#include <fmt/format.h>

#include "builtin/game/handlers.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/player/player_api/player_api.hpp"
#include "mods/player/player_cape/cape_letter.hpp"
#include "mods/player/player_skin/menu_buttons.hpp"
#include "mods/player/player_skin/player_skin.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

using namespace appearance_menu;

constexpr int no_cape = 0;
constexpr int cape_count = 14;
/// Wearing none is the first of the choices.
constexpr int choices_per_page = 5;
// Fourteen capes and the choice of none fill exactly 3 pages of 5. The division rounds down, so a
// count that left a last page partly filled would put its capes out of reach.
constexpr int page_count = (cape_count + 1) / choices_per_page;

constexpr std::string_view cape_key = "cape";
constexpr std::string_view letter_key = "cape_letter";
constexpr std::string_view cape_button_prefix = "cape";

bool is_cape(int number) {
  return number >= 1 && number <= cape_count;
}

// The number is not checked against the range here; cape_layer and sample_texture do that through
// is_cape.
int stored_cape(PlayerHandle player) {
  return read_number_attribute(player, cape_key).value_or(no_cape);
}

CapeLetter stored_letter(PlayerHandle player) {
  const int number = read_number_attribute(player, letter_key).value_or(CapeLetter::none);
  return CapeLetter::exists(number) ? CapeLetter{number} : CapeLetter{};
}

// A letter shows only together with a cape: without a valid cape number the layer is blank,
// whatever letter is stored.
std::string cape_layer(int cape, CapeLetter letter) {
  if (!is_cape(cape)) return std::string(blank_texture);
  return fmt::format("player_cape_overlay.png^player_cape_{}.png{}", cape, letter.worn_overlay());
}

/// Empty for no cape.
std::string sample_texture(int cape, CapeLetter letter) {
  return is_cape(cape) ? fmt::format("player_cape_{}.png{}", cape, letter.preview_overlay()) : std::string();
}

void draw_letter_grid(FormMarkup& form, CapeLetter chosen) {
  for (int number = CapeLetter::first; number <= CapeLetter::none; ++number) {
    const CapeLetter letter{number};
    const double x = letter.column();
    const double y = letter.row();
    // Number 5 is in column 1 and row 1, so its picture lies at 1.04, 2.3 and its button at 0.965,
    // 2.1875.
    form.form_image({x + 0.04, 1.5 * y + 0.8, 1, 1.5}, letter.button_texture());
    add_choice_button(form, {x - 0.035, 1.55 * y + 0.7 - y / 16, 1.1, 1.5}, std::to_string(number),
                      number == chosen.number);
  }
}

}  // namespace

PlayerCape::PlayerCape(Game& game, PlayerApi& bodies, PlayerSkin& skins)
    : bodies_(bodies), skins_(skins), menu_(make_menu(game)) {
  skins.menus().add(menu_);
  skins.show_cape_menu = [this](PlayerHandle player) { show_formspec(player); };

  game.handlers.add_player_join_handler([this](PlayerHandle player) {
    if (player.player_attr_read(cape_key)) put_on_cape(player);
  });
  game.handlers.add_player_leave_handler([this](PlayerHandle player) { menu_states_.forget(player); });
}

void PlayerCape::show_formspec(PlayerHandle player) const {
  skins_.menus().show(player, menu_);
}

// Runs while menu_ is being initialised, before menu_states_ exists. The callbacks may store this
// object's address here but must not be called yet.
AppearanceMenuDef PlayerCape::make_menu(Game& game) {
  const Translator& translate = game.tongulib.translator_for("player_cape");
  return {.page_name = "player_cape:cape",
          .form_name = "player_cape:cliqua",
          .title = [&translate](PlayerHandle) { return translate("Appearance") + ": " + translate("Cape"); },
          .draw = std::bind_front(&PlayerCape::draw_menu, this),
          .go_back = [this](PlayerHandle player) { skins_.show_formspec(player); },
          .handle_fields = std::bind_front(&PlayerCape::handle_fields, this)};
}

void PlayerCape::draw_menu(PlayerHandle player, FormMarkup& form) {
  const CapeLetter letter = stored_letter(player);
  add_page_buttons(form);
  draw_letter_grid(form, letter);

  const int worn_cape = stored_cape(player);
  // On page 1 the row shows capes 5 to 9. Page 0 starts with number 0, the choice of no cape.
  const int first_cape = menu_states_.of(player).page * choices_per_page;
  for (int column = 0; column < choices_per_page; ++column) {
    const int cape = first_cape + column;
    add_row_choice(form, column, skins_.preview_back(player, sample_texture(cape, letter)),
                   fmt::format("{}{}", cape_button_prefix, cape), cape == worn_cape);
  }
}

MenuAnswer PlayerCape::handle_fields(PlayerHandle player, const FormFields& fields) {
  if (turn_page(fields, menu_states_.of(player).page, page_count)) return MenuAnswer::refresh;

  // Cape buttons are named like "cape3" and letter buttons by a bare number like "3", so the
  // prefix tells them apart. The first field that fits either form decides the answer.
  for (const auto& [name, value] : fields.values) {
    if (name.starts_with(cape_button_prefix)) {
      choose_cape(player, parse_integer(name.substr(cape_button_prefix.size())).value_or(no_cape));
      return MenuAnswer::refresh;
    }
    if (const auto number = parse_number(name)) {
      if (const auto letter = exact_int(*number)) choose_letter(player, *letter);
      return MenuAnswer::refresh;
    }
  }
  return MenuAnswer::none;
}

void PlayerCape::choose_cape(PlayerHandle player, int cape) {
  player.player_attr_write(cape_key, is_cape(cape) ? std::to_string(cape) : "");
  put_on_cape(player);
}

void PlayerCape::choose_letter(PlayerHandle player, int letter) {
  if (!CapeLetter::exists(letter)) return;

  player.player_attr_write(letter_key, letter == CapeLetter::none ? "" : std::to_string(letter));
  // Must follow the write, as put_on_cape takes the letter from the attribute and not from the
  // argument.
  put_on_cape(player);
}

void PlayerCape::put_on_cape(PlayerHandle player) {
  bodies_.set_textures(player, {.cape = cape_layer(stored_cape(player), stored_letter(player))});
}

}  // namespace terravox
