#pragma once

#include <optional>
#include <vector>

#include "builtin/game.hpp"
#include "builtin/game/players/per_player.hpp"
#include "mods/player/craftguide/guide_form.hpp"
#include "support/records/value.hpp"

namespace terravox {

class Cliqua;
class PageDeck;

/// The pages `craft_guide_inventory_page` and `craft_guide_page`, which list every item with its recipes and usages.
class CraftGuide {
 public:
  CraftGuide(Game& game, PageDeck& pages, Cliqua* cliqua);
  CraftGuide(const CraftGuide&) = delete;
  CraftGuide& operator=(const CraftGuide&) = delete;

  /// Covers the items that were there on the first step. It is worked out when it is first wanted.
  const GuideIndex& index();

 private:
  void take_stock();
  void register_page(const GuidePage& page);
  void receive_fields(PlayerHandle player, const FormFields& fields, GuideWindow window);
  void offer_bundle(Cliqua& cliqua);

  Game& game_;
  PageDeck& pages_;
  const Translator& translate_;
  /// Unset before the first step.
  std::optional<std::vector<const ItemTypeDef*>> stock_;
  std::optional<GuideIndex> index_;
  std::optional<Value> items_message_;
  PerPlayer<CraftGuideState> states_;
};

}  // namespace terravox
