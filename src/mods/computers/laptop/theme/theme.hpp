#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "mods/computers/laptop/theme/theme_def.hpp"
#include "platform/forms/form_markup.hpp"

namespace terravox {

/// A theme in use: the fields of one theme over those of the default, and the form elements drawn in its look.
/// It refers to the registered definitions, which live as long as the game.
class Theme {
 public:
  Theme(std::string name, const ThemeDef& theme, const ThemeDef& fallback)
      : name_(std::move(name)), theme_(&theme), fallback_(&fallback) {}

  /// The theme's name, or "default" when the name asked for was not registered.
  const std::string& name() const { return name_; }

  /// The field of the theme, else that of the default; empty when neither has it.
  std::string_view field(std::string_view key) const;
  /// The texture this theme uses for the one named.
  std::string_view get_texture(std::string_view texture) const;

  /// A button in the look of the prefix. The code "close_window" makes a button that also closes the form.
  void get_button(FormMarkup& form, FormRect area, std::string_view prefix, std::string_view code,
                  std::string_view text, std::string_view tooltip = {}) const;
  /// The same, with a picture over the prefix's button texture; it never closes the form.
  void get_image_button(FormMarkup& form, FormRect area, std::string_view prefix, std::string_view code,
                        std::string_view image, std::string_view text, std::string_view tooltip = {}) const;
  /// Without a prefix, or one without a colour of its own, the label has the general text colour.
  void get_label(FormMarkup& form, Vec2 position, std::string_view label, std::string_view color_prefix = {}) const;
  void get_bgcolor_box(FormMarkup& form, FormRect area, std::string_view color_prefix) const;
  /// Without the selection bar a selected row looks like the others.
  void get_tableoptions(FormMarkup& form, bool show_select_bar = true) const;

  /// The place and size of the desktop clock.
  FormRect clock_area() const;
  int node_color() const;

 private:
  std::string_view text_color(std::string_view prefix) const;
  std::string caption(std::string_view prefix, std::string_view text) const;

  std::string name_;
  const ThemeDef* theme_;
  const ThemeDef* fallback_;
};

/// The field that names the window of the form: pressing a button of this code closes the form.
inline constexpr std::string_view close_window_code = "close_window";

}  // namespace terravox
