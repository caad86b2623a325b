/*
 * Draws a printer's screen and turns button presses, moves in the slot and timer ticks into
 * changes of the system record. Drawing and button presses follow one order: sync_stack_values
 * reads the slot into the record, trigger_queue acts on the fresh counts, and the device sync
 * comes last. The timer adds a step and leaves it to trigger_queue to finish the page. The chosen
 * tray in the record decides what the slot holds and what may be put there.
 */
#include "mods/computers/laptop/printing/printer_firmware.hpp"

#include <array>

#include "mods/computers/laptop/laptop.hpp"
#include "mods/computers/laptop/os/kernova.hpp"
#include "mods/computers/laptop/printing/printer_queue.hpp"
#include "support/text/local_time.hpp"

namespace terravox {
namespace {

struct TrayButton {
  PrinterTray tray;
  // The field that a press submits; receive_fields looks the tray up by it.
  std::string_view name;
  std::string_view caption;
  std::string_view tooltip;
  // Places both the button and the backdrop strip behind it, so the two stay aligned.
  double y;
};

/// In the order in which a submission is read.
constexpr std::array<TrayButton, 3> tray_buttons{{
    {PrinterTray::output, "view_out", "Output tray", "Get printed paper", 2.2},
    {PrinterTray::paper, "view_paper", "Paper tray", "Insert paper", 0.8},
    {PrinterTray::dye, "view_dye", "Dye tray", "Insert black dye", 1.5},
}};

constexpr char progress_texture[] = "laptop_theme_red_back_button.png";

// Fills the cells row by row, three for each job in the order of the columns, so two jobs give six
// cells. The top row is the front of the queue, the job that prints next and the one that Delete
// removes.
void draw_queue(FormMarkup& form, const Theme& theme, const OsSystem& system) {
  theme.get_tableoptions(form);
  constexpr std::array<std::string_view, 3> columns{"text", "text", "text"};
  form.form_table_columns(columns);
  std::vector<std::string> cells;
  for (const PrintJob& job : system.print_queue) {
    cells.push_back(job.title);
    cells.push_back(job.author);
    cells.push_back(local_time_text(static_cast<std::int64_t>(job.timestamp), "%c"));
  }
  form.form_table({0, 0.5, 5, 2.42}, "printers", cells);
}

void draw_trays(FormMarkup& form, Kernova& os, const OsSystem& system) {
  const Theme& theme = os.theme();
  const std::string_view backdrop = theme.field("contrast_background");
  for (const TrayButton& button : tray_buttons) {
    if (button.tray == system.selected_view) form.form_background({6.2, button.y, 2.5, 0.7}, backdrop);
  }
  // This panel behind the slot ends at 5.2 + 1.5 = 6.7 and the chosen tray's strip starts at 6.2,
  // so they overlap and tie the button to the slot.
  form.form_background({5.2, 0.55, 1.5, 2.45}, backdrop);
  theme.get_label(form, {5.3, 0.8}, "Paper: " + std::to_string(system.paper_count), "contrast");
  theme.get_label(form, {5.3, 1.3}, "Dye: " + dye_count_text(system.dye_count), "contrast");
  for (const TrayButton& button : tray_buttons) {
    const std::string_view style = button.tray == system.selected_view ? "major" : "minor";
    theme.get_button(form, {6.8, button.y, 1.5, 0.7}, style, button.name, button.caption, button.tooltip);
  }
  form.form_list(loc_node_at(os.pos()), medium_list, {5.4, 1.8, 1, 1});
}

}  // namespace

std::optional<FormMarkup> PrinterFirmware::formspec(AppContext&, Kernova& os) const {
  sync_stack_values(os);
  trigger_queue(os);
  os.bdev().sync();
  const OsSystem* system = os.sysdata();
  const Theme& theme = os.theme();
  FormMarkup form;
  form.form_size(9, 8);
  if (!system) return form;

  form.form_list(loc_viewer, "main", {0.3, 3.85, 8, 1});
  // Starts at index 8, after the eight slots of the row above, so no slot is shown twice.
  form.form_list(loc_viewer, "main", {0.3, 5.08, 8, 3}, 8);
  form.form_list_ring(loc_node_at(os.pos()), medium_list);
  form.form_list_ring(loc_viewer, "main");
  theme.get_label(form, {0, 0}, os.hwdef().hardware->description, "titlebar");
  draw_queue(form, theme, *system);
  draw_trays(form, os, *system);
  theme.get_button(form, {0.3, 3, 1.5, 0.7}, "minor", "reset", "Reset", "Reset printer queue");
  theme.get_button(form, {2, 3, 1.5, 0.7}, "minor", "delete", "Delete", "Delete job");
  // The bar is one unit wide for each step done. trigger_queue has already run, so a finished page
  // has put the count back to 0.
  form.form_background({3.7, 3.1, static_cast<double>(system->print_progress), 0.5}, progress_texture);
  return form;
}

FormMarkup PrinterFirmware::window_frame(const AppContext&, Kernova&) const {
  FormMarkup form;
  form.form_size(10, 7);
  return form;
}

void PrinterFirmware::receive_fields(AppContext&, Kernova& os, PlayerHandle, const FormFields& fields) const {
  // Must come before the tray changes: the slot's items are counted for the tray shown so far, and
  // replace_stack below then overwrites them. With 12 sheets in the slot, a press on the dye tray
  // first stores a paper count of 12.
  sync_stack_values(os);
  OsSystem* system = os.sysdata();
  if (!system) return;
  RemovableDisk& tray = os.bdev().get_removable_disk();
  const auto pressed =
      std::ranges::find_if(tray_buttons, [&](const TrayButton& button) { return fields.has(button.name); });
  if (pressed != tray_buttons.end()) {
    system->selected_view = pressed->tray;
    tray.replace_stack(tray_pile(os.laptop().game.items, *system, pressed->tray));
  } else if (fields.has("reset")) {
    system->print_queue.clear();
    system->print_progress = 0;
  } else if (fields.has("delete")) {
    // The front job is the one being printed, so the progress goes back to 0 and the next job gets
    // all its steps.
    if (!system->print_queue.empty()) system->print_queue.erase(system->print_queue.begin());
    system->print_progress = 0;
  }
  trigger_queue(os);
  os.bdev().sync();
}

// Each call counts as one step, whatever time has elapsed. The step is added before trigger_queue
// compares it, so the fifth one finishes the page.
bool PrinterFirmware::on_timer(AppContext&, Kernova& os, double) const {
  if (OsSystem* system = os.sysdata()) system->print_progress += 1;
  os.bdev().forget_removable_disk();
  return trigger_queue(os);
}

std::optional<int> PrinterFirmware::allow_put(AppContext&, Kernova& os, const InventoryTransfer& put) const {
  const OsSystem* system = os.sysdata();
  if (!system || put.list != medium_list) return 0;
  const bool fits = (system->selected_view == PrinterTray::paper && put.pile.is(paper_item)) ||
                    (system->selected_view == PrinterTray::dye && put.pile.is(dye_item));
  // The limit is a full pile of the item, not the number being put. While the output tray is shown
  // neither case fits, so nothing can be put in.
  return fits ? put.pile.pile_max_count() : 0;
}

std::optional<int> PrinterFirmware::allow_take(AppContext&, Kernova&, const InventoryTransfer& take) const {
  return take.pile.pile_count();
}

}  // namespace terravox
