/*
 * Keeps a client's chosen page by name and draws it as one local form under a fixed name. The
 * inventory key, page changes and refreshes all end in show_current_page, which looks the page up
 * afresh, and receive_fields hands submissions to the page found the same way. The key is answered
 * here only once the modules that deferred the takeover have reported ready.
 */
#include "mods/player/pagedeck/client_pagedeck.hpp"

#include <utility>

#include "mods/player/cliqua/bundle_client.hpp"
#include "platform/players/client.hpp"

namespace terravox {
namespace {

constexpr std::string_view local_form_name = "pagedeck_cliqua:inventory";

}  // namespace

void ClientPageDef::take_over(ClientPageDef changes) {
  if (changes.get) get = std::move(changes.get);
  if (changes.on_enter) on_enter = std::move(changes.on_enter);
  if (changes.on_player_receive_fields) on_player_receive_fields = std::move(changes.on_player_receive_fields);
}

ClientPageDeck::ClientPageDeck(BundleClient& bundles, PageFrame frame)
    : get_homepage_name([] { return std::string(default_home_page); }),
      client_(bundles.environment().client()),
      frame_(std::move(frame)) {
  register_page(default_home_page, {.get = [this] { return make_formspec({}); }});

  bundles.environment().add_client_form_input_handler(std::bind_front(&ClientPageDeck::receive_fields, this));
  bundles.environment().add_inventory_key_handler([this] {
    // With no deferring module both counts are 0, so the first test keeps the takeover from
    // happening by default.
    const bool has_taken_over = modules_ready_ > 0 && modules_ready_ == modules_deferred_;
    return has_taken_over && show_current_page();
  });
}

void ClientPageDeck::set_page(std::string_view page_name) {
  // The name is kept even if no such page exists; current_page then falls back to the home page.
  page_ = page_name;
  const ClientPageDef* page = pages_.find(*page_);
  if (page && page->on_enter) page->on_enter();
  set_player_inventory_formspec();
}

void ClientPageDeck::set_player_inventory_formspec() {
  const std::optional<OpenForm>& open = client_.open_form();
  // The origin is compared too, so a form of the same name from elsewhere is not replaced.
  if (open && open->origin == FormOrigin::local && open->name == local_form_name) show_current_page();
}

std::function<void()> ClientPageDeck::defer_client_page_takeover() {
  ++modules_deferred_;
  // The flag is shared by all copies of the returned function, so a module counts once however
  // many copies are called.
  return [this, was_called = std::make_shared<bool>(false)] {
    if (!std::exchange(*was_called, true)) ++modules_ready_;
  };
}

void ClientPageDeck::mark_client_inventory_closed() {
  client_.show_local_form(local_form_name, {});
}

const ClientPageDef* ClientPageDeck::current_page() const {
  const ClientPageDef* chosen = page_ ? pages_.find(*page_) : nullptr;
  return chosen ? chosen : pages_.find(get_homepage_name());
}

bool ClientPageDeck::show_current_page() {
  const ClientPageDef* page = current_page();
  if (page) client_.show_local_form(local_form_name, page->get());
  return page != nullptr;
}

bool ClientPageDeck::receive_fields(std::string_view form_name, const FormFields& fields) {
  if (form_name != local_form_name) return false;

  const ClientPageDef* page = current_page();
  if (page && page->on_player_receive_fields) page->on_player_receive_fields(fields);
  return true;
}

}  // namespace terravox
