#include "mods/nature/farming/farming.hpp"

#include "builtin/tongulib/tongulib.hpp"
#include "mods/nature/farming/farmland.hpp"
#include "mods/nature/farming/hoes.hpp"
#include "mods/world/default/default_mod.hpp"

namespace terravox {

Farming::Farming(Game& game, const DefaultMod& base) : S(game.tongulib.translator_for("farming")), game_(game) {
  define_farmland(game, S);
  define_hoes(game, S, base.colors);
  define_wheat();
}

}  // namespace terravox
