#pragma once

#include "mods/computers/laptop/app.hpp"

namespace terravox {

/// The launcher of a printer: it shows the print queue and three trays, for paper, black dye and printed pages, that
/// share the computer's one slot, and prints a page every five seconds into the output tray. Apps running on a
/// printer get a bare screen without a window frame.
class PrinterFirmware : public App {
 public:
  std::optional<FormMarkup> formspec(AppContext& app, Kernova& os) const override;
  FormMarkup window_frame(const AppContext& app, Kernova& os) const override;
  void receive_fields(AppContext& app, Kernova& os, PlayerHandle sender, const FormFields& fields) const override;
  bool on_timer(AppContext& app, Kernova& os, double elapsed) const override;
  std::optional<int> allow_put(AppContext& app, Kernova& os, const InventoryTransfer& put) const override;
  std::optional<int> allow_take(AppContext& app, Kernova& os, const InventoryTransfer& take) const override;
};

}  // namespace terravox
