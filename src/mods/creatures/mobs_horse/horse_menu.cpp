/*
 * Serves the form in which a player fits tack to one horse. Opening it records the horse's object
 * for the player, builds a detached inventory from the horse's tack and sends the form. Putting an
 * item into a slot or taking it out writes the change back to the tack, refreshes the horse and
 * sends the form anew, so the tack is the record and the inventory a view of it. Closing the form
 * or leaving the game drops both the inventory and the record. The horse is kept as an object
 * handle and looked up again at each use, because it may vanish while the form is open.
 */
#include "mods/creatures/mobs_horse/horse_menu.hpp"

#include <variant>

#include <fmt/format.h>

#include "builtin/game/handlers.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/creatures/mobs_horse/horse_equipment.hpp"
#include "mods/creatures/mobs_horse/horse_tack.hpp"
#include "mods/mobs/mobs/appearance/labels.hpp"
#include "mods/world/default/default_mod.hpp"
#include "platform/forms/form_markup.hpp"
#include "platform/items/inventories/detached_inventories.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

constexpr std::string_view menu_form = "mobs_horse";
constexpr std::string_view tack_list = "tmp";
constexpr int tack_slot_count = 3;
// The slot numbers index the inventory list, `slot_pictures` and the result of `tack_piles` alike,
// so they must stay within 0 to `tack_slot_count` - 1 and change together with those.
constexpr int saddle_slot = 0;
constexpr int armor_slot = 1;
constexpr int horseshoe_slot = 2;
// Counted in bytes, so a name in a script with multi-byte characters holds fewer than 25 of them.
constexpr std::size_t max_name_bytes = 25;

/// The picture beside each slot, which shows what belongs in it.
constexpr std::string_view slot_pictures[tack_slot_count] = {"mobs_saddle.png", "mobs_horse_armor_diamond_inv.png",
                                                             "mobs_horse_horseshoes_emerald_inv.png"};

// Holds the player's name so that two open menus do not share slots. `close` drops the inventory
// by building the same name again.
std::string inventory_name(PlayerHandle player) {
  return fmt::format("mobs_horse:{}", player.player_login_name());
}

bool fits_slot(std::string_view item, int slot) {
  switch (slot) {
    case saddle_slot:
      return item == saddle_item;
    case armor_slot:
      return find_horse_armor(item) != nullptr;
    case horseshoe_slot:
      // The empty name finds `bare_hooves` rather than null, so it has to be ruled out before the
      // lookup.
      return !item.empty() && find_horseshoes(item) != nullptr;
    default:
      return false;
  }
}

/// The name that the horse goes by, also while its tag shows something else.
std::string horse_name(const Mob& horse) {
  // `nametag2` wins whenever it is set; a horse with neither tag gives an empty name.
  return horse.nametag2 ? *horse.nametag2 : horse.nametag.value_or("");
}

// The share of damage that still gets through, in percent. Armour that is not held as a single
// number counts as 100, which the form shows as no protection.
double armor_level(const Mob& horse) {
  const double* level = std::get_if<double>(&horse.armor());
  return level ? *level : 100;
}

/// The tack field that a slot stands for.
void wear_in_slot(HorseTack& tack, int slot, const std::optional<std::string>& item) {
  // An empty `item` means that the slot was cleared. The saddle is a mere flag, since `fits_slot`
  // lets one item name into its slot.
  if (slot == saddle_slot) tack.saddle = item.has_value();
  if (slot == armor_slot) tack.armor_item = item;
  if (slot == horseshoe_slot) tack.shoed = item;
}

// Gives one pile per slot in slot order; a piece that the horse lacks stays a default pile, so the
// later pieces keep their places.
std::vector<ItemPile> tack_piles(Game& game, HorseTack& tack) {
  std::vector<ItemPile> piles(tack_slot_count);
  if (tack.saddle) piles[saddle_slot] = game.items.make_item_pile(saddle_item);
  if (tack.armor_item) piles[armor_slot] = game.items.make_item_pile(*tack.armor_item);
  if (tack.shoed) piles[horseshoe_slot] = game.items.make_item_pile(*tack.shoed);
  return piles;
}

