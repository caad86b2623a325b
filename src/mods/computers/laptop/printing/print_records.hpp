#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/geometry/vec3.hpp"

namespace terravox {

/// A page waiting in a printer's queue.
struct PrintJob {
  /// The heading.
  std::string title;
  std::string text;
  /// The login name of whoever printed it.
  std::string author;
  /// Wall-clock seconds.
  double timestamp = 0;

  static void saved_fields(auto field) {
    field("title", &PrintJob::title);
    field("text", &PrintJob::text);
    field("author", &PrintJob::author);
    field("timestamp", &PrintJob::timestamp);
  }

  friend bool operator==(const PrintJob&, const PrintJob&) = default;
};

/// Which of a printer's trays its one slot shows.
enum class PrinterTray { output, paper, dye };

constexpr std::array<std::string_view, 3> stored_names(PrinterTray) {
  return {"output", "paper", "dye"};
}

/// "off": the node is no printer; "disabled": its system is not running; "removed": no computer stands there now.
enum class PrinterStatus { off, disabled, online, removed };

constexpr std::array<std::string_view, 4> stored_names(PrinterStatus) {
  return {"off", "disabled", "online", "removed"};
}

constexpr std::string_view status_name(PrinterStatus status) {
  return stored_names(status)[static_cast<std::size_t>(status)];
}

/// A printer as the print dialog found it.
struct PrinterInfo {
  Vec3 pos;
  /// The description of its hardware.
  std::string name;
  std::string nodename;
  PrinterStatus status = PrinterStatus::off;

  static void saved_fields(auto field) {
    field("pos", &PrinterInfo::pos);
    field("name", &PrinterInfo::name);
    field("nodename", &PrinterInfo::nodename);
    field("status", &PrinterInfo::status);
  }

  friend bool operator==(const PrinterInfo&, const PrinterInfo&) = default;
};

/// What an app hands the print dialog.
struct PrintParam {
  /// The heading; "<unnamed>" when the app gives none.
  std::optional<std::string> label;
  std::optional<std::string> text;
  /// By default the player who prints, and the moment of printing.
  std::optional<std::string> author;
  std::optional<double> timestamp;

  static void saved_fields(auto field) {
    field("label", &PrintParam::label);
    field("text", &PrintParam::text);
    field("author", &PrintParam::author);
    field("timestamp", &PrintParam::timestamp);
  }

  friend bool operator==(const PrintParam&, const PrintParam&) = default;
};

/// The print dialog's store in memory.
struct PrintDialogParam {
  std::optional<PrintParam> param;

  static void saved_fields(auto field) { field("param", &PrintDialogParam::param); }
};

/// The print dialog's store on the device the computer started from: the last search and the choice.
struct PrintDialogChoice {
  /// Nearest first.
  std::vector<PrinterInfo> printers;
  std::optional<PrinterInfo> selected_printer;

  static void saved_fields(auto field) {
    field("printers", &PrintDialogChoice::printers);
    field("selected_printer", &PrintDialogChoice::selected_printer);
  }
};

/// The print dialog keeps its memory store and its stored choice under this one name.
inline constexpr std::string_view print_dialog_view = "printer:app";
inline constexpr std::string_view printer_firmware_app = "printer_launcher";

}  // namespace terravox
