/*
 * Keeps the shapes list of a bench filled with what its blocks can become, and uses up the blocks
 * when shapes are taken. The block names come from define_shape_nodes on the first scheduler step
 * and decide both what is accepted and what is offered.
 */
#include "mods/player/workbench/carving.hpp"

#include <algorithm>
#include <utility>

#include "builtin/common/scheduler.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/player/workbench/bench_lists.hpp"
#include "mods/player/workbench/carved_shapes.hpp"

namespace terravox {

Carving::Carving(Game& game) : game_(game) {
  game.items.define_craft_item(
      saw_item, {.icon_texture = "workbench_saw.png", .group_ratings = {{"not_in_creative_inventory", 1}}});
  game.scheduler.run_after(
      0, [this] { cuttable_blocks_ = define_shape_nodes(game_, game_.tongulib.translator_for("workbench")); });
}

bool Carving::accepts(const ItemPile& blocks) const {
  return cuttable_blocks_.contains(blocks.pile_item_name()) && blocks.rating("not_cuttable") == 0;
}

void Carving::offer_shapes(const InventoryHandle& bench) const {
  const ItemPile blocks = bench.inv_slot(bench_lists::blocks, 0);
  std::vector<ItemPile> offer;
  // With no cuttable block the offer stays empty, which clears the shapes left from before.
  if (cuttable_blocks_.contains(blocks.pile_item_name())) {
    for (const CarvedShape& shape : carved_shapes()) {
      // Five blocks offer 5 x 8 = 40 micropanels, cut down to the largest pile the block allows.
      const int count = std::min(shape.yield * blocks.pile_count(), blocks.pile_max_count());
      offer.push_back(game_.items.make_item_pile(shape_node_name(shape, blocks.pile_item_name())).with_count(count));
    }
  }
  bench.inv_replace_list(bench_lists::shapes, offer);
}

void Carving::charge_for_shapes(const InventoryHandle& bench, const InventoryTransfer& taken) const {
  if (taken.index < std::ssize(carved_shapes())) {
    const int yield = carved_shapes()[taken.index].yield;
    ItemPile blocks = bench.inv_slot(bench_lists::blocks, 0);
    // Rounds up: 9 micropanels at 8 a block cost (9 + 7) / 8 = 2 blocks.
    blocks.pile_take((taken.pile.pile_count() + yield - 1) / yield);
    bench.inv_set_slot(bench_lists::blocks, 0, std::move(blocks));
  }
  offer_shapes(bench);
}

}  // namespace terravox
