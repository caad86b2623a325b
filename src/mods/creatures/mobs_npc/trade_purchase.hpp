#pragma once

#include "builtin/game.hpp"
#include "mods/creatures/mobs_npc/trade_goods.hpp"
#include "platform/players/player_handle.hpp"

namespace terravox {

/// Pays the whole price from the player's main list and gives the goods there; what finds no room falls in front of
/// the player. A player who cannot pay in full keeps everything.
void buy_offer(Game& game, PlayerHandle player, const TradeOffer& offer);

}  // namespace terravox
