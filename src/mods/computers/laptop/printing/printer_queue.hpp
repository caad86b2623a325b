#pragma once

#include <optional>

#include "mods/computers/laptop/os/os_records.hpp"
#include "mods/computers/laptop/printing/print_records.hpp"
#include "platform/items/piles/item_pile.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

class ItemRegistry;
class Kernova;
class Laptop;

/// A page takes this many steps of one second each.
inline constexpr int steps_per_page = 5;
inline constexpr double seconds_per_step = 1;
inline constexpr int dye_tenths_per_item = 10;
/// The printed page. Only its item metadata matters here: the heading, the text, the author and the moment.
inline constexpr std::string_view printed_page_item = "laptop:printed_paper";
inline constexpr std::string_view paper_item = "default:paper";
inline constexpr std::string_view dye_item = "dye:black";
/// The item group that makes a computer a printer.
inline constexpr std::string_view printer_group = "laptop_printer";

/// The pile that the one slot shows for the tray: the dye items without the tenths of the one in use, which stay in
/// the printer.
ItemPile tray_pile(const ItemRegistry& items, const OsSystem& system, PrinterTray tray);
/// Reads the printer's one slot back into the count of the tray it shows.
void sync_stack_values(Kernova& printer);
/// Prints while there is a job, paper, dye and an empty output tray, finishing a page after its last step. True
/// while printing goes on; the node timer then runs.
bool trigger_queue(Kernova& printer);

/// The printer at the position as found now; nothing where no computer stands.
std::optional<PrinterInfo> get_printer_info(Laptop& laptop, NodePos pos);

/// "2.3" or "2".
std::string dye_count_text(int tenths);

}  // namespace terravox
