/*
 * Runs a chess game whose state lies in the computer's memory store and whose pieces lie as items
 * in the node's inventory. Drawing the form also sets up a new game when none is marked as begun.
 * A dragged piece goes first to `allow_move`, which has the rules judge it and writes changed
 * squares, then the engine moves the item, and `on_move` empties the source square. Because a
 * permission draws nothing, the screen follows on a later step.
 */
#include "mods/computers/laptop/apps/chess_app.hpp"

#include <array>

#include "builtin/common/scheduler.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/computers/laptop/apps/chess_rules.hpp"
#include "mods/computers/laptop/laptop.hpp"
#include "mods/computers/laptop/os/kernova.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

constexpr std::string_view new_game_button = "new";
/// A game that nobody moved in for this long may be reset by anybody.
constexpr std::int64_t abandoned_seconds = 300;

ChessState& state_of(Kernova& os) {
  return *os.bdev().get_app_storage<ChessState>(DiskType::ram, chess_app_name);
}

InventoryHandle inventory_of(Kernova& os) {
  return os.laptop().game.map.node_metadata_at(os.pos()).meta_node_inventory();
}

ChessBoard read_board(const InventoryHandle& inventory) {
  ChessBoard board;
  const std::span<const ItemPile> slots = inventory.inv_list_view(chess_board_list);
  // A list shorter than the board leaves the remaining squares empty.
  for (std::size_t index = 0; index < board.size() && index < slots.size(); ++index) {
    board[index] = slots[index].pile_item_name();
  }
  return board;
}

/// Writes only the squares that changed, as the engine then moves the piece itself.
void write_board(Kernova& os, const InventoryHandle& inventory, const ChessBoard& before, const ChessBoard& after) {
  for (std::size_t index = 0; index < after.size(); ++index) {
    if (after[index] == before[index]) continue;
    const ItemPile pile = after[index].empty() ? ItemPile() : os.laptop().game.items.make_item_pile(after[index]);
    inventory.inv_set_slot(chess_board_list, static_cast<int>(index), pile);
  }
}

// Sizes the list before filling it. An empty square still gets an empty pile, so that a pile's
// position in the list stays equal to its square.
void set_up_board(Kernova& os) {
  const InventoryHandle inventory = inventory_of(os);
  inventory.inv_set_list_size(chess_board_list, board_squares);
  std::vector<ItemPile> piles;
  for (const std::string& name : starting_board()) {
    piles.push_back(name.empty() ? ItemPile() : os.laptop().game.items.make_item_pile(name));
  }
  inventory.inv_replace_list(chess_board_list, piles);
}

/// The permission renders nothing, so the screen is drawn on the next step: only when a computer still stands there
/// and shows this game, since it may have been switched off, left or dug meanwhile.
void refresh_later(Kernova& os) {
  // The task runs after this call has ended, so it copies the position and looks the computer up
  // again instead of keeping `os`. The `Laptop` is held by plain pointer and must outlive the
  // task.
  Laptop* const laptop = &os.laptop();
  const NodePos pos = os.pos();
  laptop->game.scheduler.run_after(0, [laptop, pos] {
    const std::shared_ptr<Kernova> computer = laptop->os_get(pos);
    if (computer && computer->sysram().current_app == chess_app_name) computer->set_app(chess_app_name);
  });
}

// The two players may reset at any time, others only once the game counts as abandoned: with a
// last move at second 1000, they are refused at 1299 and allowed from 1300.
bool may_reset(const ChessState& state, std::string_view sender, std::int64_t now) {
  if (sender == state.playerWhite || sender == state.playerBlack) return true;
  // Before the first move nobody holds the board, and a carried computer comes without pieces.
  return state.lastMoveTime == 0 || static_cast<double>(now) >= state.lastMoveTime + abandoned_seconds;
}

