#pragma once

#include "builtin/game/players/per_player.hpp"
#include "mods/player/inventory/creative/creative_state.hpp"
#include "mods/player/inventory/page_services.hpp"

namespace terravox {

/// The tabs from which players in creative mode take any item, and which they have in place of the survival page.
class CreativePages {
 public:
  explicit CreativePages(const InventoryPageServices& services);
  CreativePages(const CreativePages&) = delete;
  CreativePages& operator=(const CreativePages&) = delete;

  /// Gives one of the item, if the player is in creative mode, has room, and the item is not hidden.
  void add_to_player_inventory(PlayerHandle player, std::string_view item_name) const;

 private:
  bool is_creative(PlayerHandle player) const;
  void keep_catalog();
  void register_page(const CreativeTab& tab);
  void take_over_home_page();
  FormMarkup build_form(PlayerHandle player, const CreativeTab& tab);
  void receive_fields(PlayerHandle player, const FormFields& fields);
  void offer_bundles(Cliqua& cliqua);

  const InventoryPageServices& services_;
  Game& game_;
  CreativeCatalog catalog_;
  PerPlayer<CreativeInventoryState> states_;
};

}  // namespace terravox
