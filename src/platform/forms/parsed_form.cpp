/*
 * Turns form markup into a ParsedForm in one pass. parse_form cuts the markup at each unescaped
 * ']', parts the element's kind from its arguments, and hands both to a FormReader, which adds to
 * the form. Pieces stay views into the markup, escapes included, until Arguments::text copies them
 * out. Two things carry over between elements: columns wait for the next table, and tooltips wait
 * for finish, which must come last because it moves the form out.
 */
#include "platform/forms/parsed_form.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/forms/form_syntax.hpp"
#include "support/geometry/position_text.hpp"
#include "support/name_map.hpp"
#include "support/text/color.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

constexpr std::size_t not_found = std::string_view::npos;

// Skips the byte behind each escape, so in a\;b;c a search for ';' passes index 2 and gives 4.
std::size_t find_unescaped(std::string_view text, char wanted) {
  for (std::size_t index = 0; index < text.size(); ++index) {
    if (text[index] == wanted) return index;
    if (text[index] == form_escape) ++index;
  }
  return not_found;
}

/// The pieces keep their escapes.
std::vector<std::string_view> split_unescaped(std::string_view text, char separator) {
  // There is always at least one piece: empty text gives one empty piece, and a;;b gives three
  // with an empty one in the middle. Callers that take front() rely on this.
  std::vector<std::string_view> pieces;
  while (true) {
    const std::size_t end = find_unescaped(text, separator);
    pieces.push_back(text.substr(0, end));
    if (end == not_found) return pieces;
    text.remove_prefix(end + 1);
  }
}

/// An element's arguments, counted from 0. One that is missing reads as empty.
class Arguments {
 public:
  explicit Arguments(std::string_view text) : pieces_(split_unescaped(text, ';')) {}

  std::size_t size() const { return pieces_.size(); }
  // Keeps the escapes, for callers that split the argument further. Unescaping first would turn an
  // escaped comma into a separator.
  std::string_view raw(std::size_t index) const { return index < size() ? pieces_[index] : std::string_view(); }
  std::string text(std::size_t index) const { return unescape_form_text(raw(index)); }

  // Takes exactly two numbers: 1.5,2 gives {1.5, 2}, while 1 or 1,2,3 gives nothing.
  std::optional<Vec2> pair(std::size_t index) const {
    const auto parts = split_unescaped(raw(index), ',');
    if (parts.size() != 2) return std::nullopt;
    const auto x = parse_number(parts[0]);
    const auto y = parse_number(parts[1]);
    return x && y ? std::optional(Vec2{*x, *y}) : std::nullopt;
  }

 private:
  std::vector<std::string_view> pieces_;
};

std::optional<FormLocation> parse_location(std::string_view text) {
  if (text == viewer_location_text) return loc_viewer;
  if (text == this_node_location_text) return loc_this_node;
  if (text.starts_with(detached_location_prefix)) {
    return loc_detached(unescape_form_text(text.substr(detached_location_prefix.size())));
  }
  if (!text.starts_with(node_location_prefix)) return std::nullopt;

  const auto position = parse_position(text.substr(node_location_prefix.size()));
  return position ? std::optional(loc_node_at(nearest_node(*position))) : std::nullopt;
}

/// Gathers a form from its elements, in their order.
class FormReader {
 public:
  // The counts are the fewest arguments that an element needs; the fifth of a list or table is
  // read if present. An unknown kind or too few arguments leaves the form as it was.
  void read(std::string_view kind, const Arguments& arguments) {
    const std::size_t count = arguments.size();
    if (kind == "form_label" && count >= 2) return form_.labels.push_back(arguments.text(1));
    if (kind == "form_item_image" && count >= 3) return read_item_image(arguments);
    if (kind == "form_image" && count >= 3) return read_image(arguments);
    if (kind == "form_tooltip" && count >= 2) return read_tooltip(arguments);
    if (kind == "form_list" && count >= 4) return read_list(arguments);
    if (kind == "form_button" && count >= 4) return read_plain_button(arguments, false);
    if (kind == "form_exit_button" && count >= 4) return read_plain_button(arguments, true);
    if (kind == "form_image_button" && count >= 5) return read_picture_button(arguments, false);
    if (kind == "form_image_exit_button" && count >= 5) return read_picture_button(arguments, true);
    if (kind == "form_item_button" && count >= 5) return read_picture_button(arguments, false);
    if (kind == "form_checkbox" && count >= 4) return read_checkbox(arguments);
    if ((kind == "form_field" || kind == "form_text_area") && count >= 5) return read_text_input(arguments);
    if (kind == "form_table_columns") return read_table_columns(arguments);
    if (kind == "form_table" && count >= 4) return read_table(arguments);
  }

  // Tooltips are joined to buttons only here, because one may stand before or after its button in
  // the markup. Buttons that share a name share the tooltip.
  ParsedForm finish() {
    for (ParsedForm::Button& button : form_.buttons) {
      if (const std::string* tooltip = find_entry(tooltips_, button.name)) button.tooltip = *tooltip;
    }
    return std::move(form_);
  }

 private:
  void read_tooltip(const Arguments& arguments) { tooltips_.insert_or_assign(arguments.text(0), arguments.text(1)); }

  void read_item_image(const Arguments& arguments) {
    form_.item_images.push_back({.item = arguments.text(2), .place = arguments.pair(0).value_or(Vec2{})});
  }

  void read_image(const Arguments& arguments) {
    form_.images.push_back({.texture = arguments.text(2), .place = arguments.pair(0).value_or(Vec2{})});
  }

