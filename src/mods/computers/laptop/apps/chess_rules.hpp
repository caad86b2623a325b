#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace terravox {

/// The side that a piece plays for.
enum class PieceColor { white, black };

constexpr std::array<std::string_view, 2> stored_names(PieceColor) {
  return {"white", "black"};
}

/// A chess game between whoever moves first with each colour. There is no check: the game ends when a king is taken.
struct ChessState {
  /// Unset, the next rendering sets a new game up.
  std::optional<bool> init_done;
  /// Empty while nobody holds the colour.
  std::string playerWhite;
  std::string playerBlack;
  std::optional<PieceColor> lastMove;
  std::optional<PieceColor> winner;
  /// Game time of the last accepted move in whole seconds; 0 before the first.
  double lastMoveTime = 0;
  /// Whether the king may still castle towards the rook that started on that side, L on column 0, R on column 7.
  bool castlingWhiteL = true;
  bool castlingWhiteR = true;
  bool castlingBlackL = true;
  bool castlingBlackR = true;
  /// Shown after the colour's player.
  std::optional<std::string> messageWhite;
  std::optional<std::string> messageBlack;
  /// Shown to the player whose request was just handled, in place of both colour lines.
  std::optional<std::string> messageOther;

  static void saved_fields(auto field) {
    field("init_done", &ChessState::init_done);
    field("playerWhite", &ChessState::playerWhite);
    field("playerBlack", &ChessState::playerBlack);
    field("lastMove", &ChessState::lastMove);
    field("winner", &ChessState::winner);
    field("lastMoveTime", &ChessState::lastMoveTime);
    field("castlingWhiteL", &ChessState::castlingWhiteL);
    field("castlingWhiteR", &ChessState::castlingWhiteR);
    field("castlingBlackL", &ChessState::castlingBlackL);
    field("castlingBlackR", &ChessState::castlingBlackR);
    field("messageWhite", &ChessState::messageWhite);
    field("messageBlack", &ChessState::messageBlack);
    field("messageOther", &ChessState::messageOther);
  }

  void clear_messages() {
    messageWhite.reset();
    messageBlack.reset();
    messageOther.reset();
  }
};

inline constexpr int board_squares = 64;
inline constexpr int board_width = 8;

/// The item name in each square, row 0 (black's back rank) first; empty where no piece stands. A square is a slot
/// index counted from 0.
using ChessBoard = std::array<std::string, board_squares>;

/// The starting position.
ChessBoard starting_board();

/// A new game: nobody holds a colour, and every castling is allowed. Messages stay.
void set_up_game(ChessState& state);

/// Who moves, and when: the game time and the local time of day that the opponent is told.
struct MoveRequest {
  int from;
  int to;
  std::string_view mover;
  std::int64_t game_time;
  std::string_view clock_text;
};

/// Whether the move is allowed; when it is, the board holds the castling rook's move and the promoted pawn, and the
/// record the mover's colour, the turn, the messages and the winner. A refused move may still claim the colour.
bool judge_move(ChessState& state, ChessBoard& board, const MoveRequest& request);

/// The game time left until `limit`, as "4 min. 5 sec." or "59 sec.".
std::string timeout_format(double limit, std::int64_t game_time);

}  // namespace terravox
