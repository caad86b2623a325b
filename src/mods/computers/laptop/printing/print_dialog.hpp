#pragma once

#include "mods/computers/laptop/app.hpp"
#include "mods/computers/laptop/printing/print_records.hpp"

namespace terravox {

/// Finds the printers near the computer, lets the player pick one and edit the heading, and queues the page there.
class PrintDialogView : public App {
 public:
  std::optional<FormMarkup> formspec(AppContext& app, Kernova& os) const override;
  void receive_fields(AppContext& app, Kernova& os, PlayerHandle sender, const FormFields& fields) const override;
};

/// Opens the print dialog over the app on the screen, which is back once the page is queued.
void print_file_dialog(Kernova& os, PrintParam param);

/// How far the dialog looks for printers along each axis.
inline constexpr int printer_range = 10;

}  // namespace terravox