void add_figures(FormMarkup& form, const Mob& horse, const Translator& S) {
  const MobRiding& riding = horse.riding;
  // Protection is the complement of the armour level: diamond armour lets 30 percent through and
  // so shows 70.
  const std::string lines[] = {
      S("Health: @1 of @2", horse.health, horse.type.hp_max),
      S("Protection: @1%, Wear: @2%", 100 - armor_level(horse), "0"),
      S("Speed: @1", riding.max_speed_forward),
      S("Jump height: @1", horse.jump_height()),
      S("Reverse speed: @1", riding.max_speed_reverse),
  };
  // Paired with `lines` by index, so a new figure needs an entry in both arrays.
  constexpr std::string_view icons[] = {"heart.png", "gearward_statbar_fg.png", "bonemeal_particle.png",
                                        "bonemeal_particle.png", "bonemeal_particle.png"};
  for (std::size_t line = 0; line < std::size(lines); ++line) {
    const double y = 0.5 + 0.5 * static_cast<double>(line);
    form.form_image({4.5, y, 0.5, 0.5}, icons[line]).form_label({5.1, y}, lines[line]);
  }
}

FormMarkup menu_markup(const FormMarkup& window, const Mob& horse, std::string_view inventory, const Translator& S) {
  const std::string name = horse_name(horse);
  const std::string title = name.empty() ? S("Your Horse") : fmt::format("{}: {}", S("Your Horse"), name);
  FormMarkup form = window;
  form.form_image({0.2, 0.1, 0.5, 0.5}, "mobs_horse_icon.png")
      .form_label({0.8, 0.2}, title)
      .form_image({0.2, 0.8, 1, 1}, "^[colorize:#fcb5d1");
  for (int slot = 0; slot < tack_slot_count; ++slot) {
    // The rows start at 0.8, 1.9 and 3.0, which leaves a gap of 0.1 between squares of height 1.
    // Each row shows a single square of the same inventory list, beginning at `slot`.
    const double y = 0.8 + slot * 1.1;
    form.form_image({1.4, y, 1, 1}, slot_pictures[slot])
        .form_item_image({2.5, y, 1, 1}, "default:cell")
        .form_list(loc_detached(std::string(inventory)), tack_list, {2.5, y, 1, 1}, slot);
  }
  form.form_checkbox({4.5, 3.2}, "alt_turn", S("Alt Control"), horse.riding.alt_turn)
      .form_label({0.2, 4.1}, S("Horse name:"))
      .form_field({2.2, 3.9, 4, 0.8}, "horse_name", "", name)
      .form_image_button({6.4, 3.9, 1.5, 0.8}, {.texture = "blank.png", .name = "set_name", .caption = S("Set")});
  add_figures(form, horse, S);
  return form;
}

}  // namespace

// Both handlers capture `this`, so the menu must stay at its address for as long as the game may
// call them. Input of other forms is answered with false.
HorseMenu::HorseMenu(Game& game, const DefaultMod& base, const Translator& S) : game_(game), base_(base), S_(S) {
  game.handlers.add_form_input_handler(
      [this](PlayerHandle player, std::string_view form_name, const FormFields& fields) {
        return form_name == menu_form && handle_input(player, fields);
      });
  game.handlers.add_player_leave_handler([this](PlayerHandle player) { close(player); });
}

void HorseMenu::open(PlayerHandle player, Mob& horse) {
  // Written before the form goes out, because the inventory handlers let items through only while
  // this entry names their horse.
  horses_.of(player) = horse.object();
  show(player, horse);
}

