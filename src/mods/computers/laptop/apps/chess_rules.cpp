/*
 * Judges chess moves over a record and a board that the caller owns. judge_move checks the squares
 * and whether the game is over, lets may_play settle colour and turn, then hands a Geometry to
 * may_move, which picks the rule for the kind of piece. The rules write to the shared board and
 * state only for promotion, the castling rook and lost castling rights; the moving piece itself
 * stays on its square. The castling flags rely on the rook numbers and corners that starting_board
 * lays out.
 */
#include "mods/computers/laptop/apps/chess_rules.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "mods/computers/laptop/apps/chess_pieces.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

struct Square {
  int x;
  int y;
};

Square square_at(int index) {
  return {index % board_width, index / board_width};
}

// The inverse of square_at: column 3 of row 6 is 3 + 8 * 6 = 51, and 51 gives back 51 % 8 = 3 and
// 51 / 8 = 6.
int index_at(int x, int y) {
  return x + board_width * y;
}

/// Every square strictly between the two, along their row, column or diagonal, is empty.
bool path_is_clear(const ChessBoard& board, Square from, Square to) {
  // Each step is -1, 0 or 1, so from (0, 0) to (3, 3) the walk looks at (1, 1) and (2, 2). Callers
  // test the direction first: without a shared line the walk would miss the target and leave the
  // board.
  const int step_x = (to.x > from.x) - (to.x < from.x);
  const int step_y = (to.y > from.y) - (to.y < from.y);
  for (Square at{from.x + step_x, from.y + step_y}; at.x != to.x || at.y != to.y; at = {at.x + step_x, at.y + step_y}) {
    if (!board[static_cast<std::size_t>(index_at(at.x, at.y))].empty()) return false;
  }
  return true;
}

bool squares_are_empty(const ChessBoard& board, int first, int last) {
  for (int index = first; index <= last; ++index) {
    if (!board[static_cast<std::size_t>(index)].empty()) return false;
  }
  return true;
}

std::string& at(ChessBoard& board, int index) {
  return board[static_cast<std::size_t>(index)];
}

// One move under judgement. State and board are references, so a rule's changes reach the caller,
// while the pieces were read beforehand and stay the same when a rule renames an item.
struct Geometry {
  ChessState& state;
  ChessBoard& board;
  int from;
  int to;
  Piece moving;
  std::optional<Piece> target;

  Square source() const { return square_at(from); }
  Square destination() const { return square_at(to); }
  int dx() const { return std::abs(source().x - destination().x); }
  int dy() const { return std::abs(source().y - destination().y); }
};

bool pawn_may_move(Geometry& move) {
  const bool is_white = move.moving.color == PieceColor::white;
  const int forward = is_white ? -1 : 1;
  const int start_row = is_white ? 6 : 1;
  const Square from = move.source();
  const Square to = move.destination();

  bool one_row = false;
  if (to.y == from.y + forward && to.x == from.x) {
    one_row = !move.target;
  } else if (to.y == from.y + forward && move.dx() == 1) {
    one_row = move.target.has_value();
  } else if (to.y == from.y + 2 * forward && to.x == from.x) {
    const bool from_start = is_white ? from.y >= start_row : from.y <= start_row;
    // The square passed over must be empty too, as 43 for a white pawn going from 51 to 35. Two
    // rows from the start never reach the last row, so promotion is skipped.
    return from_start && !move.target && at(move.board, index_at(from.x, from.y + forward)).empty();
  }
  if (!one_row) return false;

  const int last_row = is_white ? 0 : board_width - 1;
  // The queen goes on the square being left, because the piece is not carried to its destination
  // here. The kind in `move` is still "pawn", and so is the one the opponent reads.
  if (to.y == last_row) at(move.board, move.from) = piece_name("queen", move.moving.color);
  return true;
}

