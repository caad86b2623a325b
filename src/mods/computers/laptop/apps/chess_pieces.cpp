/*
 * Defines the chess pieces as items and translates between a piece and its item name. `piece_name`
 * builds the names under which `define_chess_pieces` registers the items, and `piece_of` reads
 * kind and colour back from such a name. Both directions rest on the same prefix and the same
 * table of kinds, so a change to either affects both.
 */
#include "mods/computers/laptop/apps/chess_pieces.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "builtin/game/items/item_registry.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

constexpr std::string_view piece_prefix = "laptop:chessora_";

/// Each kind and how many of it each colour has under numbers; 0 for one piece without a number.
struct PieceKind {
  std::string_view kind;
  int count;
};

constexpr PieceKind piece_kinds[] = {
    {"pawn", 8}, {"rook", 2}, {"knight", 2}, {"bishop", 2}, {"queen", 0}, {"king", 0},
};

// Expects a lower-case ASCII first letter, as the kinds have: 'p' - 'a' + 'A' gives 'P'.
std::string capitalized(std::string_view word) {
  std::string text(word);
  if (!text.empty()) text.front() = static_cast<char>(text.front() - 'a' + 'A');
  return text;
}

void define_piece(ItemRegistry& items, std::string_view kind, PieceColor color, int number) {
  const std::string_view colour = stored_names(color)[static_cast<std::size_t>(color)];
  items.define_craft_item(piece_name(kind, color, number),
                          {.item_title = capitalized(colour) + " " + capitalized(kind),
                           .icon_texture = fmt::format("laptop_chessora_{}_{}.png", kind, colour),
                           .max_pile_size = 1,
                           .group_ratings = {{"not_in_creative_inventory", 1}}});
}

}  // namespace

// For "laptop:chessora_pawn_white_3" the text after the prefix is "pawn_white_3", the word up to
// the underscore is "pawn", and the colour is found by search. The number is ignored. An unknown
// kind or a missing colour gives nothing.
std::optional<Piece> piece_of(std::string_view item_name) {
  if (!item_name.starts_with(piece_prefix)) return std::nullopt;
  const std::string_view rest = item_name.substr(piece_prefix.size());
  const std::string_view word = rest.substr(0, rest.find('_'));
  const auto kind = std::ranges::find(piece_kinds, word, &PieceKind::kind);
  if (kind == std::end(piece_kinds)) return std::nullopt;
  if (text_contains(item_name, "white")) return Piece{PieceColor::white, kind->kind};
  if (text_contains(item_name, "black")) return Piece{PieceColor::black, kind->kind};
  return std::nullopt;
}

// Pawn, white and 3 give "laptop:chessora_pawn_white_3"; king, black and 0 give
// "laptop:chessora_king_black".
std::string piece_name(std::string_view kind, PieceColor color, int number) {
  const std::string_view colour = stored_names(color)[static_cast<std::size_t>(color)];
  if (number == 0) return fmt::format("{}{}_{}", piece_prefix, kind, colour);
  return fmt::format("{}{}_{}_{}", piece_prefix, kind, colour, number);
}

void define_chess_pieces(ItemRegistry& items) {
  for (const PieceKind& kind : piece_kinds) {
    for (const PieceColor color : {PieceColor::black, PieceColor::white}) {
      if (kind.count == 0) define_piece(items, kind.kind, color, 0);
      // Does not run for a count of 0, so a queen or king is defined once, above. Each colour gets
      // 8 + 2 + 2 + 2 numbered pieces and these two, 16 in all.
      for (int number = 1; number <= kind.count; ++number) define_piece(items, kind.kind, color, number);
    }
  }
}

}  // namespace terravox
