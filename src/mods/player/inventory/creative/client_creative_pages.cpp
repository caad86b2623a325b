/*
 * Builds and operates the creative tabs inside the client, from a catalog that arrives as a
 * message. The constructor registers the pages but holds back the takeover from the server's pages
 * until the first catalog is in. From then on, tab changes, searches and page turns are handled
 * here, while a wanted item is requested from the server by name.
 */
#include "mods/player/inventory/creative/client_creative_pages.hpp"

#include <utility>

#include "builtin/client/client_environment.hpp"
#include "mods/player/cliqua/bundle_client.hpp"
#include "mods/player/inventory/client_inventory.hpp"
#include "mods/player/inventory/creative/creative_form.hpp"
#include "mods/player/inventory/inventory_buttons.hpp"
#include "mods/player/pagedeck/client_pagedeck.hpp"
#include "mods/player/pagedeck/page_buttons.hpp"
#include "platform/players/client.hpp"
#include "support/text/color.hpp"

namespace terravox {

ClientCreativePages::ClientCreativePages(BundleClient& client)
    : client_(client),
      pages_(*client.find_module<ClientPageDeck>()),
      report_ready_(pages_.defer_client_page_takeover()) {
  for (const CreativeTab& tab : creative_tabs) {
    pages_.register_page(tab.page_name(),
                         {.get = [this, &tab] { return build_form(tab); },
                          .on_enter = [this] { state_.start_i = 0; },
                          .on_player_receive_fields = std::bind_front(&ClientCreativePages::receive_fields, this)});
  }
  // The former function is copied into the capture before the assignment, so calling it does not
  // lead back here.
  pages_.get_homepage_name = [this, previous = pages_.get_homepage_name] {
    return is_enabled_ ? creative_tab(CreativeTabId::all).page_name() : previous();
  };
  client.add_bundle_message_handler(creative_data_channel, std::bind_front(&ClientCreativePages::take_data, this));
}

std::string_view ClientCreativePages::get_item_description(std::string_view item_name) const {
  const std::string* title = find_entry(catalog_.item_descriptions, item_name);
  return title ? std::string_view(*title) : "";
}

void ClientCreativePages::take_data(const Value& message) {
  is_enabled_ = message["enabled"].flag().value_or(false);
  CreativeCatalog received = CreativeCatalog::from_message(message);
  if (is_enabled_) {
    // A player without creative rights still gets the item titles, which get_item_description
    // serves; the tab lists stay as they were.
    catalog_ = std::move(received);
  } else {
    catalog_.item_descriptions = std::move(received.item_descriptions);
  }

  // The exchange empties the member, so later messages refresh the catalog without reporting
  // again.
  if (const auto report_ready = std::exchange(report_ready_, {})) {
    client_.environment().client().show_chat_line(color_text("orange", "[DEBUG] Creative inventory CLIQUA ready."));
    report_ready();
  }
}

FormMarkup ClientCreativePages::build_form(const CreativeTab& tab) {
  // The form reads the state's list and current tab, so the list has to be built first.
  state_.build_list(tab, catalog_);
  const FormMarkup form = make_creative_form(state_, catalog_, client_.find_module<ClientInventory>()->viewer(),
                                             [this](std::string_view name) { return get_item_description(name); });
  return pages_.make_formspec(form, false, creative_page_size);
}

void ClientCreativePages::receive_fields(const FormFields& fields) {
  if (!is_enabled_) return;

  for (const auto& [field, value] : fields.values) {
    if (is_item_field(field)) client_.send_bundle_message(creative_give_channel, field);
  }
  // A press that was forwarded ends the handling, so it cannot also switch the tab or turn the
  // page.
  if (forward_button_press(client_, fields)) return;

  if (const CreativeTab* tab = selected_tab(fields)) {
    pages_.set_page(tab->page_name());
  } else if (state_.search_or_turn_page(fields)) {
    pages_.set_player_inventory_formspec();
  }
}

}  // namespace terravox
