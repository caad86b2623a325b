/*
 * Draws the desktop and the frame around other apps, and opens the app whose button was pressed.
 * desktop_entries is worked out afresh both for drawing and for reading a submission, so a press
 * counts only if the app is listed at that moment. The buttons carry the app's registered name as
 * their field name, which is how a press leads back to the app.
 */
#include "mods/computers/laptop/system_apps/launcher_app.hpp"

#include <algorithm>

#include "mods/computers/laptop/app_events.hpp"
#include "mods/computers/laptop/laptop.hpp"
#include "mods/computers/laptop/os/kernova.hpp"

namespace terravox {
namespace {

constexpr double screen_width = 15;
constexpr double screen_height = 10;
constexpr int entries_per_column = 4;
constexpr double entry_spacing = 2;
constexpr FormRect power_button{14.2, -0.31, 1.09, 0.8};
constexpr FormRect frame_back_button{-0.29, -0.31, 1.09, 0.61};
constexpr FormRect frame_exit_button{14.2, -0.31, 1.09, 0.61};
// Starts at 0.8, where the back button ends: -0.29 + 1.09.
constexpr Vec2 title_beside_back{0.8, -0.29};
constexpr Vec2 title_alone{-0.1, -0.29};

// Fills columns from top to bottom, using whole-number division. Index 5 falls in column 5 / 4 = 1
// and row 5 % 4 = 1, so its icon stands at 3, 3. The app must have an app_name, which
// desktop_entries makes sure of.
void draw_entry(FormMarkup& form, const Theme& theme, const AppDefinition& app, int index) {
  const double x = entry_spacing * (index / entries_per_column) + 1;
  const double y = entry_spacing * (index % entries_per_column) + 1;
  const std::string_view icon = app.info.app_icon.empty() ? "logo.png" : std::string_view(app.info.app_icon);
  const std::string& tooltip = app.info.app_info ? *app.info.app_info : app.name;
  theme.get_image_button(form, {x, y, 1, 1}, "desktop_icon", app.name, icon, "", tooltip);
  // Submits the same name as the icon, so either opens the app. Starting 0.75 to the left and 2.5
  // wide, the label is centred under the icon of width 1.
  theme.get_button(form, {x - 0.75, y + 1.08, 2.5, 0.5}, "desktop_icon_label", app.name, *app.info.app_name);
}

}  // namespace

// The pointers refer to definitions that the app registry owns, so they are for use at once and
// not for keeping.
std::vector<const AppDefinition*> desktop_entries(Kernova& os) {
  const std::string launcher = os.launcher_name();
  std::vector<const AppDefinition*> entries;
  for (const auto& [name, app] : os.laptop().apps.all()) {
    // Leaves out apps without a caption, views, the launcher itself and apps that this computer
    // can't run.
    if (app->info.app_name && !app->view && name != launcher && os.is_app_compatible(name)) {
      entries.push_back(app.get());
    }
  }
  return entries;
}

std::optional<FormMarkup> LauncherApp::formspec(AppContext&, Kernova& os) const {
  const Theme& theme = os.theme();
  FormMarkup form;
  form.form_size(screen_width, screen_height);
  const std::string_view background = theme.field("desktop_background");
  if (!background.empty()) form.form_background({screen_width, screen_height, 0, 0}, background, true);

  const std::vector<const AppDefinition*> entries = desktop_entries(os);
  for (std::size_t index = 0; index < entries.size(); ++index) {
    draw_entry(form, theme, *entries[index], static_cast<int>(index));
  }
  theme.get_button(form, theme.clock_area(), "major", "os_clock", os.laptop().local_time("%c"));
  theme.get_button(form, power_button, "exit", close_window_code, theme.field("exit_character"), "Power Off");
  return form;
}

FormMarkup LauncherApp::window_frame(const AppContext& app, Kernova& os) const {
  const Theme& theme = os.theme();
  FormMarkup form;
  form.form_size(screen_width, screen_height);
  const std::string_view background = theme.field("app_background");
  if (!background.empty()) form.form_background({0, 0, screen_width, screen_height}, background, true);

  // With an empty stack there is no screen to return to, so the back button is left out and the
  // title moves to the left edge.
  const bool has_stack = !os.sysram().stack.empty();
  if (has_stack) theme.get_button(form, frame_back_button, "back", back_button, "<", "Return to previous screen");
  if (app.title) theme.get_label(form, has_stack ? title_beside_back : title_alone, *app.title, "titlebar");
  theme.get_button(form, frame_exit_button, "exit", exit_button, theme.field("exit_character"), "Exit app");
  return form;
}

void LauncherApp::receive_fields(AppContext&, Kernova& os, PlayerHandle, const FormFields& fields) const {
  const std::vector<const AppDefinition*> entries = desktop_entries(os);
  for (const auto& field : fields.values) {
    const std::string& name = field.first;
    const bool listed = std::ranges::any_of(entries, [&](const AppDefinition* app) { return app->name == name; });
    // The first field that names a listed app wins and ends the loop; other fields, such as the
    // clock's, are passed over.
    if (listed) return os.set_app(name);
  }
}

}  // namespace terravox
