#pragma once

#include <string>
#include <string_view>

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"
#include "mods/creatures/mobs_npc/trade_goods.hpp"
#include "platform/forms/form_markup.hpp"

namespace terravox {

inline constexpr std::string_view trade_form_name = "mobs_npc:trade";

/// The description of the item, then a blank, then the count of the item text unless it is 1.
std::string trade_tooltip(const Game& game, std::string_view item_text);

/// The standard window with the trader's offers, three to a column; a button on either item buys the offer.
FormMarkup trade_form(const Game& game, const FormMarkup& gui, const Translator& S, const TraderState& trader);

}  // namespace terravox
