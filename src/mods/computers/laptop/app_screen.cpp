/*
 * Joins an app's form to the launcher's frame, and leaves an app through `set_app`.
 */
#include "mods/computers/laptop/app_screen.hpp"

#include "mods/computers/laptop/app_events.hpp"
#include "mods/computers/laptop/laptop.hpp"

namespace terravox {

std::optional<FormMarkup> app_screen(AppContext& app, Kernova& os) {
  // The form is built before the frame, because `formspec` may change the title in `app` that the
  // frame then receives.
  std::optional<FormMarkup> own = app.definition.handlers->formspec(app, os);
  if (app.definition.info.fullscreen || !own) return own;

  FormMarkup screen;
  // An unregistered launcher leaves the frame empty.
  if (const AppDefinition* launcher = os.laptop().apps.find(os.launcher_name())) {
    screen = launcher->handlers->window_frame(app, os);
  }
  screen.append(*own);
  return screen;
}

void back_app(Kernova& os, const FormFields* fields, PlayerHandle sender) {
  os.set_app(pop_app);
  if (fields) receive_fields(os, sender, *fields);
}

void exit_app(Kernova& os) {
  os.set_app();
}

}  // namespace terravox
