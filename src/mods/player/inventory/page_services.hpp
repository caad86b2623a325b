#pragma once

#include "builtin/game.hpp"
#include "mods/player/inventory/inventory_buttons.hpp"
#include "mods/player/inventory/page_viewer.hpp"
#include "mods/player/player_api/player_api.hpp"

namespace terravox {

class Cliqua;
class PageDeck;

/// The bundle that the clients' survival and creative pages both build on.
inline constexpr const char* inventory_core_bundle = "inventory:core";

/// What the server's survival and creative pages both work with.
struct InventoryPageServices {
  Game& game;
  PageDeck& pages;
  const PlayerApi& bodies;
  /// Null without client bundles.
  Cliqua* cliqua;
  const InventoryButtons& buttons;
  const Translator& translate;
  bool has_armor;

  PageViewer viewer(PlayerHandle player) const {
    return {player.player_login_name(), bodies.preview(player), translate};
  }
};

}  // namespace terravox
