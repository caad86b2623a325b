#pragma once

#include "builtin/game.hpp"
#include "mods/player/workbench/bench_pages.hpp"
#include "mods/player/workbench/carving.hpp"
#include "platform/items/definitions/node_type_def.hpp"

namespace terravox {

class PageDeck;

/// The workbenches, with a page each for crafting on the full grid, carving blocks into shapes, and repairing tools.
/// A bench stores nothing: whoever closes its form makes it drop what it holds.
class Workbench {
 public:
  Workbench(Game& game, const DefaultMod& base, PageDeck& page_deck);

  /// The blocks that have the nodes of `carved_shapes`. Empty until the first step.
  const NameSet& nodes() const { return carving_.cuttable_blocks(); }

 private:
  void define_benches();
  void add_handlers(NodeTypeDef& bench);

  void set_up(NodePos pos) const;
  int permit_put(const InventoryTransfer& put) const;
  void handle_put(NodePos pos, const InventoryTransfer& put) const;
  void handle_take(NodePos pos, const InventoryTransfer& take) const;
  void handle_fields(NodePos pos, const FormFields& fields, PlayerHandle player);
  /// Null when no button for a page was pressed.
  const FormMarkup* page_asked_for(const FormFields& fields) const;

  Game& game_;
  PageDeck& page_deck_;
  const Translator& translate_;
  const BenchPages pages_;
  Carving carving_;
};

}  // namespace terravox
