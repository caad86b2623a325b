/*
 * Keeps each player's look in player attributes and lets a menu change it. The constructor defines
 * the preview and hand nodes, adds the menu to `menus_` and hooks join and leave. A click arrives
 * in `handle_fields`, and a choice ends in `choose`, which writes the attribute and then has
 * `set_visual` read the whole look back. `menu_states_` holds just the page and the view, so
 * nothing about the look itself has to be kept in step here.
 */
#include "mods/player/player_skin/player_skin.hpp"

#include <fmt/format.h>

#include "builtin/common/scheduler.hpp"
#include "builtin/game/handlers.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/player/player_api/player_api.hpp"
#include "mods/player/player_skin/menu_buttons.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

constexpr double dressing_delay = 0.1;

/// The four bodies, as their preview nodes show them. The plain one has its hand from `PlayerApi`.
constexpr Appearance plain_body;
constexpr Appearance other_bodies[] = {
    {.gender = Gender::female},
    {.is_dark = true, .haircut = 2},
    {.gender = Gender::female, .is_dark = true},
};

void define_preview_node(ItemRegistry& items, const Appearance& look) {
  items.define_node(look.preview_node(),
                    {
                        .item = {.group_ratings = {{"not_in_creative_inventory", 1}}},
                        .render_style = RenderStyle::model_shape,
                        .mesh_file = "character_preview.b3d",
                        .face_textures = {fmt::format("{}^{}", look.body_texture(), look.hat_texture())},
                    });
}

// `hand` is taken by value, so each body changes the texture of its own copy and leaves the one in
// `PlayerApi` as it was. The colon belongs to the definition alone: `set_visual` asks for
// `hand_node()` without it.
void define_hand_variant(ItemRegistry& items, NodeTypeDef hand, const Appearance& look) {
  hand.face_textures = {look.body_texture()};
  items.define_node(":" + look.hand_node(), std::move(hand));
}

std::string_view yes_or_no(bool flag) {
  return flag ? "yes" : "no";
}

/// The number of the first field that is named by the prefix and a number from 1 to `count`.
std::optional<int> find_numbered_field(const FormFields& fields, std::string_view prefix, int count) {
  for (const auto& [name, value] : fields.values) {
    if (!name.starts_with(prefix)) continue;

    // With the prefix "skin", the field "skin12" leaves "12" and gives 12. A rest that does not
    // parse counts as 0, falls out of the range and lets the search go on.
    const int number = floor_to_int(parse_number(std::string_view(name).substr(prefix.size())).value_or(0));
    if (number >= 1 && number <= count) return number;
  }
  return std::nullopt;
}

}  // namespace

// `menu_` is made before `menu_states_` exists, which works because `make_menu` only stores
// callbacks. They and the handlers below keep `this`, so the object has to stay at its address
// while they can run.
PlayerSkin::PlayerSkin(Game& game, const DefaultMod& base, PlayerApi& bodies, PageDeck& pages, Cliqua* cliqua)
    : game_(game), bodies_(bodies), form_(game), menus_(game, base, pages, cliqua), menu_(make_menu()) {
  define_preview_node(game.items, plain_body);
  for (const Appearance& look : other_bodies) {
    define_preview_node(game.items, look);
    define_hand_variant(game.items, bodies.hand, look);
  }
  menus_.add(menu_);

  game.handlers.add_player_join_handler([this](PlayerHandle player) {
    game_.scheduler.run_after(dressing_delay, [this, player] { set_visual(player); });
  });
  game.handlers.add_player_leave_handler([this](PlayerHandle player) { menu_states_.forget(player); });
}

void PlayerSkin::show_formspec(PlayerHandle player) {
  if (!player) return;

  // Only the view is reset. The page stays where the player left it, until the leave handler
  // forgets the state.
  menu_states_.of(player).shows_haircuts = false;
  menus_.show(player, menu_);
}

std::string PlayerSkin::preview_back(PlayerHandle player, std::string_view cape) const {
  std::string view = back_preview(bodies_.player_skin(player));
  // The parentheses keep the modifiers to the cape: its preview base and then the cape are put at
  // 8,19 on a 96x96 canvas, and that is scaled to 256x256 before it goes over the body.
  if (!cape.empty())
    view += fmt::format("^([combine:96x96:8,19=player_cape_preview.png:8,19={}^[resize:256x256)", cape);
  return view;
}