  void read_list(const Arguments& arguments) {
    // No list is this long, and the sum of two such numbers still fits an int.
    constexpr int slot_limit = 1 << 24;
    const auto location = parse_location(arguments.raw(0));
    const auto size = arguments.pair(3);
    if (!location || !size || size->x < 0 || size->y < 0) return;

    const int first_slot = parse_integer(arguments.raw(4)).value_or(0);
    // Each side is rounded down before multiplying: 8.5 by 4 gives 32 slots, not 34.
    const int slot_count = truncate_to_int(std::floor(size->x) * std::floor(size->y));
    form_.lists.push_back({.location = *location,
                           .name = arguments.text(1),
                           .first_slot = std::clamp(first_slot, 0, slot_limit),
                           .slot_count = std::min(slot_count, slot_limit)});
  }

  void read_plain_button(const Arguments& arguments, bool closes_form) {
    form_.buttons.push_back({.name = arguments.text(2), .caption = arguments.text(3), .closes_form = closes_form});
  }

  void read_picture_button(const Arguments& arguments, bool closes_form) {
    form_.buttons.push_back({.name = arguments.text(3),
                             .caption = arguments.text(4),
                             .picture = arguments.text(2),
                             .closes_form = closes_form});
  }

  void read_checkbox(const Arguments& arguments) {
    form_.checkboxes.push_back(
        {.name = arguments.text(1), .label = arguments.text(2), .checked = arguments.raw(3) == "true"});
  }

  void read_text_input(const Arguments& arguments) {
    // A size of exactly 0,0 marks a hidden field. A size that cannot be read gives no pair, which
    // does not equal it, so that field counts as visible.
    ParsedForm::TextField field{.name = arguments.text(2),
                                .label = arguments.text(3),
                                .value = arguments.text(4),
                                .is_hidden = arguments.pair(1) == Vec2{0, 0}};
    if (!field.name.empty()) return form_.fields.push_back(std::move(field));

    // A field without a name becomes up to two labels, its label first and then its value.
    if (!field.label.empty()) form_.labels.push_back(std::move(field.label));
    if (!field.value.empty()) form_.labels.push_back(std::move(field.value));
  }

  void read_table_columns(const Arguments& arguments) {
    // Clearing lets a later declaration replace an earlier one. Arguments holds at least one
    // piece, so the list never stays empty, and read_table can take a remainder by its size.
    column_shows_text_.clear();
    for (std::size_t index = 0; index < arguments.size(); ++index) {
      column_shows_text_.push_back(split_unescaped(arguments.raw(index), ',').front() != "color");
    }
  }

  /// A table uses up the columns declared before it.
  void read_table(const Arguments& arguments) {
    // Without declared columns a table has one text column, so each cell is a row of its own. With
    // color;text, the cells #f00,Stone,#0f0,Dirt give the rows {Stone} and {Dirt}.
    const std::vector<bool> shows_text = std::exchange(column_shows_text_, {true});
    ParsedForm::Table& table = form_.tables.emplace_back(
        ParsedForm::Table{.name = arguments.text(2), .selected_row = parse_integer(arguments.raw(4))});
    // Splitting empty text would give one empty cell, and so a row that the markup does not have.
    if (arguments.raw(3).empty()) return;

    const auto cells = split_unescaped(arguments.raw(3), ',');
    for (std::size_t index = 0; index < cells.size(); ++index) {
      const std::size_t column = index % shows_text.size();
      if (column == 0) table.rows.emplace_back();
      if (shows_text[column]) table.rows.back().push_back(unescape_form_text(cells[index]));
    }
  }

  ParsedForm form_;
  NameMap<std::string> tooltips_;
  std::vector<bool> column_shows_text_{true};
};

/// Leaves out any free text that stands before the element.
std::string_view element_kind(std::string_view text_before_bracket) {
  // Searches from the end, so that free text which itself holds form_ does not hide the element:
  // "form_x form_label" gives form_label. The empty kind fits nothing in read.
  const std::size_t start = text_before_bracket.rfind("form_");
  return start == not_found ? std::string_view() : text_before_bracket.substr(start);
}

// Gives the first element of that name, or null. The pointer leads into the list and lasts only
// while the list is unchanged.
template <typename Element>
const Element* find_named(const std::vector<Element>& elements, std::string_view name) {
  const auto found = std::ranges::find(elements, name, &Element::name);
  return found == elements.end() ? nullptr : &*found;
}

}  // namespace

const ParsedForm::Button* ParsedForm::find_button(std::string_view name) const {
  return find_named(buttons, name);
}

const ParsedForm::Button* ParsedForm::find_button(std::string_view name, std::string_view caption) const {
  const auto found = std::ranges::find_if(buttons, [&](const Button& button) {
    return button.name == name && strip_color_codes(button.caption) == caption;
  });
  return found == buttons.end() ? nullptr : &*found;
}

const ParsedForm::TextField* ParsedForm::find_field(std::string_view name) const {
  return find_named(fields, name);
}

ParsedForm parse_form(std::string_view markup) {
  FormReader reader;
  for (const std::string_view element : split_unescaped(markup, ']')) {
    // The last piece ends where the markup ends, as no ']' follows it. It holds trailing text or
    // an unclosed element, if anything, and is skipped.
    const bool is_closed = element.end() != markup.end();
    const std::size_t bracket = find_unescaped(element, '[');
    if (!is_closed || bracket == not_found) continue;
    reader.read(element_kind(element.substr(0, bracket)), Arguments(element.substr(bracket + 1)));
  }
  return reader.finish();
}

}  // namespace terravox
