/*
 * Runs a printer through simulated time and checks its queue, its supplies and the single
 * inventory slot that stands for three trays. Jobs and supplies are written straight into the
 * system data, and showing the screen then starts the printing. A page needs five seconds, one
 * sheet, a tenth of a dye and an empty output tray in view. The tests advance the clock with
 * run_for() and compare stored state, screen labels and slot.
 */
#include "mods/computers/laptop/printing/printer_queue.hpp"
#include "platform/forms/parsed_form.hpp"
#include "support/text/color.hpp"
#include "tests/mods/computers/laptop/computer_test.hpp"

namespace terravox {
namespace {

using namespace std::chrono_literals;
using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using ::testing::StartsWith;

class PrinterTest : public ComputerTest {
 protected:
  PrinterTest() { punch_to(printer, "computer_fixture:printer_on"); }

  // Returns a copy, so each call is a snapshot; call it again after time has passed or a button
  // was pressed.
  OsSystem state() { return *os(printer)->sysdata(); }
  /// Sets the printer up as its firmware keeps it, and shows its screen, which starts printing.
  void set_up(int jobs, int paper, int dye_tenths) {
    // The shared pointer keeps the computer alive while the reference to its system data is in
    // use.
    const std::shared_ptr<Kernova> computer = os(printer);
    OsSystem& system = *computer->sysdata();
    for (int job = 1; job <= jobs; ++job) {
      system.print_queue.push_back({.title = "Page " + std::to_string(job), .text = "text", .author = "bob"});
    }
    system.paper_count = paper;
    system.dye_count = dye_tenths;
    computer->set_app();
  }
  std::vector<std::string> labels() {
    std::vector<std::string> plain;
    for (const std::string& label : parse_form(world.meta(printer, node_form)).labels) {
      plain.push_back(strip_color_codes(label));
    }
    return plain;
  }
  std::string tray() { return world.slot(printer, medium_list); }