bool rook_may_move(Geometry& move) {
  const Square from = move.source();
  const Square to = move.destination();
  if (from.x != to.x && from.y != to.y) return false;
  if (!path_is_clear(move.board, from, to)) return false;

  const bool is_white = move.moving.color == PieceColor::white;
  const std::string& name = at(move.board, move.from);
  // Rook 1 starts on column 0 and rook 2 on column 7, so the last character tells which side loses
  // its castling. This follows the path test, so a refused move costs no right.
  if (name.ends_with('1')) (is_white ? move.state.castlingWhiteL : move.state.castlingBlackL) = false;
  if (name.ends_with('2')) (is_white ? move.state.castlingWhiteR : move.state.castlingBlackR) = false;
  return true;
}

bool knight_may_move(const Geometry& move) {
  // Sorting the distances covers all eight jumps with one test: from (1, 7) to (2, 5) they are 1
  // and 2. A knight jumps, so no path is looked at.
  const int shorter = std::min(move.dx(), move.dy());
  const int longer = std::max(move.dx(), move.dy());
  return shorter == 1 && longer == 2;
}

bool bishop_may_move(const Geometry& move) {
  return move.dx() == move.dy() && path_is_clear(move.board, move.source(), move.destination());
}

bool queen_may_move(const Geometry& move) {
  const bool straight = move.dx() == 0 || move.dy() == 0;
  return (straight || move.dx() == move.dy()) && path_is_clear(move.board, move.source(), move.destination());
}

/// Castling towards one side: the king's row, the rook's corner and where the rook lands.
struct Castling {
  int corner;
  int rook_lands;
  bool allowed;
};

// With none, the king's plain one-step rule still decides; refused rejects the move outright.
enum class CastlingResult { none, done, refused };

CastlingResult castle(Geometry& move) {
  const bool is_white = move.moving.color == PieceColor::white;
  const int row = is_white ? board_width - 1 : 0;
  const Square from = move.source();
  const Square to = move.destination();
  if (from.y != row || to.y != row || (to.x != 1 && to.x != 6)) return CastlingResult::none;

  const bool queen_side = to.x == 1;
  const Castling side{
      .corner = index_at(queen_side ? 0 : board_width - 1, row),
      .rook_lands = index_at(queen_side ? 2 : 5, row),
      .allowed = is_white ? (queen_side ? move.state.castlingWhiteL : move.state.castlingWhiteR)
                          : (queen_side ? move.state.castlingBlackL : move.state.castlingBlackR),
  };
  const std::string rook = piece_name("rook", move.moving.color, queen_side ? 1 : 2);
  // The flag falls when the king or that rook moves, but not when the rook is taken on its corner,
  // so the corner's item is compared as well.
  if (!side.allowed || at(move.board, side.corner) != rook) return CastlingResult::none;

  // The squares between king and rook, both excluded: 57 to 59 or 61 to 62 for white, whose king
  // starts on 60.
  const bool clear = queen_side ? squares_are_empty(move.board, side.corner + 1, move.from - 1)
                                : squares_are_empty(move.board, move.from + 1, side.corner - 1);
  if (!clear) return CastlingResult::refused;
  at(move.board, side.corner).clear();
  at(move.board, side.rook_lands) = rook;
  return CastlingResult::done;
}

bool king_may_move(Geometry& move) {
  const CastlingResult castling = castle(move);
  if (castling == CastlingResult::refused) return false;
  if (castling == CastlingResult::none && (move.dx() > 1 || move.dy() > 1)) return false;
  const bool is_white = move.moving.color == PieceColor::white;
  (is_white ? move.state.castlingWhiteL : move.state.castlingBlackL) = false;
  (is_white ? move.state.castlingWhiteR : move.state.castlingBlackR) = false;
  return true;
}

// Each rule writes to the board or the flags only when it is about to accept, so a false answer
// leaves both untouched.
bool may_move(Geometry& move) {
  const std::string_view kind = move.moving.kind;
  if (kind == "pawn") return pawn_may_move(move);
  if (kind == "rook") return rook_may_move(move);
  if (kind == "knight") return knight_may_move(move);
  if (kind == "bishop") return bishop_may_move(move);
  if (kind == "queen") return queen_may_move(move);
  if (kind == "king") return king_may_move(move);
  return false;
}

