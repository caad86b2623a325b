/*
 * Runs the creative inventory on the server, with one catalog for everybody and a state for each
 * player that holds their tab, search and position. A page is drawn by building the state's list
 * from the catalog, and submitted fields change that state and redraw. Players whose client runs
 * the bundle are sent the catalog and draw the pages themselves. Both ways of asking for an item
 * end in add_to_player_inventory, which checks the request. The registered handlers capture this
 * object, so it has to outlive them.
 */
#include "mods/player/inventory/creative/creative_pages.hpp"

#include "builtin/common/scheduler.hpp"
#include "builtin/game/handlers.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "mods/player/cliqua/cliqua.hpp"
#include "mods/player/inventory/creative/client_creative_pages.hpp"
#include "mods/player/inventory/creative/creative_filters.hpp"
#include "mods/player/inventory/creative/creative_form.hpp"
#include "mods/player/pagedeck/page_buttons.hpp"
#include "mods/player/pagedeck/pagedeck.hpp"
#include "platform/items/inventories/detached_inventories.hpp"
#include "platform/server/environment.hpp"
#include "platform/server/settings.hpp"

namespace terravox {
namespace {

constexpr Vec2 button_column_top{10.3, 2.5};
/// By then the mods have registered what they put off until after loading.
constexpr double restocking_delay = 2;

/// On a touch screen, and on a server, Enter alone is an awkward way to search.
bool wants_search_button(const Game& game) {
  const std::string& system = game.environment.os_platform_name();
  // Only single-player games on other systems go without the button.
  return !game.settings.single_player_game() || system == "Android" || system == "iOS";
}

// One slot is enough, since whatever is put in is withdrawn at once and leaves it free for the
// next pile.
void make_trash(Game& game) {
  const auto destroy = [](const InventoryHandle& trash, const InventoryTransfer& put) {
    trash.inv_withdraw(put.list, put.pile);
  };
  game.detached_inventories.make_detached_inventory(creative_trash, {.handle_detached_put = destroy})
      .inv_set_list_size("main", 1);
}

}  // namespace

CreativePages::CreativePages(const InventoryPageServices& services)
    : services_(services),
      game_(services.game),
      catalog_{.has_armor = services.has_armor, .search_button = wants_search_button(services.game)} {
  // The first stock is taken before the pages are registered, so they have a catalog from the
  // start.
  keep_catalog();
  make_trash(game_);
  for (const CreativeTab& tab : creative_tabs) register_page(tab);
  take_over_home_page();
  // Without this, states of players who have left would pile up.
  game_.handlers.add_player_leave_handler([this](PlayerHandle player) { states_.forget(player); });
  if (services.cliqua) offer_bundles(*services.cliqua);
}

// Does nothing for an unknown or hidden item or a player without creative rights. The name may
// come straight from a client's message, so the checks belong here and not just with the callers.
void CreativePages::add_to_player_inventory(PlayerHandle player, std::string_view item_name) const {
  const ItemTypeDef* item = game_.items.find_item(item_name);
  if (!item || !is_creative(player) || is_hidden_from_creative(*item)) return;

  // The pile is made from the definition's own name, not from the one that was asked for.
  player.player_inventory_handle().inv_insert("main", game_.items.make_item_pile(item->registered_name));
}

bool CreativePages::is_creative(PlayerHandle player) const {
  return game_.operations.creative_for(player.player_login_name());
}

// Takes stock at once and again after the mods have loaded, so that items registered later are
// listed too.
void CreativePages::keep_catalog() {
  const auto take_stock = [this] { catalog_.take_stock(game_.items.table()); };
  take_stock();
  game_.handlers.add_mods_loaded_handler(
      [this, take_stock] { game_.scheduler.run_after(restocking_delay, take_stock); });
  // A delay of 0 still waits for the scheduler, so buttons that are added until then are included.
  game_.scheduler.run_after(
      0, [this] { catalog_.button_formspec = services_.buttons.make_btn_formspec(button_column_top); });
}

void CreativePages::register_page(const CreativeTab& tab) {
  const auto get = [this, &tab](PlayerHandle player, InventoryPageContext&) { return build_form(player, tab); };
  const auto enter = [this](PlayerHandle player, InventoryPageContext&) {
    // A player who has not yet had a creative page built has no state, and so nothing to reset.
    if (CreativeInventoryState* state = states_.find(player)) state->start_i = 0;
  };
  const auto receive = [this](PlayerHandle player, InventoryPageContext&, const FormFields& fields) {
    receive_fields(player, fields);
    return false;
  };
  services_.pages.register_page(tab.page_name(), {.get = get, .on_enter = enter, .on_player_receive_fields = receive});
}

void CreativePages::take_over_home_page() {
  auto& home_page = services_.pages.get_homepage_name;
  // Keeps a copy of the former choice for players without creative rights. The copy is taken
  // before the assignment, so the new function does not call itself.
  home_page = [this, previous = home_page](PlayerHandle player) {
    return is_creative(player) ? creative_tab(CreativeTabId::all).page_name() : previous(player);
  };
}

FormMarkup CreativePages::build_form(PlayerHandle player, const CreativeTab& tab) {
  // Looks titles up in the registry at the time of drawing. The form takes a mere reference to
  // this function, which lives until the drawing is done.
  const auto title_of = [this](std::string_view name) {
    const ItemTypeDef* item = game_.items.find_item(name);
    return item ? std::string_view(item->item_title) : "";
  };
  CreativeInventoryState& state = states_.of(player);
  state.build_list(tab, catalog_);
  const FormMarkup form = make_creative_form(state, catalog_, services_.viewer(player), title_of);
  return services_.pages.make_formspec(form, false, creative_page_size);
}

void CreativePages::receive_fields(PlayerHandle player, const FormFields& fields) {
  CreativeInventoryState* state = states_.find(player);
  // Rights are asked for again here, since they may have changed while the form was open.
  if (!state || !is_creative(player)) return;

  for (const auto& [field, value] : fields.values) {
    // The first item field ends the handling, so one submission gives at most one item.
    if (is_item_field(field)) return add_to_player_inventory(player, field);
  }
  if (services_.buttons.handle_button_fields(player, fields)) return;

  if (const CreativeTab* tab = selected_tab(fields)) {
    services_.pages.set_page(player, tab->page_name());
  } else if (state->search_or_turn_page(fields)) {
    // A search or page turn stays on the same tab, so the form is built again without the on_enter
    // that would reset start_i.
    services_.pages.set_player_inventory_formspec(player);
  }
}

void CreativePages::offer_bundles(Cliqua& cliqua) {
  cliqua.add_client_script_bundle({
      .name = "inventory_creative",
      .start = [](BundleClient& client) { client.start_module<ClientCreativePages>(); },
      .depends = {inventory_core_bundle},
      .is_enabled_for = [this](std::string_view name) { return game_.operations.creative_for(name); },
  });
  cliqua.add_bundles_loaded_handler([this, &cliqua](PlayerHandle player) {
    // The message says "enabled" unconditionally, which holds because it goes to creative players
    // alone.
    if (is_creative(player)) cliqua.send_bundle_message(player, creative_data_channel, catalog_.to_message());
  });
  cliqua.add_bundle_message_handler(creative_give_channel, [this](PlayerHandle player, const Value& message) {
    // A message that is not text is ignored.
    if (const auto item_name = message.text()) add_to_player_inventory(player, *item_name);
  });
}

}  // namespace terravox
