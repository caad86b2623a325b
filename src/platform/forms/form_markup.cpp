/*
 * Builds a form by appending one element after another to a single string. Each method opens an
 * `ElementWriter` on that string, adds its arguments in a fixed order and closes it; the writer
 * does not close itself when destroyed, so an element without `close` would lack its bracket.
 * Arguments are known by their position, so optional ones come last and are left out when they are
 * not needed. The methods return the form itself, so calls can be chained, and their order is the
 * order of the elements.
 */
#include "platform/forms/form_markup.hpp"

#include "platform/forms/element_writer.hpp"
#include "platform/forms/form_syntax.hpp"

namespace terravox {
namespace {

void write_image_button(std::string& markup, std::string_view kind, FormRect rect, const ImageButton& button) {
  ElementWriter element(markup, kind);
  element.add(rect, button.texture, button.name, button.caption);
  // The two optionals are tested for being set, not for being true, so a border set to false is
  // written too. Once one of the three is needed all are, to keep their positions: a pressed
  // texture alone gives "false;true;" before it.
  if (button.no_clip || button.draw_border || !button.pressed_texture.empty()) {
    element.add(button.no_clip.value_or(false), button.draw_border.value_or(true), button.pressed_texture);
  }
  element.close();
}

// Each text becomes an argument of its own, with its commas escaped. An empty span gives an
// element with empty brackets.
void write_text_list(std::string& markup, std::string_view kind, std::span<const std::string_view> texts) {
  ElementWriter element(markup, kind);
  for (const std::string_view text : texts) element.add(text);
  element.close();
}

}  // namespace

std::string escape_form_text(std::string_view text) {
  std::string escaped;
  append_escaped_form_text(escaped, text);
  return escaped;
}

// Drops an escape and keeps the character after it unseen, so a doubled escape gives one. An
// escape at the very end has nothing to protect and is kept as it is.
std::string unescape_form_text(std::string_view text) {
  std::string plain;
  for (std::size_t index = 0; index < text.size(); ++index) {
    if (text[index] == form_escape && index + 1 < text.size()) ++index;
    plain += text[index];
  }
  return plain;
}

// The text is taken over unescaped and unchecked, so it must already be markup.
FormMarkup FormMarkup::from_text(std::string markup) {
  FormMarkup form;
  form.text_ = std::move(markup);
  return form;
}

// The other form's text is already escaped; escaping it again would turn its elements into plain
// text.
FormMarkup& FormMarkup::append(const FormMarkup& other) {
  text_ += other.text_;
  return *this;
}

FormMarkup& FormMarkup::form_size(double width, double height, bool fixed) {
  ElementWriter element(text_, "form_size");
  element.add(Vec2{width, height});
  // The flag follows the height after a comma, not a semicolon: 8 by 9 and fixed gives
  // "form_size[8,9,true]".
  if (fixed) element.add_part(true);
  element.close();
  return *this;
}

FormMarkup& FormMarkup::form_bg_color(std::string_view color, bool full_screen) {
  ElementWriter element(text_, "form_bg_color");
  element.add(color);
  // False is never written; the argument is just left out.
  if (full_screen) element.add(true);
  element.close();
  return *this;
}

FormMarkup& FormMarkup::form_background(FormRect rect, std::string_view texture, bool clip_to_form) {
  ElementWriter element(text_, "form_background");
  element.add(rect, texture);
  if (clip_to_form) element.add(true);
  element.close();
  return *this;
}

FormMarkup& FormMarkup::form_tooltip(std::string_view field, std::string_view text, std::string_view background,
                                     std::string_view text_color) {
  ElementWriter element(text_, "form_tooltip");
  element.add(field, text);
  // Both colours are written when either is set. With a text colour alone, the empty background
  // holds its place, so that the text colour is not read as the background.
  if (!background.empty() || !text_color.empty()) element.add(background, text_color);
  element.close();
  return *this;
}

FormMarkup& FormMarkup::form_list(const FormLocation& location, std::string_view list, FormRect rect, int first_slot) {
  ElementWriter element(text_, "form_list");
  element.add(location, list, rect);
  // Slot 0 is the default start and needs no argument.
  if (first_slot != 0) element.add(first_slot);
  element.close();
  return *this;
}

FormMarkup& FormMarkup::form_list_colors(std::span<const std::string_view> colors) {
  write_text_list(text_, "form_list_colors", colors);
  return *this;
}

FormMarkup& FormMarkup::form_image_button(FormRect rect, const ImageButton& button) {
  write_image_button(text_, "form_image_button", rect, button);
  return *this;
}

FormMarkup& FormMarkup::form_image_exit_button(FormRect rect, const ImageButton& button) {
  write_image_button(text_, "form_image_exit_button", rect, button);
  return *this;
}

FormMarkup& FormMarkup::form_table_columns(std::span<const std::string_view> columns) {
  ElementWriter element(text_, "form_table_columns");
  // Commas stay as they are here, since they part a column's kind from its options:
  // "text,align=center" is one argument. Other special characters are still escaped.
  for (const std::string_view column : columns) element.add(CommaList{column});
  element.close();
  return *this;
}

FormMarkup& FormMarkup::form_table_options(std::span<const std::string_view> options) {
  write_text_list(text_, "form_table_options", options);
  return *this;
}

FormMarkup& FormMarkup::form_table(FormRect rect, std::string_view name, std::span<const std::string> cells,
                                   std::optional<int> selected_row) {
  ElementWriter element(text_, "form_table");
  // The first cell opens the third argument and the others continue it after commas. Without cells
  // an empty text is written instead, so that the selected row still comes fourth. Commas inside a
  // cell are escaped and do not split it.
  element.add(rect, name, cells.empty() ? std::string_view() : std::string_view(cells.front()));
  for (std::size_t index = 1; index < cells.size(); ++index) element.add_part(std::string_view(cells[index]));
  if (selected_row) element.add(*selected_row);
  element.close();
  return *this;
}

// Written without an element around it, but escaped, so that the text cannot open one.
FormMarkup& FormMarkup::trailing_text(std::string_view text) {
  append_escaped_form_text(text_, text);
  return *this;
}

FormMarkup& FormMarkup::form_no_prepend() {
  // `close` is still needed without arguments, to give "form_no_prepend[]".
  ElementWriter(text_, "form_no_prepend").close();
  return *this;
}

FormMarkup& FormMarkup::form_container(Vec2 offset) {
  // The writer is a temporary that lives to the end of the statement, so the whole element must be
  // written in one chain. `close` returns nothing and can only come last.
  ElementWriter(text_, "form_container").add(offset).close();
  return *this;
}

// Ends what `form_container` began; the caller must keep the two in pairs.
FormMarkup& FormMarkup::form_container_end() {
  ElementWriter(text_, "form_container_end").close();
  return *this;
}

FormMarkup& FormMarkup::form_box(FormRect rect, std::string_view color) {
  ElementWriter(text_, "form_box").add(rect, color).close();
  return *this;
}

FormMarkup& FormMarkup::form_image(FormRect rect, std::string_view texture) {
  ElementWriter(text_, "form_image").add(rect, texture).close();
  return *this;
}

FormMarkup& FormMarkup::form_item_image(FormRect rect, std::string_view item) {
  ElementWriter(text_, "form_item_image").add(rect, item).close();
  return *this;
}

FormMarkup& FormMarkup::form_label(Vec2 position, std::string_view text) {
  ElementWriter(text_, "form_label").add(position, text).close();
  return *this;
}

FormMarkup& FormMarkup::form_list_ring(const FormLocation& location, std::string_view list) {
  ElementWriter(text_, "form_list_ring").add(location, list).close();
  return *this;
}

FormMarkup& FormMarkup::form_button(FormRect rect, std::string_view name, std::string_view caption) {
  ElementWriter(text_, "form_button").add(rect, name, caption).close();
  return *this;
}

FormMarkup& FormMarkup::form_exit_button(FormRect rect, std::string_view name, std::string_view caption) {
  ElementWriter(text_, "form_exit_button").add(rect, name, caption).close();
  return *this;
}

FormMarkup& FormMarkup::form_item_button(FormRect rect, std::string_view item, std::string_view name,
                                         std::string_view caption) {
  // An empty caption is still written, as an empty last argument.
  ElementWriter(text_, "form_item_button").add(rect, item, name, caption).close();
  return *this;
}

FormMarkup& FormMarkup::form_checkbox(Vec2 position, std::string_view name, std::string_view label, bool checked) {
  // The state is always written, as "true" or "false".
  ElementWriter(text_, "form_checkbox").add(position, name, label, checked).close();
  return *this;
}

FormMarkup& FormMarkup::form_field(FormRect rect, std::string_view name, std::string_view label,
                                   std::string_view value) {
  // The value may hold brackets or semicolons, as it is escaped like the name and the label.
  ElementWriter(text_, "form_field").add(rect, name, label, value).close();
  return *this;
}

FormMarkup& FormMarkup::form_field_enter_keeps_open(std::string_view name) {
  ElementWriter(text_, "form_field_enter_keeps_open").add(name).close();
  return *this;
}

FormMarkup& FormMarkup::form_text_area(FormRect rect, std::string_view name, std::string_view label,
                                       std::string_view value) {
  // All four arguments are written even when empty, so a missing name leaves the label and the
  // value in their places.
  ElementWriter(text_, "form_text_area").add(rect, name, label, value).close();
  return *this;
}

}  // namespace terravox
