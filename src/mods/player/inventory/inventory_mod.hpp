#pragma once

#include <optional>

#include "mods/player/inventory/creative/creative_pages.hpp"
#include "mods/player/inventory/survival/survival_page.hpp"

namespace terravox {

class Armor;
class DefaultMod;
class PlayerSkin;
class SetHome;

/// The mods that add to the inventory pages when they are there.
struct InventoryAddOns {
  Cliqua* cliqua = nullptr;
  PlayerSkin* skins = nullptr;
  const Armor* armor = nullptr;
  SetHome* homes = nullptr;
};

/// The survival and the creative inventory, and the column of buttons beside both.
class InventoryMod {
 public:
  InventoryMod(Game& game, const DefaultMod& base, PageDeck& pages, const PlayerApi& bodies, InventoryAddOns add_ons);
  InventoryMod(const InventoryMod&) = delete;
  InventoryMod& operator=(const InventoryMod&) = delete;

  /// The pages show those that are registered while the mods load.
  InventoryButtons buttons;

 private:
  InventoryPageServices services_;
  std::optional<CreativePages> creative_;
  /// Absent when everyone is in creative mode.
  std::optional<SurvivalPage> survival_;
};

}  // namespace terravox
