#pragma once

#include "mods/computers/laptop/app.hpp"

namespace terravox {

/// Chess for two players on the computer's own inventory list "board": every drag of a piece is judged by the rules.
/// Anybody may watch; the first to move a colour plays it.
class ChessApp : public App {
 public:
  std::optional<FormMarkup> formspec(AppContext& app, Kernova& os) const override;
  void receive_fields(AppContext& app, Kernova& os, PlayerHandle sender, const FormFields& fields) const override;
  std::optional<int> allow_move(AppContext& app, Kernova& os, const InventoryMove& move) const override;
  std::optional<int> allow_take(AppContext& app, Kernova& os, const InventoryTransfer& take) const override;
  void on_move(AppContext& app, Kernova& os, const InventoryMove& move) const override;
};

inline constexpr std::string_view chess_app_name = "chessora";
/// The pieces are items of the list, made and taken by the game alone: none leaves the board.
inline constexpr std::string_view chess_board_list = "board";

}  // namespace terravox
