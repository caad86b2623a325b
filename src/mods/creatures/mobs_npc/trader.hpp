#pragma once

#include <string>
#include <string_view>

#include "builtin/game.hpp"
#include "builtin/game/players/per_player.hpp"
#include "builtin/tongulib/translator.hpp"
#include "mods/creatures/mobs_npc/trade_goods.hpp"
#include "mods/mobs/mobs/types/mob_type_def.hpp"
#include "platform/objects/object_handle.hpp"

namespace terravox {

class DefaultMod;
class Mob;
class Mobs;

inline constexpr std::string_view trader_name = "mobs_npc:trader";

/// The trader, who stands still and sells goods for valuables. A punch or a click makes it greet the player and show
/// its offers; nothing hurts it but monsters. Its goods, name and id are kept with it for good.
class Traders {
 public:
  Traders(Mobs& mobs, const DefaultMod& base, const Translator& S);
  /// Its handlers refer to it.
  Traders(const Traders&) = delete;
  Traders& operator=(const Traders&) = delete;

  /// Names the trader and draws its goods where it has none yet, then greets the player, if any, and shows the form.
  void show_goods(Mob& trader, PlayerHandle clicker);

 private:
  /// The trader whose form a player has opened last.
  struct OpenTrade {
    std::string id;
    ObjectHandle trader;
  };

  MobTypeDef definition();
  bool name_new_trader(Mob& trader);
  void receive_press(PlayerHandle player, const FormFields& fields);
  const TraderState* find_trader(const OpenTrade& open) const;

  Game& game_;
  const DefaultMod& base_;
  const Translator& S_;
  PerPlayer<OpenTrade> open_trades_;
};

}  // namespace terravox