void draw_status(FormMarkup& form, const Theme& theme, Kernova& os, const ChessState& state) {
  // A message for somebody who is not playing takes the place of both players' lines.
  if (state.messageOther) {
    const std::string player = os.sysram().current_player.value_or("");
    theme.get_label(form, {2, 9.3}, player + " " + *state.messageOther);
    return;
  }
  theme.get_label(form, {2, 0.3}, state.playerBlack + " " + state.messageBlack.value_or(""));
  theme.get_label(form, {2, 9.3}, state.playerWhite + " " + state.messageWhite.value_or(""));
}

}  // namespace

std::optional<FormMarkup> ChessApp::formspec(AppContext&, Kernova& os) const {
  ChessState& state = state_of(os);
  // `receive_fields` asks for a new game by clearing this mark, so the state and the pieces are
  // set up together here, before the form is built from them.
  if (!state.init_done) {
    set_up_game(state);
    set_up_board(os);
  }

  const Theme& theme = os.theme();
  FormMarkup form;
  form.form_bg_color("#080808BB", true);
  form.form_background({3, 1, 8, 8}, "laptop_chessora_chess_bg.png");
  theme.get_button(form, {12, 1, 2, 2}, "major", new_game_button, "New Game", "Start a new game");
  form.form_list(loc_this_node, chess_board_list, {3, 1, board_width, board_width});
  constexpr std::array<std::string_view, 5> slot_colors{"#00000000", "#00000000", "#00000000", "#30434C", "#FFF"};
  form.form_list_colors(slot_colors);
  draw_status(form, theme, os, state);
  return form;
}

void ChessApp::receive_fields(AppContext&, Kernova& os, PlayerHandle sender, const FormFields& fields) const {
  // Closing the form returns before the messages are cleared, so they remain for the next drawing.
  if (fields.closes_form()) return;
  ChessState& state = state_of(os);
  state.clear_messages();
  if (!fields.has(new_game_button) || !sender) return;

  const std::int64_t now = os.laptop().world_seconds();
  if (may_reset(state, sender.player_login_name(), now)) {
    // Clearing the mark is enough, as the app is drawn again after this handler and `formspec`
    // then sets up the board.
    state.init_done.reset();
    return;
  }
  state.messageOther =
      "[!] You can't reset the chessboard, a game has been started.\nIf you are not a current player, try again in " +
      timeout_format(state.lastMoveTime + abandoned_seconds, now);
}

std::optional<int> ChessApp::allow_move(AppContext&, Kernova& os, const InventoryMove& move) const {
  ChessState& state = state_of(os);
  state.clear_messages();
  // Comes before the refusals below, so that a refused drag also redraws the screen with the
  // messages as they now stand.
  refresh_later(os);
  if (move.from_list != chess_board_list || move.to_list != chess_board_list || !move.player) return 0;

  const InventoryHandle inventory = inventory_of(os);
  // The rules work on the copy `after`; `before` stays as it was, so that `write_board` can find
  // the squares that differ.
  const ChessBoard before = read_board(inventory);
  ChessBoard after = before;
  const std::string mover = move.player.player_login_name();
  const std::string clock = os.laptop().local_time("%H:%M:%S");
  const MoveRequest request{move.from_index, move.to_index, mover, os.laptop().world_seconds(), clock};
  // A refused move returns before anything is written, so the inventory keeps its pieces.
  if (!judge_move(state, after, request)) return 0;
  write_board(os, inventory, before, after);
  // One item is the whole pile, since pieces are defined with a pile size of 1.
  return 1;
}

// Without this override the answer would be nothing, which leaves the decision to the computer; 0
// refuses outright.
std::optional<int> ChessApp::allow_take(AppContext&, Kernova&, const InventoryTransfer&) const {
  return 0;
}

// Runs once the engine has moved the item. After a move to an empty square the source is already
// empty, and clearing it changes nothing.
void ChessApp::on_move(AppContext&, Kernova& os, const InventoryMove& move) const {
  // After a capture the engine's exchange has left the taken piece in the source slot.
  if (move.from_list == chess_board_list) inventory_of(os).inv_set_slot(chess_board_list, move.from_index, ItemPile());
}

}  // namespace terravox
