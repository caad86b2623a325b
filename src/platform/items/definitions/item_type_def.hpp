#pragma once

#include <optional>
#include <string>

#include "platform/items/definitions/aim_target.hpp"
#include "platform/items/definitions/sound_spec.hpp"
#include "platform/items/digging/dig_capabilities.hpp"
#include "platform/items/piles/item_pile.hpp"
#include "platform/map/node.hpp"
#include "platform/players/player_handle.hpp"
#include "platform/server/mod_roster.hpp"
#include "support/extensions.hpp"
#include "support/shared_function.hpp"

namespace terravox {

/// What an item was registered as; `none` until registration.
enum class ItemKind { none, node, craft, tool };

/// The pile that is wielded afterwards. With nothing, the wielded slot is not rewritten.
using PileResult = std::optional<ItemPile>;

/// Gets a copy of the wielded pile, which it may change and return. The player may be absent.
using ItemHandler = SharedFunction<PileResult(Game&, ItemPile& pile, PlayerHandle user, const AimTarget& aim)>;

/// The flat fields that older items are described with. Registration translates them.
struct LegacyItemFields {
  std::optional<std::string> legacy_image;
  bool legacy_usable = false;
  std::string legacy_cook_result;
  std::optional<double> legacy_cook_seconds;
  std::optional<double> legacy_burn_seconds;
  std::optional<double> legacy_punch_interval;
  /// The ten dig and wear weights, by name. They give a tool capabilities, but no rule reads them.
  Ratings<double> legacy_tool_weights;
};

/// An item type. Registration fills the unset place, secondary-use and drop slots with the kind's defaults.
struct ItemTypeDef {
  std::string item_title;
  std::string icon_texture;
  std::string held_texture;
  Vec3 held_scale{1, 1, 1};
  int max_pile_size = default_max_pile_size;
  GroupRatings group_ratings;
  bool can_point_liquids = false;
  std::optional<double> reach_distance;
  SharedValue<DigCapabilities> dig_capabilities;
  ItemSounds item_sounds;
  /// The node that a client shows at once; the empty text shows none.
  SharedValue<std::string> placement_prediction;

  /// The place key on a node.
  ItemHandler handle_place;
  /// The place key on anything else.
  ItemHandler handle_secondary_use;
  /// The primary key, in place of digging and punching.
  ItemHandler handle_use;
  SharedFunction<PileResult(Game&, ItemPile& pile, PlayerHandle dropper, Vec3 position)> handle_drop;
  /// After a dig, in place of the ordinary wear.
  SharedFunction<PileResult(Game&, ItemPile& tool, PlayerHandle digger, Node dug, const DigParameters&)>
      handle_after_use;

  LegacyItemFields legacy;
  Extensions extensions;

  // Set by registration.
  std::string registered_name;
  ItemKind item_kind = ItemKind::none;
  ModName origin_mod = unknown_mod;
};

/// A tool is an item whose definition gives dig capabilities; it needs no fields of its own.
using ToolTypeDef = ItemTypeDef;

}  // namespace terravox
