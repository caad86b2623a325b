#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mods/computers/laptop/printing/print_records.hpp"
#include "support/name_map.hpp"

namespace terravox {

/// The device that a computer started its operating system from.
enum class BootDisk { hdd, removable };

constexpr std::array<std::string_view, 2> stored_names(BootDisk) {
  return {"hdd", "removable"};
}

/// An app's node timer while another app has the screen.
struct SuspendedTimer {
  double timeout = 0;
  double elapsed = 0;

  static void saved_fields(auto field) {
    field("timeout", &SuspendedTimer::timeout);
    field("elapsed", &SuspendedTimer::elapsed);
  }

  friend bool operator==(const SuspendedTimer&, const SuspendedTimer&) = default;
};

/// What the operating system keeps in memory: it lasts until the computer is started cold.
struct OsRuntime {
  /// The last app is the top.
  std::vector<std::string> stack;
  NameMap<SuspendedTimer> app_timer;
  /// Unset on a computer that was never started.
  std::optional<std::string> current_app;
  /// The player whose event is being handled; unset during a timer event.
  std::optional<std::string> current_player;
  std::optional<std::string> last_player;
  /// Chosen at the first use after the memory was emptied.
  std::optional<BootDisk> booted_from;

  static void saved_fields(auto field) {
    field("stack", &OsRuntime::stack);
    field("app_timer", &OsRuntime::app_timer);
    field("current_app", &OsRuntime::current_app);
    field("current_player", &OsRuntime::current_player);
    field("last_player", &OsRuntime::last_player);
    field("booted_from", &OsRuntime::booted_from);
  }
};

/// What the operating system keeps on the device it started from; the print fields serve a printer's firmware.
struct OsSystem {
  /// The chosen theme.
  std::optional<std::string> theme;

  /// Oldest first.
  std::vector<PrintJob> print_queue;
  PrinterTray selected_view = PrinterTray::output;
  int paper_count = 0;
  /// Black dye in tenths of an item: the items in the printer and what is left of the one in use, exact to the page.
  int dye_count = 0;
  /// Steps done on the current page.
  int print_progress = 0;
  /// The output tray's pile as text while another tray is shown or a printed page waits in it.
  std::optional<std::string> out_stack_save;

  static void saved_fields(auto field) {
    field("theme", &OsSystem::theme);
    field("print_queue", &OsSystem::print_queue);
    field("selected_view", &OsSystem::selected_view);
    field("paper_count", &OsSystem::paper_count);
    field("dye_count", &OsSystem::dye_count);
    field("print_progress", &OsSystem::print_progress);
    field("out_stack_save", &OsSystem::out_stack_save);
  }
};

/// The store of the operating system, in memory and on its boot device.
inline constexpr std::string_view os_store = "os";

}  // namespace terravox
