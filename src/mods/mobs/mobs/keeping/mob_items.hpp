#pragma once

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"

namespace terravox {

/// What many creatures drop or need: meat, hides, the name tag, the shears and the cobweb.
void define_mob_items(Game& game, const Translator& translate);

/// Puts the plants, seeds and raw foods that lure animals into the group "nohit". Runs once all mods have loaded.
void mark_lures_nohit(ItemRegistry& items);

}  // namespace terravox
