/*
 * Builds the survival page inside the client from a layout that the server sends once. Until that
 * message arrives the takeover of the page is deferred, since there would be an empty layout to
 * draw.
 */
#include "mods/player/inventory/survival/client_survival_page.hpp"

#include "mods/player/cliqua/bundle_client.hpp"
#include "mods/player/craftguide/guide_state.hpp"
#include "mods/player/inventory/client_inventory.hpp"
#include "mods/player/inventory/inventory_buttons.hpp"
#include "mods/player/pagedeck/client_pagedeck.hpp"

namespace terravox {

ClientSurvivalPage::ClientSurvivalPage(BundleClient& client)
    : client_(client), pages_(*client.find_module<ClientPageDeck>()) {
  // Both callbacks are bound to `this`, so the object must stay where it is; its copying is
  // deleted.
  pages_.override_page(default_home_page,
                       {.get = std::bind_front(&ClientSurvivalPage::build_form, this),
                        .on_player_receive_fields = std::bind_front(&ClientSurvivalPage::receive_fields, this)});

  const auto take_layout = [this, ready = pages_.defer_client_page_takeover()](const Value& message) {
    // The layout is stored first, because `ready` lets the page be shown.
    layout_ = SurvivalLayout::from_message(message);
    ready();
  };
  client.add_bundle_message_handler(survival_init_channel, take_layout);
}

FormMarkup ClientSurvivalPage::build_form() const {
  return pages_.make_formspec(make_survival_form(layout_, client_.find_module<ClientInventory>()->viewer()));
}

void ClientSurvivalPage::receive_fields(const FormFields& fields) const {
  if (fields.has(craft_guide_field)) {
    // The guide opens locally, without a button message to the server.
    pages_.set_page(craft_guide_inventory_page);
  } else {
    forward_button_press(client_, fields);
  }
}

}  // namespace terravox
