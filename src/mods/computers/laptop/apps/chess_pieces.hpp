#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "mods/computers/laptop/apps/chess_rules.hpp"

namespace terravox {

class ItemRegistry;

/// A chess piece as its item name tells it.
struct Piece {
  PieceColor color;
  /// One of the six kinds, "pawn" to "king"; it outlives the name it was read from.
  std::string_view kind;
};

/// Nothing for a name that is no chess piece's.
std::optional<Piece> piece_of(std::string_view item_name);
/// Numbered pieces are the pawns 1 to 8 and the rooks, knights and bishops 1 and 2; 0 names a queen or a king.
std::string piece_name(std::string_view kind, PieceColor color, int number = 0);

/// The 16 items of each colour, which exist only on chess boards.
void define_chess_pieces(ItemRegistry& items);

}  // namespace terravox
