/*
 * Lets the player pick a theme in two steps: a click in the table only stores the choice and
 * changes the preview, and Apply sets it for the computer. Between submissions the choice and the
 * listed names stay in the app's memory storage, which formspec and receive_fields share.
 */
#include "mods/computers/laptop/system_apps/settings_app.hpp"

#include <algorithm>
#include <array>

#include "mods/computers/laptop/laptop.hpp"
#include "mods/computers/laptop/os/kernova.hpp"

namespace terravox {
namespace {

constexpr char theme_table[] = "sel_theme";
constexpr char apply_button[] = "theme_apply";
constexpr Vec2 table_label{0.5, 0.8};
constexpr FormRect table_area{0.5, 1.3, 6, 4};
constexpr FormRect preview_area{6.8, 1.3, 8, 4.5};
constexpr FormRect apply_area{0.5, 5.6, 3, 1};

LauncherSettings& settings_of(Kernova& os) {
  return *os.bdev().get_app_storage<LauncherSettings>(DiskType::ram, settings_app_name);
}

// The default theme is left out too, so while it is in use row_of finds no row to mark.
std::vector<std::string> compatible_themes(Kernova& os) {
  std::vector<std::string> names;
  for (std::string& name : os.laptop().themes.names()) {
    if (name != default_theme_name && os.is_theme_compatible(name)) names.push_back(std::move(name));
  }
  return names;
}

// Counts from 1, as entry_at does in the other direction: the third name gives 3.
std::optional<int> row_of(const std::vector<std::string>& names, std::string_view name) {
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) return std::nullopt;
  return static_cast<int>(found - names.begin()) + 1;
}

/// The entry at a row counted from 1, or nothing outside the list.
std::optional<std::string> entry_at(const std::vector<std::string>& names, int row) {
  if (row < 1 || row > static_cast<int>(names.size())) return std::nullopt;
  return names[static_cast<std::size_t>(row - 1)];
}

}  // namespace

std::optional<FormMarkup> SettingsApp::formspec(AppContext&, Kernova& os) const {
  LauncherSettings& settings = settings_of(os);
  // The theme picked but not applied, or else the one in use.
  const std::string current = settings.selected_theme.value_or(os.get_theme().name());
  const Theme preview = os.laptop().themes.get_theme(current);
  // Stored as shown, so that receive_fields matches a clicked row against the very list the player
  // saw.
  settings.themes_tab = compatible_themes(os);

  const Theme& theme = os.theme();
  FormMarkup form;
  theme.get_label(form, table_label, "Select theme");
  theme.get_tableoptions(form);
  constexpr std::array<std::string_view, 1> columns{"text"};
  form.form_table_columns(columns);
  form.form_table(table_area, theme_table, settings.themes_tab, row_of(settings.themes_tab, current));
  // Only this image comes from the picked theme; the rest of the form keeps the current one.
  form.form_image(preview_area, preview.field("desktop_background"));
  theme.get_button(form, apply_area, "major", apply_button, "Apply", "Apply theme");
  return form;
}

void SettingsApp::receive_fields(AppContext&, Kernova& os, PlayerHandle, const FormFields& fields) const {
  LauncherSettings& settings = settings_of(os);
  if (const std::optional<std::string_view> clicked = fields.text(theme_table)) {
    const std::optional<TableEvent> event = parse_table_event(*clicked);
    // A click that can't be read, or a row outside the list, clears the choice, and Apply then
    // does nothing.
    settings.selected_theme = event ? entry_at(settings.themes_tab, event->row) : std::nullopt;
  }
  if (fields.has(apply_button) && settings.selected_theme) {
    const std::string chosen = *settings.selected_theme;
    os.set_theme(chosen);
    // The storage is fetched again, and the name was copied above, so nothing here relies on the
    // earlier reference lasting through set_theme.
    settings_of(os).selected_theme.reset();
  }
}

}  // namespace terravox
