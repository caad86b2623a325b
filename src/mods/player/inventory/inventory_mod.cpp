/*
 * Puts the inventory together: it offers the shared client bundle, creates the creative pages and,
 * unless creative mode is set for the whole game, the survival page, and then adds the buttons of
 * the mods that are present. The pages hold references to `services_`, which in turn refers to
 * `buttons`, so the member order in the class keeps each alive for as long as it is used.
 */
#include "mods/player/inventory/inventory_mod.hpp"

#include "builtin/tongulib/tongulib.hpp"
#include "mods/player/cliqua/cliqua.hpp"
#include "mods/player/inventory/client_inventory.hpp"
#include "mods/player/pagedeck/client_pagedeck.hpp"
#include "mods/player/player_api/client_player_api.hpp"
#include "mods/player/player_skin/player_skin.hpp"
#include "mods/player/sethome/sethome.hpp"
#include "mods/world/default/default_mod.hpp"
#include "platform/server/settings.hpp"

namespace terravox {
namespace {

/// The two home buttons are drawn as the halves of one.
constexpr double joined_button_indent = 0.86;

/// A picture on one of the inventory's button frames: "" is a whole button, "_1" and "_2" an upper and a lower half.
InventoryButtonDef framed_button(std::string_view frame, std::string_view picture, InventoryButtonDef button) {
  // The frame "_1" with "sethome.png" gives "inventory_button_1.png^sethome.png", the picture laid
  // over the frame. As the pressed texture is set too, the drawing code adds no standard frame.
  button.texture = fmt::format("inventory_button{}.png^{}", frame, picture);
  button.texture_pressed = fmt::format("inventory_button_pressed{}.png^{}", frame, picture);
  return button;
}

void add_appearance_button(InventoryButtons& buttons, const Translator& translate, PlayerSkin& skins) {
  // The handler keeps a reference, so `skins` must live as long as the buttons can be pressed.
  const auto show_menu = [&skins](PlayerHandle player) { skins.show_formspec(player); };
  buttons.register_button(
      framed_button("", "player_skin.png", {.tooltip = translate("Appearance"), .on_click = show_menu}));
}

void add_home_buttons(InventoryButtons& buttons, const Translator& translate, SetHome& homes, bool is_single_player) {
  const auto set_home = [&homes](PlayerHandle player) { homes.set(player); };
  const auto show_menu = [&homes](PlayerHandle player) { homes.gui(player); };
  const auto go_home = [&homes](PlayerHandle player) { homes.go(player); };

  // A single player sets the one home directly and the form closes; otherwise the upper half opens
  // the menu of homes and the form is not closed by the button itself.
  InventoryButtonDef upper =
      is_single_player ? framed_button("_1", "inventory_home_set.png",
                                       {.tooltip = translate("Set Home"), .on_click = set_home, .close_formspec = true})
                       : framed_button("_1", "sethome.png", {.tooltip = translate("Home Menu"), .on_click = show_menu});
  // Less than the usual step of 1, so the lower half moves up against the upper one. With the
  // upper at 3.0, the lower is drawn at 3.86.
  upper.indent = joined_button_indent;

  buttons.add_button_spacer();
  buttons.register_button(std::move(upper));
  buttons.register_button(framed_button(
      "_2", "inventory_home_go.png", {.tooltip = translate("Go Home"), .on_click = go_home, .close_formspec = true}));
}

void offer_core_bundle(Cliqua& cliqua, const InventoryButtons& buttons) {
  cliqua.add_client_script_bundle({
      .name = inventory_core_bundle,
      .start = [](BundleClient& client) { client.start_module<ClientInventory>(); },
      .depends = {ClientPageDeck::bundle_name, ClientPlayerApi::bundle_name},
  });
  // A press from a client-built page ends in the same `press` as one from a server form. A message
  // without a usable number runs nothing.
  cliqua.add_bundle_message_handler(inventory_button_channel, [&buttons](PlayerHandle player, const Value& message) {
    buttons.press(player, message.integer());
  });
}

}  // namespace

InventoryMod::InventoryMod(Game& game, const DefaultMod& base, PageDeck& pages, const PlayerApi& bodies,
                           InventoryAddOns add_ons)
    : services_{
          .game = game,
          .pages = pages,
          .bodies = bodies,
          .cliqua = add_ons.cliqua,
          .buttons = buttons,
          .translate = game.tongulib.translator_for("inventory"),
          .has_armor = add_ons.armor != nullptr,
      } {
  // The pages' own bundles depend on this one.
  if (add_ons.cliqua) offer_core_bundle(*add_ons.cliqua, buttons);
  // Built in place, since the pages cannot be copied and hold on to `services_` by reference.
  creative_.emplace(services_);
  if (!game.settings.setting_flag("creative_mode").value_or(false)) survival_.emplace(services_, base.gui);

  // The buttons come after the pages, so a page must not draw the column in its constructor. With
  // skins and homes present, the numbers are 1 for appearance, 2 for the spacer, and 3 and 4 for
  // the two home buttons.
  if (add_ons.skins) add_appearance_button(buttons, services_.translate, *add_ons.skins);
  if (add_ons.homes) add_home_buttons(buttons, services_.translate, *add_ons.homes, game.settings.single_player_game());
}

}  // namespace terravox
