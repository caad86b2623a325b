/*
 * Runs the armor of the players: a detached inventory for each, filled from a saved attribute when
 * they join. Changes to the slots, whether from a form, a hit or death, end in `handle_inventory`,
 * which saves the slots, applies their sum to the player and rebuilds the page. The last sum is
 * kept in `states_` until the player leaves, and hits are judged by it. The constructor defines
 * the pieces and hooks all this to the game's events.
 */
#include "mods/player/gearward/gearward.hpp"

#include <cmath>
#include <utility>

#include "builtin/common/scheduler.hpp"
#include "builtin/game/handlers.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "builtin/game/players/hud_bars.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/player/gearward/armor_pieces.hpp"
#include "mods/player/pagedeck/pagedeck.hpp"
#include "mods/player/player_api/player_api.hpp"
#include "mods/world/default/default_mod.hpp"
#include "platform/items/inventories/detached_inventories.hpp"
#include "platform/players/chat.hpp"
#include "platform/server/log.hpp"
#include "platform/server/settings.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

// Changing this key would leave armor that is already saved unread.
constexpr std::string_view saved_armor_key = "gearward_inventory";
constexpr double seconds_until_worn = 1;

constexpr std::string_view armor_bar = "armor";
constexpr int full_bar = 20;

HudElement make_armor_bar() {
  HudElement bar = make_icon_bar("gearward_statbar_fg.png", "gearward_statbar_bg.png", {-247, -120});
  bar.hud_number = 0;
  bar.hud_max_value = full_bar;
  bar.hud_autohide_background = true;
  return bar;
}

/// What cannot be dropped stays in the slot.
void drop_slot(Game& game, const InventoryHandle& armor, int slot, PlayerHandle dropper, Vec3 position) {
  ItemPile pile = armor.inv_slot(armor_list, slot);
  if (pile.pile_is_empty()) return;

  // The slot is emptied before the drop, so the pile is not in the slot and in the world at once.
  // A failed drop puts it back.
  armor.inv_set_slot(armor_list, slot, {});
  if (!game.operations.drop_item_stack(pile, dropper, position)) armor.inv_set_slot(armor_list, slot, std::move(pile));
}

/// Such as the pieces of a mod that is gone.
void return_what_is_no_armor(Game& game, PlayerHandle player, const InventoryHandle& armor) {
  const InventoryHandle carried = player.player_inventory_handle();
  for (int slot = 0; slot < armor_slot_count; ++slot) {
    ItemPile pile = armor.inv_slot(armor_list, slot);
    if (pile.pile_is_empty() || is_armor(pile)) continue;

    // Whatever the insertion hands back returns to the slot. Without room in "main" the pile is
    // dropped where the player stands.
    if (carried.inv_has_room("main", pile)) {
      armor.inv_set_slot(armor_list, slot, carried.inv_insert("main", std::move(pile)));
    } else {
      drop_slot(game, armor, slot, player, player.obj_position());
    }
  }
}

}  // namespace

Armor::Armor(Game& game, const DefaultMod& base, PlayerApi& player_api, PageDeck& pages)
    : game_(game),
      player_api_(player_api),
      pages_(pages),
      translate_(game.tongulib.translator_for("gearward")),
      damage_is_enabled_(game.settings.setting_flag("enable_damage").value_or(false)) {
  // Calls back into `register_armor` while this object is still being built, which works because
  // `game_` is already set.
  define_armor_pieces(game, *this, base.colors, translate_);
  if (damage_is_enabled_) game.hud.define_hud_bar(armor_bar, make_armor_bar());

  // The handlers hold `this`, so the object must stay where it is for as long as they can be
  // called; copying is deleted.
  game.handlers.add_player_join_handler([this](PlayerHandle player) { welcome(player); });
  game.handlers.add_player_leave_handler([this](PlayerHandle player) { states_.forget(player); });
  game.handlers.add_player_death_handler([this](PlayerHandle player) { drop_worn_pieces(player); });
  game.handlers.add_hp_change_modifier([this](PlayerHandle player, int change, const HealthChangeReason&) {
    return HealthChangeVerdict{absorb_hit(player, change)};
  });
}

void Armor::register_armor(std::string_view name, ArmorItemDef definition) {
  definition.item.item_title.insert(0, definition.desc_color);
  // Set only for a texture of its own, since finding no extension is what makes the drawing code
  // use the item's name.
  if (definition.texture) definition.item.extensions.set(WornTexture{std::move(*definition.texture)});
  game_.items.define_tool(name, std::move(definition.item));
}

InventoryHandle Armor::get_armor_inventory(PlayerHandle player) const {
  if (!player) return {};
  return game_.detached_inventories.find(armor_inventory_name(player.player_login_name()));
}

// A player with no entry counts as wearing nothing.
ArmorState Armor::state_of(PlayerHandle player) {
  const ArmorState* state = states_.find(player);
  return state ? *state : ArmorState{};
}

void Armor::handle_inventory(PlayerHandle player) {
  if (!player) return;

  // Saving comes first because it also clears the slots of what is no armor, so that the sum below
  // takes in armor alone. The page comes last and is built from the new state.
  save_armor_inventory(player);
  set_player_armor(player);
  pages_.set_player_inventory_formspec(player);
}

