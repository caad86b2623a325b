#pragma once

#include <optional>

#include "mods/computers/laptop/app.hpp"

namespace terravox {

/// The screen of the app: its own form, inside the launcher's window frame unless it draws the whole screen.
/// Nothing when the app keeps the form that the computer shows.
std::optional<FormMarkup> app_screen(AppContext& app, Kernova& os);

/// Returns to the app below on the stack, and hands it the fields as a submission of the sender when given.
void back_app(Kernova& os, const FormFields* fields, PlayerHandle sender);
/// Returns to the launcher, with an empty stack.
void exit_app(Kernova& os);

}  // namespace terravox
