/*
 * Keeps a context for each player that names the current page, and builds the inventory form from
 * that page's callbacks. Building goes through get_formspec, which refreshes the navigation first
 * and may move the player to the home page. The result is either stored as the player's inventory
 * form or shown at once. Submissions come back through receive_fields to the page that the context
 * names, and the context is dropped when the player leaves.
 */
#include "mods/player/pagedeck/pagedeck.hpp"

#include "builtin/game/handlers.hpp"
#include "mods/player/cliqua/cliqua.hpp"
#include "mods/player/pagedeck/client_pagedeck.hpp"
#include "mods/world/default/default_mod.hpp"
#include "platform/server/log.hpp"

namespace terravox {
namespace {

constexpr std::string_view inventory_form_name = "";
/// Stands in for any page that is not registered, should a mod define it.
constexpr std::string_view missing_page = "404";

}  // namespace

// An override can replace a callback but not remove one, since an empty function counts as not
// set. An empty title does replace the old one, because only its presence is tested.
void InventoryPageDef::take_over(InventoryPageDef changes) {
  if (changes.get) get = std::move(changes.get);
  if (changes.on_enter) on_enter = std::move(changes.on_enter);
  if (changes.on_leave) on_leave = std::move(changes.on_leave);
  if (changes.on_player_receive_fields) on_player_receive_fields = std::move(changes.on_player_receive_fields);
  if (changes.is_in_nav) is_in_nav = std::move(changes.is_in_nav);
  if (changes.title) title = std::move(changes.title);
}

PageDeck::PageDeck(Game& game, const DefaultMod& base, Cliqua* cliqua)
    : get_homepage_name([](PlayerHandle) { return std::string(default_home_page); }),
      game_(game),
      frame_(FormMarkup(base.gui_bg).append(base.listcolors)) {
  register_page(default_home_page, {.get = [this](PlayerHandle, InventoryPageContext&) { return make_formspec({}); }});

  game.handlers.add_player_join_handler([this](PlayerHandle player) {
    if (enabled) set_player_inventory_formspec(player);
  });
  game.handlers.add_player_leave_handler([this](PlayerHandle player) { contexts_.forget(player); });
  game.handlers.add_form_input_handler(std::bind_front(&PageDeck::receive_fields, this));

  if (!cliqua) return;
  // The bundle captures its own copy of the frame, so starting it does not reach back into this
  // object.
  cliqua->add_client_script_bundle({
      .name = ClientPageDeck::bundle_name,
      .start = [frame = frame_](BundleClient& client) { client.start_module<ClientPageDeck>(frame); },
  });
}

FormMarkup PageDeck::get_formspec(PlayerHandle player, InventoryPageContext& context) {
  // Done before the page's get runs, so that the page can draw the navigation from the context.
  refresh_navigation(player, context);
  const InventoryPageDef* page = pages_.find(context.page);
  if (!page) page = pages_.find(missing_page);
  if (page) return page->get(player, context);

  const std::string home = get_homepage_name(player);
  // Here the home page itself is missing, so there is nothing left to switch to and the form stays
  // empty.
  if (context.page == home) {
    game_.log.error("[pagedeck] Couldn't find {}, which is also the old page", describe_value(home));
    return {};
  }
  if (!pages_.find(home)) throw ModError("[pagedeck] Invalid homepage");

  game_.log.warning("[pagedeck] Couldn't find {} so switching to homepage", describe_value(context.page));
  context.page = home;
  // Recurses only once: the home page was just found under this name. The second pass also
  // recomputes nav_idx for the new page. The switch calls neither on_leave nor on_enter.
  return get_formspec(player, context);
}

InventoryPageContext& PageDeck::get_or_create_context(PlayerHandle player) {
  if (!contexts_.find(player)) reset_context(player);
  return contexts_.of(player);
}

void PageDeck::reset_context(PlayerHandle player) {
  // The new context has an empty navigation until the next form is built.
  set_context(player, {.page = get_homepage_name(player)});
}

void PageDeck::set_context(PlayerHandle player, InventoryPageContext context) {
  contexts_.of(player) = std::move(context);
}

void PageDeck::set_player_inventory_formspec(PlayerHandle player) {
  if (player) player.player_set_inventory_form(get_formspec(player, get_or_create_context(player)));
}

void PageDeck::open_formspec(PlayerHandle player) {
  if (player) player.show_form(inventory_form_name, get_formspec(player, get_or_create_context(player)));
}

void PageDeck::set_page(PlayerHandle player, std::string_view page_name, bool temp) {
  if (!player) return;

  // A player without a context counts as being on the home page, so that page's on_leave runs on
  // the first change.
  const InventoryPageDef* old_page = pages_.find(get_page(player));
  if (old_page && old_page->on_leave) old_page->on_leave(player, get_or_create_context(player));

  // Fetched only after on_leave, which receives the context and may have changed it.
  InventoryPageContext& context = get_or_create_context(player);
  context.page = page_name;
  const InventoryPageDef* page = pages_.find(context.page);
  // Runs before the form is built, so whatever on_enter changes in the context already shows in
  // it.
  if (page && page->on_enter) page->on_enter(player, context);

  if (temp) {
    open_formspec(player);
  } else {
    set_player_inventory_formspec(player);
  }
}

std::string PageDeck::get_page(PlayerHandle player) {
  const InventoryPageContext* context = contexts_.find(player);
  // Asking for the page does not create a context.
  return context ? context->page : get_homepage_name(player);
}

void PageDeck::refresh_navigation(PlayerHandle player, InventoryPageContext& context) const {
  context.nav.clear();
  context.nav_titles.clear();
  context.nav_idx = 1;
  for (const InventoryPageDef& page : pages_.pages_unordered()) {
    // A page without is_in_nav is listed. The callback sees the navigation as built so far, not
    // the finished one.
    if (page.is_in_nav && !page.is_in_nav(player, context)) continue;

    context.nav.push_back(page.name);
    context.nav_titles.push_back(page.title.value_or(""));
    // The size just after the push is the place counted from 1. With pages A, B and C, where B is
    // hidden and C is current, nav holds A and C and nav_idx becomes 2.
    if (page.name == context.page) context.nav_idx = static_cast<int>(context.nav.size());
  }
}

bool PageDeck::receive_fields(PlayerHandle player, std::string_view form_name, const FormFields& fields) {
  if (form_name != inventory_form_name || !enabled) return false;

  InventoryPageContext* context = contexts_.find(player);
  // Without a context there is no page to ask, so the player gets a context and a fresh form, and
  // the submission passes on to the other handlers.
  if (!context) {
    set_player_inventory_formspec(player);
    return false;
  }
  const InventoryPageDef* page = pages_.find(context->page);
  // A page that is not registered or has no handler yields false, which leaves the submission to
  // the others.
  return page && page->on_player_receive_fields && page->on_player_receive_fields(player, *context, fields);
}

}  // namespace terravox
