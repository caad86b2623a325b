#pragma once

#include <string_view>

#include "builtin/game.hpp"
#include "platform/forms/form_markup.hpp"

namespace terravox {

/// The item whose picture forms draw behind a slot.
inline constexpr std::string_view slot_cell_item = "default:cell";

void define_slot_cell(Game& game);

/// The picture behind each slot of a grid, column by column. The rectangle's size is in slots.
FormMarkup slot_cells(FormRect grid);

/// A list with the picture behind each of its slots.
FormMarkup list_on_cells(const FormLocation& location, std::string_view list, FormRect grid, int first_slot = 0);

/// The one slot that a result appears in, on a slightly larger picture whose corner is given apart.
FormMarkup result_slot_on_cell(const FormLocation& location, std::string_view list, Vec2 slot, Vec2 picture);

}  // namespace terravox
