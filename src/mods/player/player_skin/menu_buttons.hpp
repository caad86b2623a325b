#pragma once

#include <string_view>

#include "platform/forms/form_fields.hpp"
#include "platform/forms/form_markup.hpp"

namespace terravox::appearance_menu {

/// The small picture that stands for the appearance menu.
std::string_view portrait_texture(bool is_dark);

/// A picture without a border, which is shaded while it is pressed.
void add_icon_button(FormMarkup& form, FormRect rect, std::string_view name, std::string_view texture);

/// A transparent button to lie over the picture of a choice. It shades the one that is chosen.
void add_choice_button(FormMarkup& form, FormRect rect, std::string_view name, bool is_chosen);

/// One of the five bodies in the row at the bottom of a menu. Columns count from 0.
void add_row_choice(FormMarkup& form, int column, std::string_view picture, std::string_view name, bool is_chosen);

/// "prev" and "next", at the two ends of that row.
void add_page_buttons(FormMarkup& form);

/// Follows those buttons, from the last page round to the first and back. False when neither was pressed.
/// Pages count from 0.
bool turn_page(const FormFields& fields, int& page, int page_count);

}  // namespace terravox::appearance_menu