void HorseMenu::show(PlayerHandle player, Mob& horse) {
  const std::string& viewer = player.player_login_name();
  const ObjectHandle horse_object = horse.object();
  // Guards both putting and taking: the player must be the one for whom the inventory was made,
  // the horse must still exist, and the menu must not have moved on to another horse.
  const auto horse_there = [this, player, horse_object](const InventoryTransfer& transfer) {
    return transfer.player == player && transfer.list == tack_list && as_mob(horse_object) && horses_.find(player) &&
           *horses_.find(player) == horse_object;
  };
  // Runs after an item has moved. The tack changes first, since `update_horse` and `show` both
  // read it; the false leaves the bridle's rope undrawn.
  const auto refit = [this, player, horse_object](const InventoryTransfer& transfer, bool is_put) {
    Mob* mounted = as_mob(horse_object);
    if (!mounted) return;
    const std::optional<std::string> item =
        is_put ? std::optional<std::string>(transfer.pile.pile_item_name()) : std::nullopt;
    wear_in_slot(tack_of(*mounted), transfer.index, item);
    update_horse(*mounted, false);
    show(player, *mounted);
  };
  // The permit handlers answer with the number of items that may pass. Moves within the inventory
  // get 0, so a piece cannot reach another slot without the check in `fits_slot`.
  DetachedInventoryHandlers handlers{
      .permit_detached_move = [](const InventoryHandle&, const InventoryMove&) { return 0; },
      .permit_detached_put =
          [horse_there](const InventoryHandle& inventory, const InventoryTransfer& transfer) {
            // One item at most goes in, even from a pile of five, and none into a filled slot,
            // because the tack keeps no counts and a second item would be lost.
            const bool fits = fits_slot(transfer.pile.pile_item_name(), transfer.index) &&
                              inventory.inv_slot(tack_list, transfer.index).pile_is_empty();
            return fits && horse_there(transfer) ? 1 : 0;
          },
      .permit_detached_take =
          [horse_there](const InventoryHandle&, const InventoryTransfer& transfer) {
            return horse_there(transfer) ? transfer.pile.pile_count() : 0;
          },
      .handle_detached_put = [refit](const InventoryHandle&,
                                     const InventoryTransfer& transfer) { refit(transfer, true); },
      .handle_detached_take = [refit](const InventoryHandle&,
                                      const InventoryTransfer& transfer) { refit(transfer, false); },
  };
  const std::string name = inventory_name(player);
  const InventoryHandle inventory =
      game_.detached_inventories.make_detached_inventory(name, std::move(handlers), viewer);
  inventory.inv_set_list_size(tack_list, tack_slot_count);
  const std::vector<ItemPile> piles = tack_piles(game_, tack_of(horse));
  inventory.inv_replace_list(tack_list, piles);
  player.show_form(menu_form, menu_markup(base_.gui, horse, name, S_));
}

void HorseMenu::close(PlayerHandle player) {
  // The horse is looked up before `forget` removes the handle that `open_horse` reads. A tied
  // horse keeps its order; another one loses it here.
  if (Mob* horse = open_horse(player); horse && !tack_of(*horse).post) horse->own.order.reset();
  horses_.forget(player);
  game_.detached_inventories.drop_detached_inventory(inventory_name(player));
}

bool HorseMenu::handle_input(PlayerHandle player, const FormFields& fields) {
  // Closing comes first, so a name or checkbox that arrives with it is not applied.
  if (fields.closes_form() || fields.has("exit")) {
    close(player);
    return true;
  }
  Mob* horse = open_horse(player);
  // Answered before the name is read, so a half-typed name sent along with the checkbox does not
  // rename the horse.
  if (fields.has("alt_turn")) {
    if (horse) horse->riding.alt_turn = fields.text("alt_turn") == "true";
    return true;
  }
  // The button adds nothing to the name that comes with it.
  const std::optional<std::string_view> name = fields.text("horse_name");
  if (!horse || !name) return true;

  horse->nametag = std::string(cut_at_character(*name, max_name_bytes));
  // `horse_name` prefers `nametag2`, so the old name would go on showing in the form if this
  // stayed set.
  horse->nametag2.reset();
  update_tag(*horse);
  show(player, *horse);
  return true;
}

Mob* HorseMenu::open_horse(PlayerHandle player) {
  const ObjectHandle* horse = horses_.find(player);
  return horse ? as_mob(*horse) : nullptr;
}

}  // namespace terravox
