/*
 * A right click passes through `feed_tame`, which either feeds the mob or opens the naming form
 * for its owner. Feeding uses up an item, heals, and then either speeds a child's growth or counts
 * towards breeding and taming. Naming takes two steps: `ask_for_name` notes the mob under the
 * player in `mob_obj`, and the form handler finds it there when the answer comes.
 */
#include "mods/mobs/mobs/keeping/feeding.hpp"

#include <algorithm>
#include <utility>

#include "builtin/game/handlers.hpp"
#include "mods/mobs/mobs/appearance/labels.hpp"
#include "mods/mobs/mobs/appearance/mob_effects.hpp"
#include "mods/mobs/mobs/keeping/breeding.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "mods/mobs/mobs/moving/following.hpp"
#include "platform/forms/form_fields.hpp"
#include "platform/forms/form_markup.hpp"
#include "platform/players/chat.hpp"
#include "support/text/numbers.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

constexpr double health_per_feeding = 4;
constexpr int full_health_message_pause = 5;
/// Of what a child still has to grow.
constexpr double growth_per_feeding = 0.1;

constexpr std::string_view name_tag_item = "mobs:nametag";
constexpr std::string_view name_form = "mobs_nametag";
constexpr std::size_t max_name_bytes = 48;

void use_up_wielded_item(const Mobs& mobs, PlayerHandle player) {
  if (mobs.is_creative(player)) return;

  // The pile is a local copy, so the hand changes only when it is set again.
  ItemPile pile = player.player_wielded_pile();
  pile.pile_take();
  player.player_set_wielded_pile(std::move(pile));
}

void heal(Mob& mob, std::string_view feeder) {
  // Healing stops at the maximum: 18 of 20 becomes 20, not 22.
  mob.health = std::min(mob.health + health_per_feeding, mob.type.hp_max);
  if (mob.health == mob.type.hp_max && mob.htimer < 1) {
    mob.game.chat.send_chat_to(feeder, mob.mobs.S(R"("@1" at full health: @2)", mob.type.description, mob.health));
    // While `htimer` is 1 or more, further feedings at full health send no message.
    mob.htimer = full_health_message_pause;
  }
  // The object takes whole points, while the mob keeps its fraction: 7.5 shows as 7.
  mob.object().obj_set_health(truncate_to_int(mob.health));
  update_tag(mob);
}

void tame(Mob& mob, std::string_view feeder) {
  if (!mob.tamed) {
    mob.game.chat.send_chat_to(feeder, mob.mobs.S(R"("@1" has been tamed!)", mob.type.description));
    mob_sound(mob, "mobs_spell");
  }
  mob.tamed = true;
  // An earlier owner is kept, whoever does the feeding.
  if (mob.owner().empty()) give_to_owner(mob, feeder);
}

FeedResult feed(Mob& mob, PlayerHandle feeder, const FeedingRule& rule) {
  use_up_wielded_item(mob.mobs, feeder);
  heal(mob, feeder.player_login_name());
  if (mob.child) {
    // A tenth of what remains: a count of 200 rises by 100 to 300, the next feeding adds 90.
    // Feeding alone thus never passes the limit, and growing up is left to `breed`.
    mob.hornytimer += (CHILD_GROW_TIME - mob.hornytimer) * growth_per_feeding;
    return FeedResult::fed_child;
  }

  if (++mob.food < rule.feed_count) return FeedResult::fed;
  mob.food = 0;
  // A count other than 0 means that a mood or the rest after it is still running, and feeding does
  // not restart it.
  if (rule.breed && mob.hornytimer == 0) mob.horny = true;
  if (rule.tame) tame(mob, feeder.player_login_name());
  mob_sound(mob, mob.type.sounds.random);
  return FeedResult::completed_count;
}

void ask_for_name(Mob& mob, PlayerHandle owner) {
  Mobs& mobs = mob.mobs;
  mobs.mob_obj.of(owner) = mob.object();

  FormMarkup form;
  form.form_size(5, 3)
      .form_field({0.8, 1, 4, 1}, "name", mobs.S("Enter name:"), mob.nametag.value_or(""))
      .form_exit_button({1, 2, 3, 1}, "mob_rename", mobs.S("Rename"));
  owner.show_form(name_form, form);
}

void rename_pending_mob(Mobs& mobs, PlayerHandle player, std::string_view name) {
  const ObjectHandle* pending = mobs.mob_obj.find(player);
  Mob* mob = pending ? as_mob(*pending) : nullptr;
  // The answer comes later than the question, so the mob may be gone and the hand may hold
  // something else. The tag is used up only once the name is set.
  if (name.empty() || !mob || !player.player_wielded_pile().is(name_tag_item)) return;

  mob->nametag = cut_at_character(name, max_name_bytes);
  // A name that was put aside would come back over the new one.
  mob->nametag2.reset();
  update_tag(*mob);
  use_up_wielded_item(mobs, player);
  mobs.mob_obj.forget(player);
}

}  // namespace

FeedResult feed_tame(Mob& mob, PlayerHandle clicker, const FeedingRule& rule) {
  // Feeding goes before naming, and it is open to players other than the owner.
  if (follow_holding(mob, clicker)) return feed(mob, clicker, rule);

  const bool may_name = clicker.player_wielded_pile().is(name_tag_item) && clicker.player_login_name() == mob.owner();
  if (!may_name) return FeedResult::unused;
  ask_for_name(mob, clicker);
  return FeedResult::name_form;
}

void add_name_form_handlers(Mobs& mobs) {
  Handlers& handlers = mobs.game.handlers;
  handlers.add_form_input_handler([&mobs](PlayerHandle player, std::string_view form_name, const FormFields& fields) {
    if (form_name == name_form) rename_pending_mob(mobs, player, fields.text("name").value_or(""));
    return false;
  });
  // Drops the mob noted for a form that was never answered. Both handlers hold `mobs` by
  // reference, so it must outlive them.
  handlers.add_player_leave_handler([&mobs](PlayerHandle player) { mobs.mob_obj.forget(player); });
}

}  // namespace terravox
