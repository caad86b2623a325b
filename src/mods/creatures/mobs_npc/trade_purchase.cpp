#include "mods/creatures/mobs_npc/trade_purchase.hpp"

#include "builtin/game/interaction/dropping.hpp"
#include "builtin/game/items/item_registry.hpp"

namespace terravox {

void buy_offer(Game& game, PlayerHandle player, const TradeOffer& offer) {
  const ItemPile price = game.items.make_item_pile(offer.price);
  const InventoryHandle inventory = player.player_inventory_handle();
  // An empty price would be goods for nothing; only a damaged record could hold one.
  if (price.pile_is_empty() || !inventory.inv_holds("main", price)) return;

  inventory.inv_withdraw("main", price);
  const Vec3 look = player.player_look_vector();
  give_or_drop(game, player, game.items.make_item_pile(offer.goods), player.obj_position() + Vec3{look.x, 0, look.z});
}

}  // namespace terravox
