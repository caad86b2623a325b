/*
 * Keeps a printer's record in step with its slot and moves the print queue on. One slot stands for
 * three trays, so the record holds the contents of those not shown. sync_stack_values should run
 * before trigger_queue wherever a player may have changed the slot, since trigger_queue decides
 * from the record alone.
 */
#include "mods/computers/laptop/printing/printer_queue.hpp"

#include "builtin/game/items/item_registry.hpp"
#include "mods/computers/laptop/laptop.hpp"
#include "mods/computers/laptop/os/kernova.hpp"

namespace terravox {
namespace {

/// Reads the slot afresh: the devices may hold an older medium than the slot.
RemovableDisk& fresh_tray(Kernova& printer) {
  printer.bdev().forget_removable_disk();
  return printer.bdev().get_removable_disk();
}

// The output tray must be the one shown, because finish_page writes straight into the slot and
// would otherwise replace the paper or dye lying there. Dye is counted in tenths, so a count of 1
// is enough for a page.
bool can_print(const OsSystem& system) {
  return system.selected_view == PrinterTray::output && !system.out_stack_save && system.paper_count > 0 &&
         system.dye_count >= 1 && !system.print_queue.empty();
}

/// Uses a sheet and a tenth of a dye, and puts the oldest job's page into the output tray.
void finish_page(Kernova& printer) {
  RemovableDisk& tray = fresh_tray(printer);
  OsSystem& system = *printer.sysdata();
  system.print_progress = 0;
  system.paper_count -= 1;
  system.dye_count -= 1;
  // Copied, because the erase below destroys the queue's front element while the page still needs
  // its texts.
  const PrintJob job = system.print_queue.front();
  system.print_queue.erase(system.print_queue.begin());

  ItemPile page = printer.laptop().game.items.make_item_pile(printed_page_item);
  page.metadata().meta_put_text("title", job.title);
  page.metadata().meta_put_text("text", job.text);
  page.metadata().meta_put_text("author", job.author);
  page.metadata().meta_put_number("timestamp", job.timestamp);
  tray.replace_stack(page);
  tray.set_label(job.title);
  printer.bdev().sync();
}

}  // namespace

ItemPile tray_pile(const ItemRegistry& items, const OsSystem& system, PrinterTray tray) {
  switch (tray) {
    case PrinterTray::output:
      return system.out_stack_save ? items.make_item_pile(*system.out_stack_save) : ItemPile();
    case PrinterTray::paper:
      return items.make_item_pile(paper_item).with_count(system.paper_count);
    case PrinterTray::dye:
      // Whole items only: a count of 23 tenths shows 2 dyes.
      return items.make_item_pile(dye_item).with_count(system.dye_count / dye_tenths_per_item);
  }
  return {};
}

void sync_stack_values(Kernova& printer) {
  const ItemPile pile = fresh_tray(printer).stack();
  OsSystem* system = printer.sysdata();
  if (!system) return;
  switch (system->selected_view) {
    case PrinterTray::paper:
      system->paper_count = pile.pile_count();
      break;
    case PrinterTray::dye:
      // Keeps the tenths of the dye in use, which the slot can't show. With 23 tenths and a third
      // dye added to the two shown, this gives 3 + 30 = 33.
      system->dye_count = system->dye_count % dye_tenths_per_item + pile.pile_count() * dye_tenths_per_item;
      break;
    case PrinterTray::output:
      system->out_stack_save = pile.pile_is_empty() ? std::nullopt : std::optional<std::string>(pile.pile_to_text());
      break;
  }
}

bool trigger_queue(Kernova& printer) {
  OsSystem* system = printer.sysdata();
  if (!system) return false;
  if (!can_print(*system)) {
    // An interrupted page loses its steps and starts again from 0.
    system->print_progress = 0;
    return false;
  }
  if (system->print_progress >= steps_per_page) finish_page(printer);
  const NodeTimer timer = printer.timer();
  // This also runs on every redraw and button press; arming a running timer again would start its
  // second over and hold up the page.
  if (!timer.timer_is_armed()) timer.timer_arm(seconds_per_step);
  return true;
}

std::optional<PrinterInfo> get_printer_info(Laptop& laptop, NodePos pos) {
  const std::shared_ptr<Kernova> printer = laptop.os_get(pos);
  if (!printer) return std::nullopt;
  PrinterInfo info{
      .pos = pos.center(), .name = printer->hwdef().hardware->description, .nodename = printer->hwdef().nodename};
  const std::optional<std::string>& running = printer->sysram().current_app;
  // The group is tested first, so a computer that is no printer counts as "off" even while it runs
  // an app.
  if (laptop.game.items.item_group_rating(info.nodename, printer_group) == 0) {
    info.status = PrinterStatus::off;
  } else if (!running || *running == power_off_view) {
    info.status = PrinterStatus::disabled;
  } else {
    info.status = PrinterStatus::online;
  }
  return info;
}

// 23 gives "2.3", 20 gives "2" and 7 gives "0.7".
std::string dye_count_text(int tenths) {
  std::string text = std::to_string(tenths / dye_tenths_per_item);
  if (tenths % dye_tenths_per_item != 0) text += "." + std::to_string(tenths % dye_tenths_per_item);
  return text;
}

}  // namespace terravox
