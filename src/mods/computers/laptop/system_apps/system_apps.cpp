/*
 * Enters the built-in apps and views in the registry, each with a name, its details and one shared
 * object that serves every computer. The names are constants from the apps' own headers, so code
 * that opens or compares them uses the same text. Since one object serves all, the apps here keep
 * what belongs to a single computer in its Kernova and not in themselves.
 */
#include "mods/computers/laptop/system_apps/system_apps.hpp"

#include <memory>

#include "mods/computers/laptop/apps.hpp"
#include "mods/computers/laptop/apps/calculator_app.hpp"
#include "mods/computers/laptop/apps/chess_app.hpp"
#include "mods/computers/laptop/apps/sweeper_app.hpp"
#include "mods/computers/laptop/apps/tilefall_app.hpp"
#include "mods/computers/laptop/disks/file_dialog.hpp"
#include "mods/computers/laptop/os/kernova.hpp"
#include "mods/computers/laptop/printing/print_dialog.hpp"
#include "mods/computers/laptop/printing/printer_firmware.hpp"
#include "mods/computers/laptop/system_apps/launcher_app.hpp"
#include "mods/computers/laptop/system_apps/power_off_view.hpp"
#include "mods/computers/laptop/system_apps/settings_app.hpp"

namespace terravox {
namespace {

// Sets only the lowest version; the rest of the range keeps its defaults.
const OsVersionRange from_first_release{.lowest = os_version("5.00")};

}  // namespace

void register_system_apps(Apps& apps) {
  // Has a caption like an ordinary app, so desktop_entries has to leave the launcher out by its
  // name.
  apps.register_app(std::string(launcher_app_name),
                    {.app_name = "Main launcher",
                     .app_info = "Desktop Enviroment",
                     .fullscreen = true,
                     .versions = from_first_release},
                    std::make_shared<LauncherApp>());
  apps.register_app(std::string(settings_app_name),
                    {.app_name = "Settings",
                     .app_icon = "laptop_setting_wrench.png",
                     .app_info = "Desktop settings.",
                     .versions = from_first_release},
                    std::make_shared<SettingsApp>());
  // Gives no versions, so the defaults of the details apply, as for the other entries without
  // them.
  apps.register_app(
      std::string(calculator_app_name),
      {.app_name = "Calculator", .app_icon = "laptop_calculator.png", .app_info = "Perform Mathematical Calculations"},
      std::make_shared<CalculatorApp>());
  // Starts at 5.51 and not at 5.00, so a computer can run the launcher and the settings and still
  // lack this app.
  apps.register_app(std::string(chess_app_name),
                    {.app_name = "Chessora",
                     .app_icon = "laptop_chessora_chessboard_icon.png",
                     .app_info = "A Chess game",
                     .versions = {.lowest = os_version("5.51")}},
                    std::make_shared<ChessApp>());
  // The caption is only what players see; the constant is the name by which the app is found and
  // opened.
  apps.register_app(std::string(sweeper_app_name),
                    {.app_name = "RED Idozezi", .app_icon = "laptop_tnt.png", .app_info = "Avoid hitting TNT"},
                    std::make_shared<SweeperApp>());
  apps.register_app(std::string(tilefall_app_name),
                    {.app_name = "Tilefall", .app_icon = "laptop_tilefall_icon.png", .app_info = "Falling Tile Game"},
                    std::make_shared<TilefallApp>());
  // get_printer_info compares the running app with this name to report a printer as "disabled".
  apps.register_view(std::string(power_off_view), {.fullscreen = true}, std::make_shared<PowerOffView>());
  apps.register_view(std::string(file_dialog_view), {}, std::make_shared<FileDialogView>());
  apps.register_view(std::string(print_dialog_view), {.app_info = "Print file"}, std::make_shared<PrintDialogView>());
  // Carries a caption although it is a view, so a caption alone doesn't put an entry on the
  // desktop; desktop_entries tests for views as well.
  apps.register_view(std::string(printer_firmware_app), {.app_name = "Printer firmware", .fullscreen = true},
                     std::make_shared<PrinterFirmware>());
}

}  // namespace terravox
