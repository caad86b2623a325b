#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "mods/player/pagedeck/page_frame.hpp"
#include "mods/player/pagedeck/page_registry.hpp"
#include "platform/forms/form_fields.hpp"

namespace terravox {

class BundleClient;
class Client;

/// A page that a client builds for its own player. Only `get` is required.
struct ClientPageDef {
  std::function<FormMarkup()> get;
  std::function<void()> on_enter;
  std::function<void(const FormFields&)> on_player_receive_fields;

  /// Set by registration.
  std::string name;

  void take_over(ClientPageDef changes);
};

/// The inventory pages inside a client. Once it has taken over, the inventory key opens them in place of the server's
/// form, and their submissions stay on the client.
class ClientPageDeck {
 public:
  static constexpr const char* bundle_name = "pagedeck_cliqua";

  ClientPageDeck(BundleClient& bundles, PageFrame frame);
  ClientPageDeck(const ClientPageDeck&) = delete;
  ClientPageDeck& operator=(const ClientPageDeck&) = delete;

  /// A module may replace it, so always call it through the member.
  std::function<std::string()> get_homepage_name;

  void register_page(std::string_view name, ClientPageDef page) { pages_.register_page(name, std::move(page)); }
  void override_page(std::string_view name, ClientPageDef page) { pages_.override_page(name, std::move(page)); }

  FormMarkup make_formspec(const FormMarkup& content, bool show_inv = false, Vec2 size = default_page_size) const {
    return frame_.make_formspec(content, show_inv, size);
  }

  void set_page(std::string_view page_name);
  /// Rebuilds the form if it is open; otherwise it is built when it opens.
  void set_player_inventory_formspec();

  /// The server's form stays in use until every module that asked has called the function that it was given.
  /// Calling that again does nothing.
  std::function<void()> defer_client_page_takeover();
  /// Closes the form, so that whatever the server shows next is not drawn over.
  void mark_client_inventory_closed();

 private:
  /// Null when not even the home page is registered.
  const ClientPageDef* current_page() const;
  bool show_current_page();
  bool receive_fields(std::string_view form_name, const FormFields& fields);

  Client& client_;
  PageFrame frame_;
  PageRegistry<ClientPageDef> pages_;
  /// Unset until a page is chosen, since the home page depends on data that has yet to arrive.
  std::optional<std::string> page_;
  int modules_deferred_ = 0;
  int modules_ready_ = 0;
};

}  // namespace terravox
