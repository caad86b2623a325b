/*
 * Looks up a theme's fields and draws form elements with them. A lookup asks the chosen theme
 * first and the fallback second. The drawing methods build their keys from a prefix and a fixed
 * ending, so "major" leads to "major_button" and "major_textcolor". Field values are views into
 * the definitions' own strings and copy nothing. The clock area and the node colour are kept as
 * text, parsed at each call, and replaced by a fixed value when the text cannot be read.
 */
#include "mods/computers/laptop/theme/theme.hpp"

#include <array>
#include <charconv>

#include "support/text/color.hpp"

namespace terravox {
namespace {

constexpr FormRect default_clock_area{9, 9.8, 6, 0.7};

std::string joined(std::string_view prefix, std::string_view ending) {
  std::string key(prefix);
  key += ending;
  return key;
}

/// Four numbers as "X,Y;W,H".
std::optional<FormRect> parse_area(std::string_view text) {
  // "9,9.8;6,0.7" gives 9, 9.8, 6 and 0.7: each pass reads one number and then the separator that
  // must follow it.
  std::array<double, 4> numbers{};
  const char* cursor = text.data();
  const char* const end = text.data() + text.size();
  constexpr std::array separators{',', ';', ','};
  for (std::size_t index = 0; index < numbers.size(); ++index) {
    const auto [next, error] = std::from_chars(cursor, end, numbers[index]);
    if (error != std::errc()) return std::nullopt;
    cursor = next;
    // The fourth number has no separator after it; leaving here keeps the index within the three
    // separators.
    if (index == separators.size()) break;
    if (cursor == end || *cursor != separators[index]) return std::nullopt;
    ++cursor;
  }
  // Text left over after the fourth number, even a single space, makes the whole field invalid.
  if (cursor != end) return std::nullopt;
  return FormRect{numbers[0], numbers[1], numbers[2], numbers[3]};
}

/// Themes write this flag as "yes" or as "true".
bool reads_as_true(std::string_view flag) {
  return flag == "yes" || flag == "true";
}

}  // namespace

std::string_view Theme::field(std::string_view key) const {
  // An entry that is present but empty still wins here and hides the fallback's value.
  if (const std::string* value = find_entry(theme_->fields, key)) return *value;
  if (const std::string* value = find_entry(fallback_->fields, key)) return *value;
  return {};
}

std::string_view Theme::get_texture(std::string_view texture) const {
  const std::string* replacement = find_entry(theme_->texture_replacements, texture);
  if (!replacement) replacement = find_entry(fallback_->texture_replacements, texture);
  // A replacement is not itself looked up again. Without one the caller's own view comes back,
  // valid only as long as the text passed in.
  return replacement ? std::string_view(*replacement) : texture;
}

std::string_view Theme::text_color(std::string_view prefix) const {
  // This lookup already includes the fallback, so a prefix colour of the default theme beats a
  // general "textcolor" set by the chosen theme.
  const std::string_view own = prefix.empty() ? std::string_view() : field(joined(prefix, "_textcolor"));
  return own.empty() ? field("textcolor") : own;
}

std::string Theme::caption(std::string_view prefix, std::string_view text) const {
  return color_text(text_color(prefix), text);
}

void Theme::get_button(FormMarkup& form, FormRect area, std::string_view prefix, std::string_view code,
                       std::string_view text, std::string_view tooltip) const {
  const std::string texture(field(joined(prefix, "_button")));
  const std::string shown = caption(prefix, text);
  const ImageButton button{.texture = texture, .name = code, .caption = shown};
  if (code == close_window_code) {
    form.form_image_exit_button(area, button);
  } else {
    form.form_image_button(area, button);
  }
  if (!tooltip.empty()) form.form_tooltip(code, tooltip);
}

void Theme::get_image_button(FormMarkup& form, FormRect area, std::string_view prefix, std::string_view code,
                             std::string_view image, std::string_view text, std::string_view tooltip) const {
  std::string texture(field(joined(prefix, "_button")));
  texture += '^';
  texture += get_texture(image);
  const std::string shown = caption(prefix, text);
  form.form_image_button(area, {.texture = texture, .name = code, .caption = shown});
  if (!tooltip.empty()) form.form_tooltip(code, tooltip);
}

void Theme::get_label(FormMarkup& form, Vec2 position, std::string_view label, std::string_view color_prefix) const {
  form.form_label(position, caption(color_prefix, label));
}

void Theme::get_bgcolor_box(FormMarkup& form, FormRect area, std::string_view color_prefix) const {
  form.form_box(area, field(joined(color_prefix, "_bgcolor")));
}

void Theme::get_tableoptions(FormMarkup& form, bool show_select_bar) const {
  const std::string_view background = field("table_bgcolor");
  const std::string_view text = field("table_textcolor");
  // Without the bar, the highlight takes the colours of an ordinary row, which hides the
  // selection.
  const std::string highlight(show_select_bar ? field("table_highlight_bgcolor") : background);
  const std::string highlight_text(show_select_bar ? field("table_highlight_textcolor") : text);
  const std::string options[] = {
      joined("background=", background),
      joined("color=", text),
      joined("highlight=", highlight),
      joined("highlight_text=", highlight_text),
      joined("border=", reads_as_true(field("table_border")) ? "true" : "false"),
  };
  // The views point into options, which must stay alive until the call below returns.
  const std::array<std::string_view, std::size(options)> views{options[0], options[1], options[2], options[3],
                                                               options[4]};
  form.form_table_options(views);
}

FormRect Theme::clock_area() const {
  return parse_area(field("taskbar_clock_position_and_size")).value_or(default_clock_area);
}

int Theme::node_color() const {
  const std::string_view text = field("node_color");
  int color = 0;
  // The colour stays 0 when the text does not start with an integer; "12x" gives 12.
  std::from_chars(text.data(), text.data() + text.size(), color);
  return color;
}

}  // namespace terravox
