/*
 * Runs the craft guide on the server. The pages are registered at construction, keep a state for
 * each player, and draw from an index that is built from the item registry on first use. A task
 * scheduled with a delay of 0 takes stock of the items and drops what was built before it. If
 * there is a Cliqua, the same index is also written as a message for clients whose bundles have
 * loaded.
 */
#include "mods/player/craftguide/craftguide.hpp"

#include "builtin/common/scheduler.hpp"
#include "builtin/game/handlers.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/player/cliqua/cliqua.hpp"
#include "mods/player/craftguide/client_craftguide.hpp"
#include "mods/player/craftguide/guide_message.hpp"
#include "mods/player/pagedeck/client_pagedeck.hpp"
#include "mods/player/pagedeck/pagedeck.hpp"
#include "mods/protocols/long_description.hpp"
#include "platform/items/crafting/crafts.hpp"

namespace terravox {
namespace {

constexpr std::string_view hiding_groups[] = {"not_in_craft_guide", "stairs", "not_in_creative_inventory"};

// A rating of exactly 1 in one of the hiding groups hides an item; a rating of 2 there does not.
bool is_hidden(const ItemTypeDef& item) {
  const auto hides = [&](std::string_view group) { return item.group_ratings.rating(group) == 1; };
  return item.item_title.empty() || std::ranges::any_of(hiding_groups, hides);
}

/// So that a recipe which names an alias is found under the item that it really takes or makes.
void resolve_aliases(const ItemRegistry& items, GuideRecipe& recipe) {
  for (std::string& entry : recipe.entries) {
    const ItemTypeDef* item = entry.empty() ? nullptr : items.find_item(entry);
    if (item) entry = item->registered_name;
  }
  // Replaces just the name part, so that a count survives: in "a:b 4" the first 3 characters give
  // way to the registered name and " 4" stays.
  if (const ItemTypeDef* item = items.find_item(recipe.output_item())) {
    recipe.output.replace(0, recipe.output_item().size(), item->registered_name);
  }
}

std::vector<GuideRecipe> guide_recipes_for(Game& game, std::string_view name) {
  std::vector<GuideRecipe> recipes;
  for (const Recipe* defined : game.crafts.recipes_producing(name)) {
    std::optional<GuideRecipe> recipe = make_guide_recipe(*defined);
    if (!recipe) continue;
    resolve_aliases(game.items, *recipe);
    recipes.push_back(std::move(*recipe));
  }
  return recipes;
}

GuideItem describe_item(Game& game, const ItemTypeDef& item) {
  const ItemPile one = game.items.make_item_pile(item.registered_name);
  const auto* description = item.extensions.find<LongDescription>();
  GuideItem described{
      .title = item.item_title,
      .long_description = description ? description->_doc_items_longdesc : "",
      .groups = item.group_ratings,
      .burn_seconds = game.crafts.evaluate_recipe(CraftMethod::burnable, one).seconds,
      .is_hidden = is_hidden(item),
  };
  // A hidden item keeps an empty recipe list, so what it is made from gains no usage from it
  // either.
  if (!described.is_hidden) described.recipes = guide_recipes_for(game, item.registered_name);
  return described;
}

GuideIndex build_index(Game& game, const std::vector<const ItemTypeDef*>& stock) {
  NameMap<GuideItem> items;
  for (const ItemTypeDef* stocked : stock) {
    // Other mods amend items on the first step too.
    const ItemTypeDef* item = game.items.find_item(stocked->registered_name);
    // The hint affects speed, not the result: it pays off when the stock comes in name order.
    if (item) items.emplace_hint(items.end(), item->registered_name, describe_item(game, *item));
  }
  return GuideIndex(std::move(items));
}

}  // namespace

CraftGuide::CraftGuide(Game& game, PageDeck& pages, Cliqua* cliqua)
    : game_(game), pages_(pages), translate_(game.tongulib.translator_for("craftguide")) {
  // The callbacks set up from here on capture `this`, so the guide must stay alive for as long as
  // they can be called.
  for (const GuidePage& page : guide_pages) register_page(page);
  game.scheduler.run_after(0, [this] { take_stock(); });
  game.handlers.add_player_leave_handler([this](PlayerHandle player) { states_.forget(player); });
  if (cliqua) offer_bundle(*cliqua);
}

const GuideIndex& CraftGuide::index() {
  // Before stock is taken, this covers whatever is registered at the moment of the call.
  if (!index_) index_ = build_index(game_, stock_ ? *stock_ : game_.items.item_registry());
  return *index_;
}

// The index and the message both derive from the stock, so both are dropped with the old one;
// otherwise a page or a client could go on showing the earlier items.
void CraftGuide::take_stock() {
  // Holds pointers, not copies, so the definitions must remain valid until build_index() has read
  // them, which may be much later.
  stock_ = game_.items.item_registry();
  index_.reset();
  items_message_.reset();
}

void CraftGuide::register_page(const GuidePage& page) {
  const GuideWindow window = page.window;
  const auto get = [this, window](PlayerHandle player, InventoryPageContext&) {
    return pages_.make_formspec(make_guide_form(states_.of(player), index(), translate_, window));
  };
  const auto receive = [this, window](PlayerHandle player, InventoryPageContext&, const FormFields& fields) {
    receive_fields(player, fields, window);
    return false;
  };
  pages_.register_page(page.name, {.get = get, .on_player_receive_fields = receive});
}

void CraftGuide::receive_fields(PlayerHandle player, const FormFields& fields, GuideWindow window) {
  const GuideAnswer answer = apply_guide_fields(states_.of(player), index(), fields);
  if (answer == GuideAnswer::close) pages_.return_to_homepage(player);
  if (answer != GuideAnswer::rebuild) return;

  // A separate form is opened again to show the changed state, while a page in the inventory is
  // set anew.
  if (window == GuideWindow::separate) {
    pages_.open_formspec(player);
  } else {
    pages_.set_player_inventory_formspec(player);
  }
}

void CraftGuide::offer_bundle(Cliqua& cliqua) {
  cliqua.add_client_script_bundle({
      .name = "craftguide",
      .start = [](BundleClient& client) { client.start_module<ClientCraftGuide>(); },
      .depends = {ClientPageDeck::bundle_name},
  });
  cliqua.add_bundles_loaded_handler([this, &cliqua](PlayerHandle player) {
    // The content does not depend on the player, so it is written for the first one whose bundles
    // load and reused for the others.
    if (!items_message_) items_message_ = write_guide_message(index());
    cliqua.send_bundle_message(player, guide_items_channel, *items_message_);
  });
}

}  // namespace terravox
