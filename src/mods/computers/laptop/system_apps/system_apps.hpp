#pragma once

namespace terravox {

class Apps;

/// The desktop, the settings, the printer firmware and the system's own views and dialogs.
void register_system_apps(Apps& apps);

}  // namespace terravox
