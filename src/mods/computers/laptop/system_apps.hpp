#pragma once

namespace terravox {

class Apps;

/// The desktop, the settings and the system's own views.
void register_system_apps(Apps& apps);

}  // namespace terravox
