#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "builtin/game.hpp"
#include "platform/forms/form_markup.hpp"
#include "platform/items/definitions/node_type_def.hpp"
#include "platform/items/piles/item_pile.hpp"

namespace terravox {

// A shelf holds one kind of item in a grid of slots, and has a split slot beside it.

inline constexpr int shelf_columns = 9;
inline constexpr int shelf_rows = 2;
inline constexpr int shelf_slots = shelf_columns * shelf_rows;

/// What tells one kind of shelf from another.
struct ShelfKind {
  /// The node, whose picture heads its form.
  std::string_view node;
  /// The grid's list.
  std::string_view list;
  /// Only items of this group go in.
  std::string_view group;
  /// Laid over the wood of the front and the back.
  std::string_view front_picture;
  /// Drawn on each empty slot.
  std::string_view slot_outline;
};

/// The window with the shelf's picture, the title, the grid, the split slot and the pictures of the slots.
FormMarkup shelf_form(FormMarkup window, const ShelfKind& kind, std::string_view title, std::span<const ItemPile> slots,
                      std::string_view cell_picture);

/// Sizes the grid and the split slot of a new shelf.
void size_shelf_lists(Game& game, NodePos pos, const ShelfKind& kind);

/// A wooden shelf that takes only its kind of item, nothing where it is protected, and runs `update` after every change
/// of its lists. Building, digging and blasts are the caller's.
NodeTypeDef shelf_node(const ShelfKind& kind, std::string title, const std::function<void(Game&, NodePos)>& update);

}  // namespace terravox