void Armor::update_armor(PlayerHandle player) {
  // The dead wear nothing out.
  if (player.obj_health() == 0) return;

  const InventoryHandle armor = get_armor_inventory(player);
  if (!armor) return game_.log.error("Failed to read detached inventory");

  for (int slot = 0; slot < armor_slot_count; ++slot) {
    ItemPile piece = armor.inv_slot(armor_list, slot);
    // Fetched before the wear is added: a destroyed piece leaves an empty pile, which could no
    // longer name itself in the message.
    const ItemTypeDef* definition = piece.pile_definition();
    if (!definition) continue;

    // A steel piece gains 250 for each hit. One without the group is not worn down.
    piece.pile_add_wear(piece.rating("armor_use"));
    if (piece.pile_is_empty() && !definition->item_title.empty()) {
      game_.chat.send_chat_to(player.player_login_name(), translate_("Your @1 got destroyed!", definition->item_title));
    }
    armor.inv_set_slot(armor_list, slot, std::move(piece));
  }
  // One call after the loop saves and applies all four slots together.
  handle_inventory(player);
}

void Armor::welcome(PlayerHandle player) {
  // The inventory must exist before it can be loaded, as loading finds it by name.
  make_armor_inventory(player);
  load_armor_inventory(player);
  states_.of(player) = {};
  // Until this runs, the player counts as unarmored even with filled slots. A player who has left
  // by then is caught by the check in `handle_inventory`.
  game_.scheduler.run_after(seconds_until_worn, [this, player] { handle_inventory(player); });
}

void Armor::make_armor_inventory(PlayerHandle player) {
  const auto apply = [this](const InventoryHandle&, const InventoryTransfer& change) {
    handle_inventory(change.player);
  };
  // A move inside the inventory is refused outright, so a piece changes slots only by being taken
  // out and put back in.
  DetachedInventoryHandlers handlers{
      .permit_detached_move = [](const InventoryHandle&, const InventoryMove&) { return 0; },
      .permit_detached_put =
          [player](const InventoryHandle&, const InventoryTransfer& put) {
            // The index counts from 0 and picks the group: slot 1 accepts only "armor_torso". At
            // most one item goes in, and summing ignores a slot that holds more.
            return put.player == player && is_armor_for(put.pile, armor_element_groups.at(put.index)) ? 1 : 0;
          },
      .permit_detached_take =
          [player](const InventoryHandle&, const InventoryTransfer& take) {
            return take.player == player ? take.pile.pile_count() : 0;
          },
      .handle_detached_put = apply,
      .handle_detached_take = apply,
  };
  const std::string& owner = player.player_login_name();
  game_.detached_inventories.make_detached_inventory(armor_inventory_name(owner), std::move(handlers), owner)
      .inv_set_list_size(armor_list, armor_slot_count);
}

void Armor::load_armor_inventory(PlayerHandle player) {
  // Without a saved text, as on a first visit, the slots stay empty.
  if (const auto saved = player.player_attr_read(saved_armor_key)) {
    get_armor_inventory(player).inv_replace_list(armor_list, deserialize_inventory_list(game_.items, *saved));
  }
}

void Armor::save_armor_inventory(PlayerHandle player) {
  const InventoryHandle armor = get_armor_inventory(player);
  if (!armor) return;

  // Must come before the write, or the saved text would hold items that are then also in "main" or
  // on the ground.
  return_what_is_no_armor(game_, player, armor);
  player.player_attr_write(saved_armor_key, serialize_inventory_list(armor.inv_list(armor_list)));
}

void Armor::set_player_armor(PlayerHandle player) {
  if (!player) return game_.log.error("Failed to read player name");
  const std::vector<ItemPile> slots = get_armor_inventory(player).inv_list(armor_list);
  // Summing reads slots 0 to 3 without checking, so a shorter list must not get that far.
  if (slots.size() < armor_slot_count) return game_.log.error("Failed to read player inventory");

  const ArmorState armor = add_up_armor(slots);
  // Stored before the visuals are updated, because they read the texture from here.
  states_.of(player) = armor;
  player.player_set_movement_factors({armor.movement.speed, armor.movement.jump, armor.movement.gravity});
  update_player_visuals(player);

  // Movement and looks apply in any case; the rest matters only with damage on, and the bar is
  // defined only then.
  if (!damage_is_enabled_) return;
  player.obj_set_armor_ratings(armor.ratings());
  // Level 60.5 fills floor(12.1) = 12 of 20. Level 104.5 gives 20.9, so the floor keeps it at 20.
  game_.hud.set_hud_bar_value(player, armor_bar, static_cast<int>(std::floor(full_bar * armor.level / 100)));
}

void Armor::update_player_visuals(PlayerHandle player) {
  const std::string& layer = states_.of(player).texture;
  // Textures are set again only when the layer differs, as most hits add wear without changing the
  // looks.
  if (player_api_.player_armor(player) != layer) player_api_.set_textures(player, {.armor = layer});
}

int Armor::absorb_hit(PlayerHandle player, int health_change) {
  // Healing passes through unchanged and costs no wear.
  if (!player || health_change >= 0) return health_change;

  // Full steel adds up to 4 * 5 = 20, so rolls of 1 to 20 cancel the hit, and a sum of 0 cancels
  // none. The roll precedes the wear, so a piece that breaks on this hit still counts for it. A
  // cancelled hit wears the pieces too.
  const bool is_cancelled = state_of(player).heal >= game_.random.random_int_between(1, 100);
  update_armor(player);
  return is_cancelled ? 0 : health_change;
}

void Armor::drop_worn_pieces(PlayerHandle player) {
  const InventoryHandle armor = get_armor_inventory(player);
  const Vec3 position = player.obj_position();
  // Dropped without a dropper, all at one position. The call after it saves the emptied slots,
  // along with whatever could not be dropped.
  for (int slot = 0; slot < armor_slot_count; ++slot) drop_slot(game_, armor, slot, {}, position);
  handle_inventory(player);
}

}  // namespace terravox
