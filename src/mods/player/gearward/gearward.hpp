#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "builtin/game.hpp"
#include "builtin/game/players/per_player.hpp"
#include "mods/player/gearward/armor_slots.hpp"
#include "mods/player/gearward/armor_state.hpp"

namespace terravox {

class DefaultMod;
class PageDeck;
class PlayerApi;
class Translator;

/// A piece of armor. Beside its element's group, the tool may be rated in "armor_heal" (the chance in percent to cancel
/// a hit), "armor_use" (its wear for each hit), and "physics_speed", "physics_jump" and "physics_gravity".
struct ArmorItemDef {
  ToolTypeDef item;
  /// A colour escape to put before the title.
  std::string desc_color;
  /// The piece as it is worn. Unset, it is named after the item.
  std::optional<std::string> texture;
};

/// Four armor slots for each player. Worn pieces soften or cancel hits, wear out, and show on the player's model.
/// A form shows the slots as the list `armor_list` of the detached inventory `armor_inventory_name`.
///
/// That inventory is not saved. Every change is copied to an attribute of the player at once, so that no checkpoint
/// finds a piece both worn and somewhere else, or in neither place.
class Armor {
 public:
  Armor(Game& game, const DefaultMod& base, PlayerApi& player_api, PageDeck& pages);
  Armor(const Armor&) = delete;
  Armor& operator=(const Armor&) = delete;

  void register_armor(std::string_view name, ArmorItemDef definition);

  /// Tests false for an absent player.
  InventoryHandle get_armor_inventory(PlayerHandle player) const;
  /// As it was last applied.
  ArmorState state_of(PlayerHandle player);

  /// Saves and applies what the slots hold, and rebuilds the inventory page. Call it after changing them.
  void handle_inventory(PlayerHandle player);
  /// Wears the pieces by one hit.
  void update_armor(PlayerHandle player);

 private:
  void welcome(PlayerHandle player);
  void make_armor_inventory(PlayerHandle player);
  void load_armor_inventory(PlayerHandle player);
  void save_armor_inventory(PlayerHandle player);

  void set_player_armor(PlayerHandle player);
  void update_player_visuals(PlayerHandle player);

  int absorb_hit(PlayerHandle player, int health_change);
  void drop_worn_pieces(PlayerHandle player);

  Game& game_;
  PlayerApi& player_api_;
  PageDeck& pages_;
  const Translator& translate_;
  bool damage_is_enabled_;
  PerPlayer<ArmorState> states_;
};

}  // namespace terravox
