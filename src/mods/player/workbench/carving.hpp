#pragma once

#include <string_view>

#include "builtin/game.hpp"
#include "platform/items/inventories/inventory_events.hpp"
#include "support/name_map.hpp"

namespace terravox {

/// The item that forms show as the picture of a saw.
inline constexpr std::string_view saw_item = "workbench:saw";

/// The saw of a workbench. It keeps the shapes on offer in step with the blocks that lie on the bench.
class Carving {
 public:
  /// The shapes are defined on the first step, when every mod has defined its blocks.
  explicit Carving(Game& game);
  Carving(const Carving&) = delete;
  Carving& operator=(const Carving&) = delete;

  /// Empty until the first step.
  const NameSet& cuttable_blocks() const { return cuttable_blocks_; }
  bool accepts(const ItemPile& blocks) const;

  /// Call it after every change of the bench's blocks.
  void offer_shapes(const InventoryHandle& bench) const;
  /// Uses up the blocks that the taken shapes were cut from. A block that is cut at all is used whole.
  void charge_for_shapes(const InventoryHandle& bench, const InventoryTransfer& taken) const;

 private:
  Game& game_;
  NameSet cuttable_blocks_;
};

}  // namespace terravox
