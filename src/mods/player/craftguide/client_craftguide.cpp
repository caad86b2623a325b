/*
 * Shows the craft guide inside a client. The constructor registers each entry of guide_pages with
 * the client's page deck, but the items come later, in a message on guide_items_channel, and until
 * then the index is empty. Submitted fields change one state that the pages share.
 */
#include "mods/player/craftguide/client_craftguide.hpp"

#include "mods/player/cliqua/bundle_client.hpp"
#include "mods/player/craftguide/guide_form.hpp"
#include "mods/player/craftguide/guide_message.hpp"
#include "mods/player/pagedeck/client_pagedeck.hpp"

namespace terravox {

ClientCraftGuide::ClientCraftGuide(BundleClient& client) : pages_(*client.find_module<ClientPageDeck>()) {
  const Translator& translate = client.environment().translator_for("craftguide");
  for (const GuidePage& page : guide_pages) {
    const auto get = [this, &translate, window = page.window] {
      return pages_.make_formspec(make_guide_form(state_, index_, translate, window));
    };
    pages_.register_page(
        page.name, {.get = get, .on_player_receive_fields = std::bind_front(&ClientCraftGuide::receive_fields, this)});
  }

  // The index has to be replaced before ready() is called, because the pages are built from it.
  const auto take_items = [this, ready = pages_.defer_client_page_takeover()](const Value& message) {
    index_ = read_guide_message(message);
    ready();
  };
  client.add_bundle_message_handler(guide_items_channel, take_items);
}

void ClientCraftGuide::receive_fields(const FormFields& fields) {
  const GuideAnswer answer = apply_guide_fields(state_, index_, fields);
  if (answer == GuideAnswer::close) pages_.set_page(pages_.get_homepage_name());
  if (answer == GuideAnswer::rebuild) pages_.set_player_inventory_formspec();
}

}  // namespace terravox
