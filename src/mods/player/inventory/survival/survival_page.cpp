/*
 * Runs the survival page on the server and looks after the items that lie in its temporary places,
 * the craft grid and the split slot. Closing the form throws them into the world, while other
 * submissions and leaving the game return them to the main list if they fit. The split slot is not
 * stored by itself, so checkpoints copy it into a player attribute, which the next join hands back
 * and a regular leave clears.
 */
#include "mods/player/inventory/survival/survival_page.hpp"

#include "builtin/common/scheduler.hpp"
#include "builtin/game/handlers.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "mods/player/cliqua/cliqua.hpp"
#include "mods/player/craftguide/guide_state.hpp"
#include "mods/player/inventory/survival/client_survival_page.hpp"
#include "mods/player/pagedeck/pagedeck.hpp"
#include "mods/world/default/containers/container_rules.hpp"
#include "platform/items/inventories/detached_inventories.hpp"
#include "platform/players/players.hpp"

namespace terravox {
namespace {

constexpr Vec2 button_column_top{9.21, 1.5};
/// The player attribute that holds what the split slot held at the last checkpoint.
constexpr std::string_view kept_split_key = "inventory_split";

enum class Emptying {
  throwing,
  /// Into "main" where a whole pile fits, and else into the world.
  returning,
};

/// False when the pile could go nowhere.
bool hand_back(Game& game, PlayerHandle player, ItemPile pile, Emptying how) {
  const InventoryHandle own = player.player_inventory_handle();
  // A pile is never divided here: if the main list cannot take all of it, the whole pile is
  // dropped at the player's position.
  if (how == Emptying::returning && own.inv_has_room("main", pile)) {
    own.inv_insert("main", std::move(pile));
    return true;
  }
  return game.operations.drop_item_stack(pile, player, player.obj_position()).has_value();
}

void empty_list(Game& game, PlayerHandle player, const InventoryHandle& inventory, std::string_view list,
                Emptying how) {
  for (int slot = 0; slot < inventory.inv_list_size(list); ++slot) {
    const ItemPile pile = inventory.inv_slot(list, slot);
    // A slot is cleared only after its pile has found a place, so a pile that could not be dropped
    // stays where it is.
    if (!pile.pile_is_empty() && hand_back(game, player, pile, how)) inventory.inv_set_slot(list, slot, {});
  }
}

void empty_split_slot(Game& game, PlayerHandle player, Emptying how) {
  const InventoryHandle split = game.detached_inventories.find(split_inventory_name(player.player_login_name()));
  empty_list(game, player, split, split_inventory_list, how);
}

void empty_grid_and_split_slot(Game& game, PlayerHandle player, Emptying how) {
  empty_list(game, player, player.player_inventory_handle(), "craft", how);
  empty_split_slot(game, player, how);
}

/// The slot lives in memory alone; kept with the player, what it holds goes into the same commit as the player's main
/// list, which it was taken from.
void keep_split_slot(Game& game, PlayerHandle player) {
  const InventoryHandle split = game.detached_inventories.find(split_inventory_name(player.player_login_name()));
  // A player without a split slot, such as one who joined in creative mode, gets an empty text,
  // which also replaces an older one.
  player.player_attr_write(kept_split_key, split ? split.inv_slot(split_inventory_list, 0).pile_to_text() : "");
}

/// After a crash, what the slot held at the checkpoint.
void hand_back_kept_split_slot(Game& game, PlayerHandle player) {
  const std::optional<std::string> kept = player.player_attr_read(kept_split_key);
  if (!kept || kept->empty()) return;
  // Cleared as the items are handed out, so that a later join does not give them a second time.
  player.player_attr_write(kept_split_key, "");
  hand_back(game, player, game.items.make_item_pile(*kept), Emptying::returning);
}

void make_split_inventory(Game& game, PlayerHandle owner) {
  const std::string& name = owner.player_login_name();
  // Players in creative mode get no split slot.
  if (game.operations.creative_for(name)) return;

  // Each handler answers with the number of items it allows, and 0 refuses the transfer. Anyone
  // but the owner is refused, and `split_share` decides how much of a pile the owner may put in.
  const DetachedInventoryHandlers handlers{
      .permit_detached_put =
          [owner](const InventoryHandle&, const InventoryTransfer& put) {
            return put.player == owner ? split_share(put.pile) : 0;
          },
      .permit_detached_take =
          [owner](const InventoryHandle&, const InventoryTransfer& take) {
            return take.player == owner ? take.pile.pile_count() : 0;
          },
  };
  game.detached_inventories.make_detached_inventory(split_inventory_name(name), handlers, name)
      .inv_set_list_size(split_inventory_list, 1);
}

}  // namespace

// The layout starts without its buttons, which are drawn later. The callbacks capture `this`, so
// the page must outlive the handlers it registers.
SurvivalPage::SurvivalPage(const InventoryPageServices& services, const FormMarkup& gui)
    : services_(services), layout_{.gui = gui, .has_armor = services.has_armor} {
  const auto get = [this](PlayerHandle player, InventoryPageContext&) {
    return services_.pages.make_formspec(make_survival_form(layout_, services_.viewer(player)));
  };
  const auto receive = [this](PlayerHandle player, InventoryPageContext&, const FormFields& fields) {
    receive_fields(player, fields);
    return false;
  };
  services.pages.override_page(default_home_page, {.get = get, .on_player_receive_fields = receive});

  Game& game = services.game;
  // Other code still adds buttons after this constructor, `InventoryMod` among them, so the column
  // is drawn once the scheduler runs. Buttons registered after that do not appear.
  game.scheduler.run_after(
      0, [this] { layout_.button_formspec = services_.buttons.make_btn_formspec(button_column_top); });
  // What was kept goes to the main list or the world, not back into the new split slot.
  game.handlers.add_player_join_handler([&game](PlayerHandle player) {
    make_split_inventory(game, player);
    hand_back_kept_split_slot(game, player);
  });
  // A shutdown sees every player off through the leave handlers too.
  game.handlers.add_player_leave_handler([&game](PlayerHandle player) {
    // The slot is emptied before its kept copy is erased. If the copy stayed, the next join would
    // hand out the same items again.
    empty_split_slot(game, player, Emptying::returning);
    player.player_attr_write(kept_split_key, "");
  });
  // Suppose the slot holds 5 apples at a checkpoint. After a crash the next join returns those 5;
  // after a regular leave they are already in the main list or the world and the attribute is
  // empty.
  game.handlers.add_checkpoint_handler([&game] {
    for (const PlayerHandle player : game.players.online_player_view()) keep_split_slot(game, player);
  });
  if (services.cliqua) offer_bundle(*services.cliqua);
}

void SurvivalPage::receive_fields(PlayerHandle player, const FormFields& fields) const {
  // Runs before the form is checked for closing, because a button that closes the form, such as
  // the one for going home, arrives in the same submission.
  services_.buttons.handle_button_fields(player, fields);
  if (fields.closes_form()) return empty_grid_and_split_slot(services_.game, player, Emptying::throwing);

  if (fields.has(craft_guide_field)) services_.pages.set_page(player, craft_guide_inventory_page);
  // Reached by any submission that does not close the form, so pressing a button also clears the
  // craft grid and the split slot.
  empty_grid_and_split_slot(services_.game, player, Emptying::returning);
}

void SurvivalPage::offer_bundle(Cliqua& cliqua) {
  cliqua.add_client_script_bundle({
      .name = "inventory",
      .start = [](BundleClient& client) { client.start_module<ClientSurvivalPage>(); },
      .depends = {inventory_core_bundle},
  });
  // The client's page waits for this message before it takes over, so the layout is sent once the
  // player's bundles are loaded.
  cliqua.add_bundles_loaded_handler([this, &cliqua](PlayerHandle player) {
    cliqua.send_bundle_message(player, survival_init_channel, layout_.to_message());
  });
}

}  // namespace terravox
