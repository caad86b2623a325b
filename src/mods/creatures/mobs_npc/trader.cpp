/*
 * Registers the trader mob and carries a trade from the first click to the purchase. A punch or
 * right-click leads to show_goods, which fills in what the TraderState lacks, notes in
 * open_trades_ whose form the player has open, and shows it. The submitted form reaches
 * receive_press, which compares it with that note, finds the live trader and hands the offer to
 * buy_offer. The id ties both halves together: the trader, the note and the form's buttons all
 * carry it.
 */
#include "mods/creatures/mobs_npc/trader.hpp"

#include "builtin/game/handlers.hpp"
#include "builtin/game/players/per_player.hpp"
#include "mods/creatures/mobs_npc/trade_form.hpp"
#include "mods/creatures/mobs_npc/trade_purchase.hpp"
#include "mods/creatures/mobs_npc/village_people.hpp"
#include "mods/mobs/mobs/mob.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "mods/world/default/default_mod.hpp"
#include "platform/objects/objects.hpp"
#include "platform/players/chat.hpp"

namespace terravox {
namespace {

constexpr Color untouched_tag_color{255, 255, 255};
constexpr Color named_tag_color{0, 255, 0};

void show_name_tag(Mob& trader, Color color) {
  trader.object().obj_apply_properties([&](ObjectProperties& properties) {
    properties.ent_name_tag = trader.nametag.value_or("");
    properties.ent_name_tag_color = color;
  });
}

/// The form's buttons carry it, so that a press reaches the trader whose form it was.
std::string make_id(Mob& trader) {
  SeededRandom& random = trader.game.random;
  const long long first = random.random_int_between(1, 1000);
  const long long second = random.random_int_between(1, 10000);
  const long long third = random.random_int_between(1, 1000);
  // Draws of 12, 345 and 7 give "4140mobs_npc:trader49". The id must stay free of "#", at which
  // read_trade_press splits the button names.
  return std::to_string(first * second) + trader.type.name + std::to_string(third * third);
}

void refresh_after_activation(Mob& trader) {
  // Once replaced, this trader's object has been despawned, so nothing more may be done with it
  // here.
  if (replace_model(trader)) return;
  if (trader.extension<TraderState>().game_name.empty()) show_name_tag(trader, untouched_tag_color);
}

const TraderState* trader_state(ObjectHandle object, std::string_view id) {
  Mob* mob = as_mob(object);
  // The type is tested before the extension is read, because only the trader's definition here
  // sets up a TraderState; another mob may hold something else.
  if (!mob || mob->type.name != trader_name) return nullptr;
  const TraderState& state = mob->extension<TraderState>();
  // The pointer leads into the mob's own state, so it is for use at once and not for keeping.
  return state.id == id ? &state : nullptr;
}

}  // namespace

Traders::Traders(Mobs& mobs, const DefaultMod& base, const Translator& S) : game_(mobs.game), base_(base), S_(S) {
  mobs.register_mob(trader_name, definition());
  mobs.register_egg(trader_name, {S("Trader"), "mobs_trader_egg.png"});
  // The handlers capture this, so the object has to stay alive and in place for as long as they
  // can be called.
  game_.handlers.add_form_input_handler([this](PlayerHandle player, std::string_view form, const FormFields& fields) {
    if (form != trade_form_name) return false;
    receive_press(player, fields);
    return true;
  });
  // Drops the player's note on leaving, so that open_trades_ does not grow with players who are
  // gone.
  game_.handlers.add_player_leave_handler([this](PlayerHandle player) { open_trades_.forget(player); });
}

MobTypeDef Traders::definition() {
  // Starts from the shared body rather than from village_person, so the outfits, punch rule and
  // activation step of the villagers do not apply and are set here instead.
  MobTypeDef trader = village_person_body();
  trader.textures = {{"mobs_trader.png^mobs_trader1.png", "blank.png", "blank.png"},
                     {"mobs_trader.png^mobs_trader2.png", "blank.png", "blank.png"},
                     {"mobs_trader.png^mobs_trader3.png", "blank.png", "blank.png"}};
  trader.damage = 1;
  trader.walk_velocity = 2;
  trader.run_velocity = 2;
  trader.jump = false;
  trader.order = MobOrder::stand;
  // Gives the mob the TraderState that extension<TraderState>() reads throughout this code.
  trader.make_extension = make_mob_extension<TraderState>;
  // In place of all punch handling, so that no punch hurts it.
  trader.on_punch = [this](Mob& mob, const Punch& punch) { show_goods(mob, punch.puncher.as_player()); };
  trader.on_rightclick = [this](Mob& mob, PlayerHandle clicker) { show_goods(mob, clicker); };
  trader.on_spawn = [this](Mob& mob) { return name_new_trader(mob); };
  trader.after_activate = [](Mob& mob, std::string_view, double) { refresh_after_activation(mob); };
  return trader;
}

bool Traders::name_new_trader(Mob& trader) {
  // A general title until the first click. game_name stays empty, which tells show_goods that a
  // first name is still to be picked.
  trader.nametag = S_("Trader");
  show_name_tag(trader, untouched_tag_color);
  return true;
}

void Traders::show_goods(Mob& trader, PlayerHandle clicker) {
  TraderState& state = trader.extension<TraderState>();
  // The id has to exist before the form is built and the note is written, since both take it from
  // the state.
  if (state.id.empty()) state.id = make_id(trader);
  // Runs once for a trader, as game_name is then filled and kept. The tag turns from white to
  // green at the same time.
  if (state.game_name.empty()) {
    state.game_name = S_(game_.random.pick(human_traders().names));
    trader.nametag = S_("Trader @1", state.game_name);
    show_name_tag(trader, named_tag_color);
  }
  if (state.needs_goods()) draw_goods(state, human_traders(), game_.random);

  // A mob or a projectile that punches it has no name.
  const std::string player_name = clicker ? clicker.player_login_name() : std::string();
  // Comes after the naming and stocking, so a punch from a monster still gives the trader its name
  // and goods, but no greeting or form.
  if (player_name.empty()) return;
  game_.chat.send_chat_to(player_name,
                          S_("<[NPC] Trader @1> Hello @2, have a look at my wares.", state.game_name, player_name));
  // Overwrites the note of an earlier form, so a press from that one no longer matches unless it
  // belongs to the same trader.
  open_trades_.of(clicker) = {state.id, trader.object()};
  clicker.show_form(trade_form_name, trade_form(game_, base_.gui, S_, state));
}

void Traders::receive_press(PlayerHandle player, const FormFields& fields) {
  const std::optional<TradePress> press = read_trade_press(fields);
  const OpenTrade* open = open_trades_.find(player);
  // The id in the button must be that of the trader whose form the player opened last.
  if (!press || !open || press->trader_id != open->id) return;
  const TraderState* trader = find_trader(*open);
  if (!trader) return;
  // The form supplies just a place number; goods and price are read from the trader's present
  // state. A place beyond its offers buys nothing.
  if (const std::optional<TradeOffer> offer = trader->offer(press->offer)) buy_offer(game_, player, *offer);
}

/// The trader of the form, or, once it was stored and has come back, the live trader with its id.
const TraderState* Traders::find_trader(const OpenTrade& open) const {
  // Tries the remembered handle first, which spares the walk over all live entities in the usual
  // case.
  if (const TraderState* known = trader_state(open.trader, open.id)) return known;
  for (Entity* entity : game_.objects.live_entity_tables()) {
    auto* mob = dynamic_cast<Mob*>(entity);
    if (const TraderState* found = mob ? trader_state(mob->object(), open.id) : nullptr) return found;
  }
  // No live trader has this id, so the press has no effect.
  return nullptr;
}

}  // namespace terravox
