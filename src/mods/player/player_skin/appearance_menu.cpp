/*
 * Shows the appearance menus in a common frame and routes their submissions. Each added menu
 * becomes an inventory page, and with Cliqua present also a form of its own; show picks between
 * the two for each player. Both ways draw with build_form and pass input to answer, which deals
 * with closing and going back before the menu's own handler gets a turn. A refresh makes the
 * caller build and send the form again.
 */
#include "mods/player/player_skin/appearance_menu.hpp"

#include "builtin/game/handlers.hpp"
#include "mods/player/cliqua/cliqua.hpp"
#include "mods/player/pagedeck/pagedeck.hpp"
#include "mods/player/player_skin/appearance.hpp"
#include "mods/player/player_skin/menu_buttons.hpp"
#include "mods/world/default/default_mod.hpp"

namespace terravox {
namespace {

constexpr Vec2 window_size{9, 8.75};
constexpr FormRect close_rect{8.4, -0.1, 0.75, 0.75};
constexpr FormRect back_rect{-0.1, -0.15, 0.8, 0.8};
constexpr Vec2 title_place{0.75, 0};

}  // namespace

AppearanceMenus::AppearanceMenus(Game& game, const DefaultMod& base, PageDeck& pages, Cliqua* cliqua)
    : game_(game), base_(base), pages_(pages), cliqua_(cliqua) {}

void AppearanceMenus::add(const AppearanceMenuDef& menu) {
  add_page(menu);
  if (cliqua_) add_form_handler(menu);
}

void AppearanceMenus::show(PlayerHandle player, const AppearanceMenuDef& menu) const {
  if (runs_bundles(player)) {
    player.show_form(menu.form_name, build_form(player, menu));
  } else {
    pages_.set_page(player, menu.page_name);
  }
}

void AppearanceMenus::return_to_inventory(PlayerHandle player) const {
  if (runs_bundles(player)) pages_.open_formspec(player);
  pages_.return_to_homepage(player);
}

void AppearanceMenus::add_page(const AppearanceMenuDef& menu) {
  // The menu is captured by reference, in the form handler as well, so a temporary definition
  // would leave these callbacks dangling.
  const auto get = [this, &menu](PlayerHandle player, InventoryPageContext&) {
    return pages_.make_formspec(build_form(player, menu));
  };
  const auto receive = [this, &menu](PlayerHandle player, InventoryPageContext&, const FormFields& fields) {
    if (answer(player, menu, fields) == MenuAnswer::refresh) pages_.set_player_inventory_formspec(player);
    return false;
  };
  pages_.register_page(menu.page_name, {.get = get, .on_player_receive_fields = receive});
}

void AppearanceMenus::add_form_handler(const AppearanceMenuDef& menu) {
  game_.handlers.add_form_input_handler(
      [this, &menu](PlayerHandle player, std::string_view form_name, const FormFields& fields) {
        // Every menu adds a handler of its own, so each has to pass over forms with another name.
        if (form_name != menu.form_name) return false;

        if (answer(player, menu, fields) == MenuAnswer::refresh)
          player.show_form(menu.form_name, build_form(player, menu));
        return true;
      });
}

bool AppearanceMenus::runs_bundles(PlayerHandle player) const {
  // The null check comes first: without Cliqua, all players get the inventory page.
  return cliqua_ && cliqua_->client_bundles_enabled(player);
}

FormMarkup AppearanceMenus::build_form(PlayerHandle player, const AppearanceMenuDef& menu) const {
  // A copy, because the shared close_button must keep its own name.
  ImageButton quit_button = close_button;
  quit_button.name = form_closed_flag;

  FormMarkup form = base_.plain_window(window_size.x, window_size.y);
  form.form_image_exit_button(close_rect, quit_button);
  appearance_menu::add_icon_button(form, back_rect, "back",
                                   appearance_menu::portrait_texture(Appearance::of(player).is_dark));
  form.form_label(title_place, menu.title(player));
  // The menu draws last, on top of the frame, into the same form.
  menu.draw(player, form);
  return form;
}

MenuAnswer AppearanceMenus::answer(PlayerHandle player, const AppearanceMenuDef& menu, const FormFields& fields) const {
  // Closing wins over "back" when both are present.
  if (fields.closes_form()) {
    pages_.return_to_homepage(player);
  } else if (fields.has("back")) {
    menu.go_back(player);
  } else {
    return menu.handle_fields(player, fields);
  }
  // Closing or going back has already led the player elsewhere, and a refresh would bring this
  // menu up again.
  return MenuAnswer::none;
}

}  // namespace terravox