  const NodePos printer = ann.place("computer_fixture:printer_off", {2, 0, 0});
};

TEST_F(PrinterTest, APagePrintsInFiveSecondsAndTheNextWaitsUntilItIsTaken) {
  // Three jobs but only two sheets: the third job must be left waiting. Ten tenths of dye make one
  // whole dye.
  set_up(3, 2, 10);
  EXPECT_EQ(state().selected_view, PrinterTray::output);
  world.run_for(4s);
  EXPECT_EQ(tray(), "");
  EXPECT_EQ(state().print_progress, 4);
  world.run_for(1s);
  EXPECT_THAT(tray(), StartsWith("laptop:printed_paper"));
  const ItemPile page = world.map().node_metadata_at(printer).meta_node_inventory().inv_slot(medium_list, 0);
  EXPECT_EQ(page.metadata().meta_read_text("title"), "Page 1");
  EXPECT_EQ(page.metadata().meta_read_text("author"), "bob");
  EXPECT_EQ(page.metadata().meta_read_text("description"), "Page 1");
  EXPECT_THAT(state().print_queue, SizeIs(2));

  // The finished page still lies in the output tray, so twice the printing time passes without the
  // next job starting.
  world.run_for(10s);
  EXPECT_THAT(state().print_queue, SizeIs(2));
  ann.right_click(printer);
  ann.take(printer, medium_list);
  world.run_for(5s);
  EXPECT_THAT(tray(), StartsWith("laptop:printed_paper"));
  EXPECT_EQ(state().print_queue.front().title, "Page 3");

  ann.take(printer, medium_list);
  world.run_for(10s);
  EXPECT_EQ(tray(), "");
  EXPECT_THAT(state().print_queue, SizeIs(1));
  EXPECT_THAT(labels(), Contains("Paper: 0"));
  // Two pages took two of the ten tenths, leaving 8, shown as 0.8.
  EXPECT_THAT(labels(), Contains("Dye: 0.8"));
  EXPECT_EQ(state().print_progress, 0);
}

TEST_F(PrinterTest, TenPagesUseUpOneDyeExactly) {
  // Dye is what runs out here: eleven jobs and twenty sheets, but ten tenths cover just ten pages.
  // The count is kept in whole tenths, so it reaches exactly 0 with no rounding remainder that
  // could allow or block a page.
  set_up(11, 20, 10);
  ann.right_click(printer);
  for (int page = 0; page < 10; ++page) {
    world.run_for(5s);
    ASSERT_THAT(tray(), StartsWith("laptop:printed_paper")) << page;
    ann.take(printer, medium_list);
  }
  world.run_for(10s);
  EXPECT_EQ(tray(), "");
  EXPECT_THAT(state().print_queue, SizeIs(1));
  EXPECT_THAT(labels(), Contains("Dye: 0"));
  EXPECT_EQ(ann.count("laptop:printed_paper"), 10);
}

TEST_F(PrinterTest, TheOneSlotShowsEachTrayAndTakesOnlyItsItem) {
  // 13 tenths are one whole dye and three tenths of an opened one; the dye tray can show only the
  // whole one.
  set_up(1, 0, 13);
  ann.right_click(printer);
  // The output tray is in view at first, and it accepts nothing, not even paper.
  EXPECT_FALSE(ann.put("default:paper", printer, medium_list));
  ann.press("view_paper");
  EXPECT_FALSE(ann.put("dye:black", printer, medium_list));
  ann.put("default:paper 20", printer, medium_list);
  EXPECT_THAT(labels(), Contains("Paper: 20"));
  // Paper and dye are both there now, but while the slot shows the paper tray a page has nowhere
  // to go, so no progress is made.
  world.run_for(10s);
  EXPECT_THAT(state().print_queue, SizeIs(1));
  EXPECT_EQ(state().print_progress, 0);

  ann.press("view_dye");
  EXPECT_EQ(tray(), "dye:black");
  EXPECT_FALSE(ann.put("default:paper", printer, medium_list));
  ann.put("dye:black 2", printer, medium_list);
  // Two dyes add 20 tenths to the 13, giving 33, while the slot holds three whole dyes.
  EXPECT_THAT(labels(), Contains("Dye: 3.3"));
  EXPECT_THAT(labels(), Contains("Paper: 20"));

  ann.press("view_paper");
  EXPECT_EQ(tray(), "default:paper 20");
  ann.press("view_out");
  EXPECT_EQ(tray(), "");
  world.run_for(5s);
  EXPECT_THAT(tray(), StartsWith("laptop:printed_paper"));
  ann.press("view_dye");
  // The page used one tenth: 32 are left, still three whole dyes in the slot and 3.2 on the label.
  EXPECT_EQ(tray(), "dye:black 3");
  ann.press("view_out");
  EXPECT_THAT(tray(), StartsWith("laptop:printed_paper"));
  EXPECT_THAT(labels(), Contains("Dye: 3.2"));
}

TEST_F(PrinterTest, DeleteDropsTheOldestJobAndResetEmptiesTheQueue) {
  set_up(3, 5, 10);
  ann.right_click(printer);
  // Three seconds of progress belong to the first job. Deleting it must reset them, or "Page 2"
  // would come out early; it takes its own full five seconds.
  world.run_for(3s);
  ann.press("delete");
  EXPECT_EQ(state().print_queue.front().title, "Page 2");
  EXPECT_EQ(state().print_progress, 0);
  world.run_for(5s);
  EXPECT_EQ(world.map()
                .node_metadata_at(printer)
                .meta_node_inventory()
                .inv_slot(medium_list, 0)
                .metadata()
                .meta_read_text("title"),
            "Page 2");

  ann.press("reset");
  EXPECT_THAT(state().print_queue, IsEmpty());
  EXPECT_THAT(parse_form(world.meta(printer, node_form)).tables.at(0).rows, IsEmpty());
}

TEST_F(PrinterTest, QueueAndTraysLastThroughARestartAndAColdStart) {
  set_up(2, 3, 15);
  world.restart();
  // The restart ends the old session, so Ann joins anew and is reached through the new reference
  // from here on.
  TestPlayer& again = world.join("ann");
  EXPECT_THAT(state().print_queue, SizeIs(2));
  EXPECT_EQ(state().paper_count, 3);
  EXPECT_EQ(state().dye_count, 15);

  // Off and on again: a cold start must read the queue and the trays back instead of beginning
  // with empty ones.
  again.punch(printer);
  again.punch(printer);
  EXPECT_EQ(world.name_at(printer), "computer_fixture:printer_on");
  EXPECT_THAT(state().print_queue, SizeIs(2));
  EXPECT_EQ(state().dye_count, 15);
}

TEST_F(PrinterTest, AppsOnAPrinterGetABareScreenWithoutAWindowFrame) {
  os(printer)->set_app("launcher_settings");
  EXPECT_THAT(world.meta(printer, node_form), StartsWith("form_size[10,7]"));
  EXPECT_THAT(buttons(printer), Not(Contains("os_exit")));
}

}  // namespace
}  // namespace terravox
