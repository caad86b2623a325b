/*
 * Holds the built-in themes as constant tables and turns them into definitions that own their
 * strings. One table gives the fallback fields, and the other gives each named theme with its
 * lowest system version. Both go through the same conversion: the first becomes the default
 * definition, and the rows of the second are handed one by one to the theme registry. Lookups fall
 * through from a named theme to the fallback at the time of use, so nothing is merged here.
 */
#include "mods/computers/laptop/theme/theme_table.hpp"

#include <initializer_list>
#include <utility>

#include "mods/computers/laptop/theme/themes.hpp"

namespace terravox {
namespace {

using Fields = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// One row of the table below, made only of views. The field list does not own its pairs, but the
// array behind it lives as long as the constant it initialises, here until the program ends. An
// empty os_min_version means that the row sets no lower bound.
struct SystemTheme {
  std::string_view name;
  std::string_view os_min_version;
  Fields fields;
};

// A theme must name this picture to get rid of a fallback texture, since leaving the field out
// brings the fallback back. "Basic" does so for "back_button", which would otherwise show the blue
// one.
constexpr char blank[] = "blank.png";

// The last place a lookup reaches: a key missing here reads as empty under every theme that does
// not set it. The values are plain text, but some are parsed later and must keep their form. The
// clock area needs three separators in the order comma, semicolon, comma, "node_color" needs a
// leading integer, and "table_border" counts as true only for "yes" or "true".
const Fields default_fields = {
    {"desktop_background", blank},
    {"desktop_icon_button", blank},
    {"desktop_icon_label_button", "laptop_theme_desktop_icon_label_button_black.png"},
    {"desktop_icon_label_textcolor", "#FFFFFF"},
    {"app_background", blank},
    {"titlebar_textcolor", "#FFFFFF"},
    {"back_button", "laptop_theme_blue_back_button.png"},
    {"back_textcolor", "#FFFF00"},
    {"exit_button", "laptop_theme_blue_exit_button.png"},
    {"exit_textcolor", "#FF0000"},
    {"exit_character", "X"},
    {"major_button", "laptop_theme_blue_major_button.png"},
    {"major_textcolor", "#000000"},
    {"minor_button", "laptop_theme_minor_button.png"},
    {"minor_textcolor", "#000000"},
    {"contrast_background", "gui_formbg.png"},
    {"contrast_bgcolor", "#000000"},
    {"contrast_textcolor", "#FFFFFF"},
    {"toolbar_button", "laptop_theme_basic_button.png"},
    {"toolbar_textcolor", "#000000"},
    {"status_online_textcolor", "#00FF00"},
    {"status_disabled_textcolor", "#FF0000"},
    {"status_off_textcolor", "#888888"},
    {"table_bgcolor", "#ffffff"},
    {"table_textcolor", "#000000"},
    {"table_highlight_bgcolor", "#cde6f7"},
    {"table_highlight_textcolor", "#000000"},
    {"muted_textcolor", "#666666"},
    {"textcolor", "#000000"},
    {"taskbar_clock_position_and_size", "9,9.8;6,0.7"},
    {"node_color", "0"},
    {"table_border", "yes"},
    {"url_dark_textcolor", "#6495ED"},
    {"url_dark_button", "laptop_theme_desktop_icon_label_button_black.png"},
    {"url_bright_textcolor", "#000080"},
    {"url_bright_button", "laptop_fruit_base.png"},
};

// Whatever a row leaves out comes from the fallback table: "Fruit" sets two backgrounds, so its
// major, back and exit buttons are the blue ones. Some rows repeat a fallback value, as "Blue"
// does for its buttons, and so keep it if the fallback changes. The clock of "Snow Pines" reads as
// x 5.5, y -0.31, width 4 and height 0.7. "Freedom" is also the name that get_theme uses when
// called without one, so renaming that row would give such callers the default look.
const SystemTheme system_themes[] = {
    {"Basic",
     "5.02",
     {{"desktop_background", "laptop_theme_basic_desktop_background.png"},
      {"app_background", "laptop_theme_basic_app_background.png"},
      {"major_button", "laptop_theme_basic_button.png"},
      {"minor_button", "laptop_theme_basic_button.png"},
      {"back_button", blank},
      {"exit_button", blank},
      {"desktop_icon_button", blank},
      {"major_textcolor", "#FFFFFF"},
      {"minor_textcolor", "#FFFFFF"},
      {"table_highlight_bgcolor", "#999999"},
      {"table_highlight_textcolor", "#000000"}}},
    {"Blue",
     "7.00",
     {{"desktop_background", "laptop_theme_blue_desktop_background.png"},
      {"app_background", "laptop_theme_blue_app_background.png"},
      {"major_button", "laptop_theme_blue_major_button.png"},
      {"back_button", "laptop_theme_blue_back_button.png"},
      {"exit_button", "laptop_theme_blue_exit_button.png"},
      {"desktop_icon_button", "laptop_theme_blue_desktop_icon_button.png"},
      {"table_highlight_bgcolor", "#1c3c9e"},
      {"table_highlight_textcolor", "#cccccc"}}},
    {"Clouds",
     "5.00",
     {{"desktop_background", "laptop_theme_clouds_desktop_background.png"},
      {"app_background", "laptop_theme_clouds_app_background.png"},
      {"major_button", "laptop_theme_argyle_major_button.png"},
      {"minor_button", "laptop_theme_argyle_major_button.png"},
      {"back_button", "laptop_theme_argyle_exit_button.png"},
      {"exit_button", "laptop_theme_argyle_exit_button.png"},
      {"desktop_icon_button", blank},
      {"desktop_icon_label_button", "laptop_theme_clouds_desktop_icon_label_button.png"},
      {"back_textcolor", "#000000"},
      {"exit_textcolor", "#000000"}}},
    {"Cubic",
     "7.00",
     {{"desktop_background", "laptop_theme_cubic_desktop_background.png"},
      {"app_background", "laptop_theme_cubic_app_background.png"},
      {"major_button", "laptop_theme_cubic_major_button.png"},
      {"back_button", "laptop_theme_cubic_back_button.png"},
      {"exit_button", "laptop_theme_cubic_exit_button.png"},
      {"desktop_icon_button", "laptop_theme_cubic_desktop_icon_button.png"},
      {"table_bgcolor", "#555555"},
      {"table_textcolor", "#ffffff"},
      {"table_highlight_bgcolor", "#0c1c4f"},
      {"table_highlight_textcolor", "#ffffff"},
      {"muted_textcolor", "#cccccc"}}},
    {"Freedom",
     "",
     {{"desktop_background", "laptop_theme_freedom_desktop_background.png"},
      {"app_background", "laptop_theme_freedom_app_background.png"},
      {"major_button", "laptop_theme_freedom_major_button.png"},
      {"back_button", "laptop_theme_freedom_back_button.png"},
      {"exit_button", "laptop_theme_freedom_exit_button.png"},
      {"desktop_icon_button", "laptop_theme_freedom_desktop_icon_button.png"},
      {"back_textcolor", "#FFFF00"},
      {"table_highlight_bgcolor", "#17863f"},
      {"muted_textcolor", "#555555"}}},
    {"Fruit",
     "6.33",
     {{"desktop_background", "laptop_theme_fruit_desktop_background.png"},
      {"app_background", "laptop_theme_blue_app_background.png"}}},
    {"Magma",
     "7.00",
     {{"desktop_background", "laptop_theme_magma_desktop_background.png"},
      {"app_background", "laptop_theme_magma_app_background.png"},
      {"major_button", "laptop_theme_magma_major_button.png"},
      {"back_button", "laptop_theme_magma_back_button.png"},
      {"exit_button", "laptop_theme_magma_exit_button.png"},
      {"desktop_icon_button", "laptop_theme_magma_desktop_icon_button.png"}}},
    {"Red",
     "7.00",
     {{"desktop_background", "laptop_theme_red_desktop_background.png"},
      {"app_background", "laptop_theme_red_app_background.png"},
      {"major_button", "laptop_theme_red_major_button.png"},
      {"back_button", "laptop_theme_red_back_button.png"},
      {"exit_button", "laptop_theme_red_exit_button.png"},
      {"desktop_icon_button", "laptop_theme_red_desktop_icon_button.png"},
      {"table_highlight_bgcolor", "#FF6666"},
      {"table_highlight_textcolor", "#000000"}}},
    {"Snow Pines",
     "7.00",
     {{"desktop_background", "laptop_theme_snowpines_desktop_background.png"},
      {"app_background", "laptop_theme_snowpines_app_background.png"},
      {"major_button", "laptop_theme_snowpines_major_button.png"},
      {"minor_button", "laptop_theme_snowpines_minor_button.png"},
      {"back_button", "laptop_theme_snowpines_exit_button.png"},
      {"exit_button", "laptop_theme_snowpines_exit_button.png"},
      {"desktop_icon_button", blank},
      {"contrast_background", "laptop_theme_snowpines_major_button.png"},
      {"major_textcolor", "#FFFFFF"},
      {"minor_textcolor", "#FFFFFF"},
      {"back_textcolor", "#000000"},
      {"exit_textcolor", "#000000"},
      {"table_bgcolor", "#FFFFFF"},
      {"table_highlight_bgcolor", "#888888"},
      {"muted_textcolor", "#444444"},
      {"table_border", "true"},
      {"taskbar_clock_position_and_size", "5.5,-.31;4,0.7"}}},
};

NameMap<std::string> field_map(Fields fields) {
  NameMap<std::string> map;
  // This builds owned strings from the views, so the map does not depend on the tables. When a key
  // is listed twice the first value stays, because emplace does not overwrite.
  for (const auto& [key, value] : fields) map.emplace(key, value);
  return map;
}

}  // namespace

ThemeDef default_theme() {
  // Texture replacements and the version range keep their initial values, so the fallback replaces
  // no textures.
  return {.fields = field_map(default_fields)};
}

void register_system_themes(Themes& themes) {
  for (const SystemTheme& theme : system_themes) {
    ThemeDef definition{.fields = field_map(theme.fields)};
    // Only text that holds a version is parsed. For "Freedom" the check fails and the lowest
    // version stays as OsVersionRange sets it.
    if (!theme.os_min_version.empty()) definition.versions.lowest = os_version(theme.os_min_version);
    // Registration overwrites an equal name, so a row called "default" would replace the fallback
    // of all themes.
    themes.register_theme(std::string(theme.name), std::move(definition));
  }
}

}  // namespace terravox
