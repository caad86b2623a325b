#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"
#include "mods/building/casaline_common/decor_finishes.hpp"
#include "mods/building/casaline_common/decor_node_def.hpp"
#include "mods/building/casaline_common/oven_def.hpp"
#include "platform/forms/form_markup.hpp"
#include "platform/items/definitions/item_type_def.hpp"
#include "platform/items/piles/item_pile.hpp"
#include "platform/map/node.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

class DefaultMod;

/// The decoration package's shared part: registration of decoration nodes, objects that fill two cells, ovens and
/// running water. Its names begin with "casaline:".
class CasalineCommon {
 public:
  CasalineCommon(Game& game, const DefaultMod& base);
  CasalineCommon(const CasalineCommon&) = delete;
  CasalineCommon& operator=(const CasalineCommon&) = delete;

  void register_node(std::string_view name, DecorNodeDef definition) const;
  /// Defines the idle oven of that name, its burning twin with "_active" appended, and their cooking.
  void register_furnace(std::string_view name, const OvenDef& oven) const;

  /// Places a banister, horizontal or diagonal as the banisters around it lead, and takes the item even from a
  /// creative player. Its upper cell must be free.
  PileResult place_banister(ItemPile& pile, PlayerHandle placer, const AimTarget& aim) const;
  /// Completes a bed just placed at the position: clears the space for its headboard, joins it with a single bed
  /// beside it into a wide one, or, when asked, stacks it into a bunk bed, which takes another item. True when the bed
  /// was refused for want of room.
  bool bed_expansion(NodePos pos, PlayerHandle placer, ItemPile& pile, bool try_bunks) const;
  /// Turns the bunk bed below the position back into a single one.
  void unextend_bed(NodePos pos) const;
  /// Seats nobody and answers at once: the furniture that players sit on seats them itself.
  void sit(NodePos, Node, PlayerHandle) const {}

  const Translator& S;
  /// The package's own folder, for content that keeps files beside it.
  const std::optional<std::filesystem::path> modpath;

 private:
  Game& game_;
  const FormMarkup& gui_;
};

}  // namespace terravox