/// The colour tests, which claim the colour for the mover when they pass.
bool may_play(ChessState& state, const Piece& moving, const std::optional<Piece>& target, std::string_view mover) {
  const bool is_white = moving.color == PieceColor::white;
  std::string& holder = is_white ? state.playerWhite : state.playerBlack;
  if (!holder.empty() && holder != mover) {
    state.messageOther = is_white ? "Someone else plays white pieces!" : "Someone else plays black pieces!";
    return false;
  }
  if (state.lastMove == moving.color) {
    (is_white ? state.messageWhite : state.messageBlack) = "It's not your turn, wait for your opponent to play.";
    return false;
  }
  if (target && target->color == moving.color) return false;
  holder = std::string(mover);
  return true;
}

bool is_square(int index) {
  return index >= 0 && index < board_squares;
}

}  // namespace

ChessBoard starting_board() {
  ChessBoard board;
  constexpr std::string_view back_rank[] = {"rook", "knight", "bishop", "queen", "king", "bishop", "knight", "rook"};
  for (int column = 0; column < board_width; ++column) {
    const std::string_view kind = back_rank[column];
    // Columns 0 to 2 get number 1 and columns 5 to 7 number 2, which ties rook 1 to the L flags
    // and rook 2 to the R flags.
    const int number = kind == "queen" || kind == "king" ? 0 : (column < 4 ? 1 : 2);
    at(board, column) = piece_name(kind, PieceColor::black, number);
    at(board, board_width + column) = piece_name("pawn", PieceColor::black, column + 1);
    at(board, 6 * board_width + column) = piece_name("pawn", PieceColor::white, column + 1);
    at(board, 7 * board_width + column) = piece_name(kind, PieceColor::white, number);
  }
  return board;
}

void set_up_game(ChessState& state) {
  state.init_done = true;
  state.playerWhite.clear();
  state.playerBlack.clear();
  state.lastMove.reset();
  state.winner.reset();
  state.lastMoveTime = 0;
  state.castlingWhiteL = state.castlingWhiteR = state.castlingBlackL = state.castlingBlackR = true;
}

bool judge_move(ChessState& state, ChessBoard& board, const MoveRequest& request) {
  if (!is_square(request.from) || !is_square(request.to) || request.from == request.to) return false;
  if (state.winner) {
    state.messageOther = "This game is over.";
    return false;
  }
  const std::optional<Piece> moving = piece_of(at(board, request.from));
  const std::optional<Piece> target = piece_of(at(board, request.to));
  // An item that is no chess piece blocks its square: it can neither move nor be taken.
  if (!moving || (!target && !at(board, request.to).empty())) return false;
  if (!may_play(state, *moving, target, request.mover)) return false;

  Geometry move{state, board, request.from, request.to, *moving, target};
  if (!may_move(move)) return false;

  state.lastMove = moving->color;
  state.lastMoveTime = static_cast<double>(request.game_time);
  const std::string turn =
      fmt::format("[{}] {} moved a {}, it's now your turn.", request.clock_text, request.mover, moving->kind);
  (moving->color == PieceColor::black ? state.messageWhite : state.messageBlack) = turn;
  // Taking the king replaces the turn message on both sides, and the winner set here stops later
  // moves until a new game.
  if (target && target->kind == "king") {
    state.messageWhite = state.messageBlack = fmt::format("{} won the game.", request.mover);
    state.winner = moving->color;
  }
  return true;
}

std::string timeout_format(double limit, std::int64_t game_time) {
  // With a limit of 300 at game time 55, 245 is left: 4 minutes after rounding down, and 245 - 240
  // = 5 seconds.
  const double left = limit - static_cast<double>(game_time);
  const double minutes = std::floor(left / 60);
  const std::string seconds = number_to_text(left - minutes * 60);
  if (minutes == 0) return fmt::format("{} sec.", seconds);
  return fmt::format("{} min. {} sec.", number_to_text(minutes), seconds);
}

}  // namespace terravox
