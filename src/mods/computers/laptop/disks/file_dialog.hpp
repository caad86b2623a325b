#pragma once

#include "mods/computers/laptop/app.hpp"
#include "mods/computers/laptop/disks/file_dialog_records.hpp"

namespace terravox {

/// Lets the player choose, open or name a file among the entries of one store on the computer's devices, and hands
/// the choice back to the app that opened it as the fields "selected_disk" and "selected_file" behind its prefix.
class FileDialogView : public App {
 public:
  std::optional<FormMarkup> formspec(AppContext& app, Kernova& os) const override;
  void receive_fields(AppContext& app, Kernova& os, PlayerHandle sender, const FormFields& fields) const override;
};

/// Opens the file dialog over the app on the screen, which gets the choice when the player makes one.
void select_file_dialog(Kernova& os, FileSelectParam param);

}  // namespace terravox
