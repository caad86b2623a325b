#pragma once

#include <functional>

#include "mods/player/inventory/creative/creative_state.hpp"

namespace terravox {

class BundleClient;
class ClientPageDeck;

/// The creative tabs inside a client, over the catalog that the server sent. Items are asked for on a channel.
class ClientCreativePages {
 public:
  explicit ClientCreativePages(BundleClient& client);
  ClientCreativePages(const ClientCreativePages&) = delete;
  ClientCreativePages& operator=(const ClientCreativePages&) = delete;

  /// What the server has said.
  bool is_enabled() const { return is_enabled_; }
  /// Empty for an item that the server did not list.
  std::string_view get_item_description(std::string_view item_name) const;

 private:
  void take_data(const Value& message);
  FormMarkup build_form(const CreativeTab& tab);
  void receive_fields(const FormFields& fields);

  BundleClient& client_;
  ClientPageDeck& pages_;
  /// Empty once it has been called.
  std::function<void()> report_ready_;
  bool is_enabled_ = false;
  CreativeCatalog catalog_;
  CreativeInventoryState state_;
};

}  // namespace terravox
