#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "support/geometry/node_pos.hpp"

namespace terravox {

/// Makes text safe inside an element's arguments. `FormMarkup` does this to every text that it is given.
std::string escape_form_text(std::string_view text);
std::string unescape_form_text(std::string_view text);

/// A place and a size in form units.
struct FormRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

/// An inventory named by its relation to the form: the viewer's own, or that of the node that shows it.
enum class RelativeLocation { viewer, this_node };

/// Whose list a form shows: the viewer's, that of the form's own node, a node's, or a detached inventory's.
using FormLocation = std::variant<RelativeLocation, NodePos, std::string>;

inline constexpr RelativeLocation loc_viewer = RelativeLocation::viewer;
inline constexpr RelativeLocation loc_this_node = RelativeLocation::this_node;

inline FormLocation loc_node_at(NodePos pos) {
  return pos;
}

inline FormLocation loc_detached(std::string name) {
  return name;
}

/// The look of a picture button. Its last three fields are written only when one of them is set.
struct ImageButton {
  std::string_view texture;
  std::string_view name;
  std::string_view caption;
  std::optional<bool> no_clip;
  std::optional<bool> draw_border;
  std::string_view pressed_texture;
};

/// A form as text, a run of `kind[argument;argument]` elements, and the typed way to build one.
class FormMarkup {
 public:
  FormMarkup() = default;
  /// Markup that was built before and kept as text.
  static FormMarkup from_text(std::string markup);

  const std::string& text() const { return text_; }

  FormMarkup& append(const FormMarkup& other);

  FormMarkup& form_size(double width, double height, bool fixed = false);
  FormMarkup& form_no_prepend();
  FormMarkup& form_container(Vec2 offset);
  FormMarkup& form_container_end();

  FormMarkup& form_bg_color(std::string_view color, bool full_screen = false);
  FormMarkup& form_background(FormRect rect, std::string_view texture, bool clip_to_form = false);
  FormMarkup& form_box(FormRect rect, std::string_view color);
  FormMarkup& form_image(FormRect rect, std::string_view texture);
  FormMarkup& form_item_image(FormRect rect, std::string_view item);
  FormMarkup& form_label(Vec2 position, std::string_view text);
  FormMarkup& form_tooltip(std::string_view field, std::string_view text, std::string_view background = {},
                           std::string_view text_color = {});

  /// The rectangle's size is in slots, and `first_slot` counts from 0.
  FormMarkup& form_list(const FormLocation& location, std::string_view list, FormRect rect, int first_slot = 0);
  FormMarkup& form_list_ring(const FormLocation& location, std::string_view list);
  /// Slot, hovered slot, slot border, tooltip background and tooltip text.
  FormMarkup& form_list_colors(std::span<const std::string_view> colors);

  FormMarkup& form_button(FormRect rect, std::string_view name, std::string_view caption);
  FormMarkup& form_exit_button(FormRect rect, std::string_view name, std::string_view caption);
  FormMarkup& form_image_button(FormRect rect, const ImageButton& button);
  FormMarkup& form_image_exit_button(FormRect rect, const ImageButton& button);
  FormMarkup& form_item_button(FormRect rect, std::string_view item, std::string_view name,
                               std::string_view caption = {});
  FormMarkup& form_checkbox(Vec2 position, std::string_view name, std::string_view label, bool checked);

  /// A field of size zero is hidden, and still submitted.
  FormMarkup& form_field(FormRect rect, std::string_view name, std::string_view label, std::string_view value);
  FormMarkup& form_field_enter_keeps_open(std::string_view name);
  /// Without a name it only shows text.
  FormMarkup& form_text_area(FormRect rect, std::string_view name, std::string_view label, std::string_view value);

  /// Each column is a kind and its options, such as "text,align=center"; each option is "name=value".
  FormMarkup& form_table_columns(std::span<const std::string_view> columns);
  FormMarkup& form_table_options(std::span<const std::string_view> options);
  /// The selected row counts from 1.
  FormMarkup& form_table(FormRect rect, std::string_view name, std::span<const std::string> cells,
                         std::optional<int> selected_row = {});

  /// Text outside any element, which clients pass over.
  FormMarkup& trailing_text(std::string_view text);

  friend bool operator==(const FormMarkup&, const FormMarkup&) = default;

 private:
  std::string text_;
};

}  // namespace terravox