AppearanceMenuDef PlayerSkin::make_menu() {
  return {.page_name = "player_skin:skin",
          .form_name = "player_skin:cliqua",
          .title = [this](PlayerHandle player) { return form_.title(Appearance::of(player)); },
          .draw = std::bind_front(&PlayerSkin::draw_menu, this),
          .go_back = [this](PlayerHandle player) { menus_.return_to_inventory(player); },
          .handle_fields = std::bind_front(&PlayerSkin::handle_fields, this)};
}

void PlayerSkin::draw_menu(PlayerHandle player, FormMarkup& form) {
  form_.draw(form, Appearance::of(player), menu_states_.of(player), preview_back(player));
}

MenuAnswer PlayerSkin::handle_fields(PlayerHandle player, const FormFields& fields) {
  if (fields.has("player_cape") || fields.has("player_nametag")) {
    const auto& show_menu = fields.has("player_cape") ? show_cape_menu : show_nametag_menu;
    if (show_menu) show_menu(player);
    return MenuAnswer::none;
  }

  SkinMenuState& state = menu_states_.of(player);
  // The bare name is the button that switches views. A name such as "haircut3" is a choice in the
  // grid and is left to `choose_numbered`.
  if (fields.has("haircut")) {
    state.shows_haircuts = !state.shows_haircuts;
    return MenuAnswer::refresh;
  }

  const Appearance look = Appearance::of(player);
  for (const Gender gender : {Gender::male, Gender::female}) {
    if (fields.has(name_of(gender))) return choose_gender(player, gender);
  }
  if (fields.has("player_color")) return choose(player, "color", yes_or_no(!look.is_dark));
  if (fields.has("virus_mask")) return choose(player, "virus_mask", yes_or_no(!look.wears_mask));
  for (const Badge badge : {Badge::pride, Badge::panafrican}) {
    if (!fields.has(fmt::format("badge_{}", name_of(badge)))) continue;
    // A click on the worn badge takes it off. The panafrican one on a light body is written by
    // `choose` and removed again by `set_visual`.
    return choose(player, "badge", name_of(badge == look.badge ? Badge::none : badge));
  }
  if (appearance_menu::turn_page(fields, state.page, skin_page_count)) return MenuAnswer::refresh;
  return choose_numbered(player, fields, look.gender);
}

MenuAnswer PlayerSkin::choose_gender(PlayerHandle player, Gender gender) {
  // The highest haircut number depends on the gender. If the new one had 8, number 10 would be
  // emptied and 8 kept. This comes before `choose`, which dresses the player from the attributes.
  if (Appearance::of(player).haircut > haircut_count(gender)) player.player_attr_write("haircut", "");
  return choose(player, "gender", name_of(gender));
}

MenuAnswer PlayerSkin::choose_numbered(PlayerHandle player, const FormFields& fields, Gender gender) {
  if (const auto skin = find_numbered_field(fields, "skin", skin_count)) {
    return choose(player, "skin", std::to_string(*skin));
  }
  if (const auto haircut = find_numbered_field(fields, "haircut", haircut_count(gender))) {
    return choose(player, "haircut", std::to_string(*haircut));
  }
  return MenuAnswer::none;
}

MenuAnswer PlayerSkin::choose(PlayerHandle player, std::string_view attribute, std::string_view choice) {
  if (player.player_attr_read(attribute) == choice) return MenuAnswer::none;

  player.player_attr_write(attribute, choice);
  set_visual(player);
  return MenuAnswer::refresh;
}

void PlayerSkin::set_visual(PlayerHandle player) {
  Appearance look = Appearance::of(player);
  // A wearer of the panafrican badge who switches to the light tone loses it here. `look` was read
  // before the write, so its badge is changed too, or the skin layer below would still show it.
  if (look.badge == Badge::panafrican && !look.is_dark) {
    look.badge = Badge::none;
    player.player_attr_write("badge", "");
  }
  bodies_.set_textures(player, {.skin = look.skin_layer()});
  player.player_inventory_handle().inv_set_slot("hand", 0, game_.items.make_item_pile(look.hand_node()));
}

}  // namespace terravox
