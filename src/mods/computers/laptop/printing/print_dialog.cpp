/*
 * Lets a player choose a printer nearby and send it a page. The page is kept in this computer's
 * memory, the scanned printers and the selection on its system device. print_file_dialog stores a
 * page and opens the view, formspec draws both records, and receive_fields updates them and, on
 * print, adds a job to the queue on the printer's own system device. What is remembered of a
 * printer is a copy, so its state is asked for again before printing.
 */
#include "mods/computers/laptop/printing/print_dialog.hpp"

#include <algorithm>
#include <array>

#include "builtin/game/items/item_registry.hpp"
#include "mods/computers/laptop/app_screen.hpp"
#include "mods/computers/laptop/laptop.hpp"
#include "mods/computers/laptop/os/kernova.hpp"
#include "mods/computers/laptop/printing/printer_queue.hpp"
#include "platform/items/node_matcher.hpp"
#include "platform/map/map.hpp"
#include "support/geometry/node_area.hpp"
#include "support/geometry/position_text.hpp"
#include "support/geometry/vec3.hpp"
#include "support/text/color.hpp"

namespace terravox {
namespace {

constexpr char printer_table[] = "printers";
constexpr char heading_field[] = "label";
constexpr char unnamed[] = "<unnamed>";

// Creates an empty page when none is stored, so callers can write to the result. The reference
// points into the memory device and must not outlive it.
PrintParam& param_of(Kernova& os) {
  std::optional<PrintParam>& param =
      os.bdev().get_app_storage<PrintDialogParam>(DiskType::ram, print_dialog_view)->param;
  if (!param) param.emplace();
  return *param;
}

/// Null on a computer without the device it started from.
PrintDialogChoice* choice_of(Kernova& os) {
  return os.bdev().get_app_storage<PrintDialogChoice>(DiskType::system, print_dialog_view);
}

std::string_view status_color(const Theme& theme, PrinterStatus status) {
  // A theme may colour a status by a field of its own, named from "status_", the status and
  // "_textcolor"; without one the general text colour is used.
  const std::string_view own = theme.field("status_" + std::string(status_name(status)) + "_textcolor");
  return own.empty() ? theme.field("textcolor") : own;
}

/// The printer as found now, or the one remembered, marked as removed.
PrinterInfo refreshed(Laptop& laptop, const PrinterInfo& remembered) {
  if (std::optional<PrinterInfo> fresh = get_printer_info(laptop, nearest_node(remembered.pos))) return *fresh;
  PrinterInfo removed = remembered;
  removed.status = PrinterStatus::removed;
  return removed;
}

void draw_selected(FormMarkup& form, const Theme& theme, const PrinterInfo& printer) {
  form.form_item_image({0.5, 1.5, 1, 1}, printer.nodename);
  const std::string status = color_text(status_color(theme, printer.status), status_name(printer.status));
  theme.get_label(form, {1.5, 1.7}, printer.name + " " + format_position(printer.pos) + " " + status);
}

void draw_printers(FormMarkup& form, const Theme& theme, const PrintDialogChoice& choice) {
  theme.get_tableoptions(form);
  constexpr std::array<std::string_view, 4> columns{"text", "text", "color", "text"};
  form.form_table_columns(columns);
  std::vector<std::string> cells;
  std::optional<int> selected_row;
  // The four cells added for a printer must match the four columns in number and order, or the
  // rows shift.
  for (const PrinterInfo& printer : choice.printers) {
    cells.push_back(printer.name);
    cells.push_back(format_position(printer.pos));
    cells.emplace_back(status_color(theme, printer.status));
    cells.emplace_back(status_name(printer.status));
    if (choice.selected_printer && choice.selected_printer->pos == printer.pos) {
      // Rows count from 1: after the second printer there are 8 cells, and 8 / 4 = 2. Comparing
      // positions finds the selection again after a new scan has replaced the list.
      selected_row = static_cast<int>(cells.size() / columns.size());
    }
  }
  if (cells.empty()) cells.emplace_back("No printer found :(");
  form.form_table({0.5, 2.5, 6.5, 4.2}, printer_table, cells, selected_row);
}

void draw_page(FormMarkup& form, Kernova& os, const PrintParam& param) {
  const Theme& theme = os.theme();
  theme.get_bgcolor_box(form, {7.15, 0.4, 7.6, 1}, "contrast");
  theme.get_label(form, {7.3, 0.6}, "Heading:", "contrast");
  form.form_field({9.7, 0.7, 5, 1}, heading_field, "", param.label.value_or(unnamed));
  theme.get_label(form, {9.7, 1.7}, " by " + os.sysram().current_player.value_or(""));
  theme.get_tableoptions(form, false);
  constexpr std::array<std::string_view, 1> columns{"text"};
  form.form_table_columns(columns);
  // An empty table serves as the background of the text area drawn over it.
  form.form_table({7.15, 2.5, 7.6, 6.0}, "preview_bg", {});
  const std::string text = color_text(theme.field("table_textcolor"), param.text.value_or(""));
  form.form_text_area({7.5, 2.5, 7.5, 7}, "", "", text);
}

/// Nearest first; of two as near, the one found first.
std::vector<PrinterInfo> scan_printers(Kernova& os) {
  Game& game = os.laptop().game;
  const NodeMatcher printers(game.items.table(), {"group:" + std::string(printer_group)});
  std::vector<PrinterInfo> found;
  for (const NodePos pos : game.map.list_nodes_in_box(NodeArea::around(os.pos(), printer_range), printers)) {
    // A matching node that yields no printer details is left out of the list.
    if (std::optional<PrinterInfo> info = get_printer_info(os.laptop(), pos)) found.push_back(std::move(*info));
  }
  const Vec3 here = os.pos().center();
  std::ranges::stable_sort(found, {}, [here](const PrinterInfo& info) { return vector::distance(info.pos, here); });
  return found;
}

/// Queues the page on the printer, which shows its queue at once and so starts printing.
void queue_page(Laptop& laptop, NodePos pos, const PrintParam& param, PlayerHandle sender) {
  const std::shared_ptr<Kernova> printer = laptop.os_get(pos);
  if (!printer) return;
  // Runs before the job is added and before set_app, which draws the printer and writes its
  // devices to the node. The system record is fetched after it and may be missing, in which case
  // no job is queued.
  sync_stack_values(*printer);
  OsSystem* system = printer->sysdata();
  if (!system) return;
  // Details the page lacks are filled in here: the sender becomes the author and the current
  // second the time.
  system->print_queue.push_back({
      .title = param.label.value_or(unnamed),
      .text = param.text.value_or(""),
      .author = param.author.value_or(sender ? sender.player_login_name() : ""),
      .timestamp = param.timestamp.value_or(static_cast<double>(laptop.wall_seconds())),
  });
  printer->set_app();
}

}  // namespace

std::optional<FormMarkup> PrintDialogView::formspec(AppContext&, Kernova& os) const {
  PrintParam& param = param_of(os);
  // Stands in when there is no system device, so that the view still draws, with an empty list and
  // no selection.
  PrintDialogChoice no_choice;
  PrintDialogChoice* stored = choice_of(os);
  PrintDialogChoice& choice = stored ? *stored : no_choice;

  const Theme& theme = os.theme();
  FormMarkup form;
  theme.get_label(form, {0.5, 1}, "Selected Printer:");
  if (choice.selected_printer) {
    // The fresh state is stored back, so the label and the Print button below agree. The table
    // still shows the states found by the last scan.
    choice.selected_printer = refreshed(os.laptop(), *choice.selected_printer);
    draw_selected(form, theme, *choice.selected_printer);
  }
  draw_printers(form, theme, choice);
  theme.get_button(form, {2.7, 9, 2, 0.7}, "minor", "scan", "Search", "Scan for printers");
  // A printer that was removed or is not online stays selected, but offers no button.
  if (choice.selected_printer && choice.selected_printer->status == PrinterStatus::online) {
    theme.get_button(form, {10, 9, 2, 0.7}, "major", "print", "Print", "Print file");
  }
  // Set after the selection is drawn but before the page, so that the heading field and the stored
  // page start with the same text.
  if (!param.label) param.label = unnamed;
  draw_page(form, os, param);
  return form;
}

void PrintDialogView::receive_fields(AppContext&, Kernova& os, PlayerHandle sender, const FormFields& fields) const {
  if (const std::optional<std::string_view> heading = fields.text(heading_field)) {
    // Taken over first, so an edited heading is kept whichever button sent the form and is already
    // in the page when it is printed.
    param_of(os).label = std::string(*heading);
  }
  PrintDialogChoice* choice = choice_of(os);
  if (!choice) return;
  // The scan comes before the row is read, so that the row is checked against the length of the
  // list it will index.
  if (fields.has("scan")) choice->printers = scan_printers(os);
  if (const std::optional<std::size_t> row = clicked_row(fields, printer_table, choice->printers.size())) {
    choice->selected_printer = choice->printers[*row];
  }
  if (!fields.has("print") || !choice->selected_printer) return;
  // The button is only there for a printer that is on; it is asked afresh, as it may have changed since.
  const NodePos pos = nearest_node(choice->selected_printer->pos);
  const std::optional<PrinterInfo> printer = get_printer_info(os.laptop(), pos);
  if (!printer || printer->status != PrinterStatus::online) return;
  // The job takes its texts from this computer's page before back_app leaves the dialog.
  queue_page(os.laptop(), pos, param_of(os), sender);
  back_app(os, nullptr, sender);
}

void print_file_dialog(Kernova& os, PrintParam param) {
  // The page must be stored before set_app, which draws the dialog at once. It replaces the former
  // page whole, including a heading typed for it.
  os.bdev().get_app_storage<PrintDialogParam>(DiskType::ram, print_dialog_view)->param = std::move(param);
  os.set_app(print_dialog_view);
}

}  // namespace terravox
