/*
 * Follows a text from the print dialog on one computer into the queue of a printer standing
 * nearby. The fixture opens the dialog on a running laptop, and the tests then scan, choose a row
 * and press print, reading the outcome from the form's text and from the printer's stored queue.
 * The printer's state is changed between steps, so the dialog has to show on, off and dug-up
 * printers correctly.
 */
#include "mods/computers/laptop/printing/print_dialog.hpp"

#include "mods/computers/laptop/printing/printer_queue.hpp"
#include "platform/forms/parsed_form.hpp"
#include "support/text/color.hpp"
#include "tests/mods/computers/laptop/computer_test.hpp"

namespace terravox {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

class PrintDialogTest : public ComputerTest {
 protected:
  PrintDialogTest() {
    // A fixed clock makes the timestamp of a queued job predictable; the job checked below carries
    // this 1000.
    laptop.wall_seconds = [] { return 1000; };
    punch_to(lid, "computer_fixture:lid_open_on");
    print_file_dialog(*os(lid), {.text = "Body"});
    ann.right_click(lid);
  }

  std::vector<std::vector<std::string>> printer_rows() {
    return parse_form(world.meta(lid, node_form)).tables.at(0).rows;
  }
  std::vector<PrintJob> queue(NodePos printer) { return os(printer)->sysdata()->print_queue; }

  const NodePos lid = ann.place("computer_fixture:lid_closed", {1, 0, 0});
};

TEST_F(PrintDialogTest, ASearchFindsNoPrinterAndOffersNoPrintButton) {
  EXPECT_EQ(title(lid), "Print file");
  EXPECT_EQ(parse_form(world.meta(lid, node_form)).find_field("label")->value, "<unnamed>");
  // Ann goes there to place the printer and then returns, leaving it eleven nodes from the laptop,
  // where the scan does not reach it.
  ann.go({12, 0, 0});
  ann.place("computer_fixture:printer_off", {12, 0, 0});
  ann.go({0, 0, 0});
  press(lid, "scan");
  EXPECT_THAT(printer_rows(), ElementsAre(ElementsAre("No printer found :(")));
  EXPECT_THAT(buttons(lid), Not(Contains("print")));
  // The laptop is running, yet asked about as a printer it counts as off; a position without a
  // computer gives no info at all.
  EXPECT_EQ(get_printer_info(laptop, lid)->status, PrinterStatus::off);
  EXPECT_EQ(get_printer_info(laptop, {0, 5, 0}), std::nullopt);
}

TEST_F(PrintDialogTest, APageGoesOnlyToAPrinterThatIsOnAndTheDialogReturnsToTheApp) {
  const NodePos printer = ann.place("computer_fixture:printer_off", {2, 0, 0});
  press(lid, "scan");
  EXPECT_THAT(printer_rows(), ElementsAre(ElementsAre("Test Printer", "(2,0,0)", "disabled")));
  ann.submit({{"printers", "CHG:1:1"}});
  const std::string disabled = color_text(os(lid)->theme().field("status_disabled_textcolor"), "disabled");
  EXPECT_THAT(parse_form(world.meta(lid, node_form)).labels, Contains(HasSubstr("Test Printer (2,0,0) " + disabled)));
  EXPECT_THAT(buttons(lid), Not(Contains("print")));
  // The form shows no print button now, but a client can still send the field. It must queue
  // nothing and leave the dialog open.
  ann.press("print");
  EXPECT_THAT(queue(printer), IsEmpty());
  EXPECT_EQ(current_app(lid), print_dialog_view);

  punch_to(printer, "computer_fixture:printer_on");
  // Opening the form again picks up the printer's new state, so the print button appears without
  // another scan.
  ann.right_click(lid);
  ann.submit({{"label", "Report"}});
  EXPECT_THAT(buttons(lid), Contains("print"));
  ann.press("print");
  EXPECT_EQ(current_app(lid), "launcher");
  ASSERT_THAT(queue(printer), SizeIs(1));
  EXPECT_EQ(queue(printer).front(), (PrintJob{.title = "Report", .text = "Body", .author = "ann", .timestamp = 1000}));
  EXPECT_THAT(parse_form(world.meta(printer, node_form)).tables.at(0).rows.at(0), Contains("Report"));

  ann.dig(printer);
  ASSERT_EQ(world.name_at(printer), "air");
  // The chosen printer is remembered from the earlier dialog. With its block gone no name can be
  // read, so the label starts with the bare position, and "removed" takes the theme's general text
  // colour.
  print_file_dialog(*os(lid), {});
  EXPECT_THAT(parse_form(world.meta(lid, node_form)).labels, Contains(HasSubstr(" (2,0,0) \x1B{#000000}removed")));
  EXPECT_EQ(os(lid)->theme().field("textcolor"), "#000000");
}

}  // namespace
}  // namespace terravox
