/*
 * Drives the file dialog from the side of an app that uses it. The fixture registers a small app
 * that opens the dialog with whatever record the test has put into param, and that stores the
 * fields it gets back in received. Tests write files straight to a disk's store, work the dialog
 * through the player's form, then check the form, the dialog's own record in RAM and what reached
 * the app.
 */
#include "mods/computers/laptop/disks/file_dialog.hpp"

#include "platform/forms/parsed_form.hpp"
#include "support/text/color.hpp"
#include "support/text/local_time.hpp"
#include "tests/mods/computers/laptop/computer_test.hpp"

namespace terravox {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

/// Opens the file dialog with the record its test gives, and keeps what the dialog hands back.
class NotesApp : public App {
 public:
  // Both references point into the fixture. The app sees each new param without being registered
  // again, and the fixture has to outlive its use.
  NotesApp(const FileSelectParam& param, FormFields& received) : param_(param), received_(received) {}

  std::optional<FormMarkup> formspec(AppContext&, Kernova&) const override {
    FormMarkup form;
    form.form_button({1, 1, 2, 1}, "open", "Open");
    return form;
  }
  // Any submission without "open" replaces the stored fields as a whole, so received holds the
  // latest one. Assigning in a const method works because the member is a reference.
  void receive_fields(AppContext&, Kernova& os, PlayerHandle, const FormFields& fields) const override {
    if (fields.has("open")) return select_file_dialog(os, param_);
    received_ = fields;
  }

 private:
  const FileSelectParam& param_;
  FormFields& received_;
};

class FileDialogTest : public ComputerTest {
 protected:
  // Members are built before this body runs, so param and received exist when the app takes
  // references to them. Each test starts with the notes app on screen.
  FileDialogTest() {
    laptop.apps.register_app("notes", {.app_name = "Notes", .app_info = "Notes"},
                             std::make_shared<NotesApp>(param, received));
    punch_to(lid, "computer_fixture:lid_open_on");
    press(lid, "notes");
  }

  // param must be set before the press, because the app reads it while handling "open".
  void open_dialog(FileSelectParam with) {
    param = std::move(with);
    press(lid, "open");
  }
  // Holds one Kernova throughout, so that the change and the save concern the same object.
  void write_file(DiskType disk, const std::string& name, Value value) {
    const std::shared_ptr<Kernova> computer = os(lid);
    computer->bdev().get_store_tree(disk, "notes:files")->set(name, std::move(value));
    computer->save();
  }
  std::vector<std::vector<std::string>> rows() { return parse_form(world.meta(lid, node_form)).tables.at(0).rows; }
  // The button must be on the form, as the result of find_button is dereferenced unchecked.
  std::string caption(std::string_view button) {
    return strip_color_codes(parse_form(world.meta(lid, node_form)).find_button(button)->caption);
  }
  std::vector<std::string> labels() {
    std::vector<std::string> plain;
    for (const std::string& label : parse_form(world.meta(lid, node_form)).labels)
      plain.push_back(strip_color_codes(label));
    return plain;
  }
  // Copies the dialog's record out of RAM. Call it while a dialog is open: a finished selection
  // empties the optional that is dereferenced here.
  FileSelectParam shown() {
    return *os(lid)->bdev().get_app_storage<FileSelectStore>(DiskType::ram, file_dialog_view)->param;
  }

  const NodePos lid = ann.place("computer_fixture:lid_closed", {1, 0, 0});
  FileSelectParam param;
  FormFields received;
};

TEST_F(FileDialogTest, SavingHandsTheTypedNameAndTheBootDeviceBackToTheApp) {
  write_file(DiskType::hdd, "draft", "old text");
  open_dialog({.store_name = "notes:files", .mode = FileDialogMode::save, .prefix = "doc_"});
  EXPECT_EQ(title(lid), "Save file as");
  // When saving, "select" is there from the start, since a name can be typed; "delete" needs a
  // picked file.
  EXPECT_THAT(buttons(lid), ElementsAre("os_back", "os_exit", "disksel_system", "mount", "select"));
  EXPECT_EQ(caption("select"), "Save");
  EXPECT_EQ(parse_form(world.meta(lid, node_form)).find_field("filename")->value, "");

  // A typed name and a row click arrive together, and the clicked row wins: the field shows
  // "draft", not "typed".
  ann.submit({{"filename", "typed"}, {"filesel", "CHG:1:1"}});
  EXPECT_EQ(parse_form(world.meta(lid, node_form)).find_field("filename")->value, "draft");
  EXPECT_THAT(buttons(lid), Contains("delete"));

  // Typing over the picked name wins this time. The prefix goes before both result keys, so "doc_"
  // gives "doc_selected_disk" and "doc_selected_file".
  ann.submit({{"filename", "essay"}, {"select", std::nullopt}});
  EXPECT_EQ(current_app(lid), "notes");
  EXPECT_EQ(received.values, (NameMap<std::string>{{"doc_selected_disk", "system"}, {"doc_selected_file", "essay"}}));
  EXPECT_EQ(os(lid)->bdev().get_app_storage<FileSelectStore>(DiskType::ram, file_dialog_view)->param, std::nullopt);
}

TEST_F(FileDialogTest, OpeningListsTheFilesSortedAndDeletesThePickedOne) {
  // Three kinds of content: a text, a record and a number. Only the record has an owner and a time
  // to show; the others leave those columns empty. The comma and semicolon in the name must come
  // through the form text unharmed.
  write_file(DiskType::hdd, "b,c;d", "some text");
  write_file(DiskType::hdd, "a", Value::record({{"owner", "bob"}, {"ctime", 86400}}));
  write_file(DiskType::hdd, "n", 5);
  open_dialog({.store_name = "notes:files", .mode = FileDialogMode::open});
  EXPECT_EQ(title(lid), "Open file");
  const std::string day = local_time_text(86400, "%c");
  EXPECT_THAT(rows(),
              ElementsAre(ElementsAre("a", "bob", day), ElementsAre("b,c;d", "", ""), ElementsAre("n", "", "")));
  EXPECT_THAT(buttons(lid), Not(Contains("select")));
  // Sends the button although the form does not offer it; the dialog must stay open.
  ann.press("select");
  EXPECT_EQ(current_app(lid), file_dialog_view);

  // Row 9 lies past the three files, row 0 before the first, and the last text is no table event.
  // None may select a file.
  for (const std::string_view outside : {"CHG:9:1", "CHG:0:1", "nonsense"})
    ann.submit({{"filesel", std::string(outside)}});
  EXPECT_EQ(shown().selected_file_name, std::nullopt);
  ann.submit({{"filesel", "CHG:2:1"}});
  EXPECT_THAT(labels(), Contains("Selected file: b,c;d"));
  EXPECT_EQ(caption("select"), "Open");
  EXPECT_THAT(buttons(lid), Contains("delete"));

  ann.press("delete");
  EXPECT_THAT(rows(), ElementsAre(ElementsAre("a", "bob", day), ElementsAre("n", "", "")));
  // Deleting also drops the pick, so both buttons that depend on it disappear.
  EXPECT_THAT(buttons(lid), Not(Contains("select")));
  EXPECT_THAT(buttons(lid), Not(Contains("delete")));
  EXPECT_TRUE(os(lid)->bdev().get_store_tree(DiskType::hdd, "notes:files")->operator[]("b,c;d").is_nothing());
}

TEST_F(FileDialogTest, OnlyOfferedDevicesThatExistAreListedAndSelected) {
  // The removable drive is allowed but absent, so it gets no button. The rest keep the order given
  // here, and the first of them, ram, starts out selected.
  open_dialog({.store_name = "notes:files",
               .allowed_disks = std::vector{DiskType::ram, DiskType::removable, DiskType::cloud, DiskType::hdd}});
  EXPECT_EQ(title(lid), "select file");
  EXPECT_THAT(buttons(lid), ElementsAre("os_back", "os_exit", "disksel_ram", "disksel_cloud", "disksel_hdd", "mount"));
  EXPECT_EQ(shown().selected_disk_name, DiskType::ram);

  ann.press("disksel_cloud");
  EXPECT_EQ(shown().selected_disk_name, DiskType::cloud);
  // The first is a device button in other dialogs but is not offered in this one; the other two
  // name no device. The selection stays on cloud.
  for (const std::string_view ignored : {"disksel_system", "disksel_", "diskselect"}) ann.press(ignored);
  EXPECT_EQ(shown().selected_disk_name, DiskType::cloud);
  // Offered, but there is no medium: the first device listed is taken instead.
  ann.press("disksel_removable");
  EXPECT_EQ(shown().selected_disk_name, DiskType::ram);

  // Going back hands nothing to the app and keeps the dialog's record, whereas a finished
  // selection clears it.
  ann.press("os_back");
  EXPECT_EQ(current_app(lid), "notes");
  EXPECT_THAT(received.values, IsEmpty());
  EXPECT_TRUE(os(lid)->bdev().get_app_storage<FileSelectStore>(DiskType::ram, file_dialog_view)->param);

  press(lid, "open");
  // Leaves for the launcher with an empty stack, so the notes app is no longer waiting to be
  // returned to.
  ann.press("mount");
  EXPECT_EQ(current_app(lid), "launcher");
  EXPECT_THAT(os(lid)->sysram().stack, IsEmpty());
}

TEST_F(FileDialogTest, SwitchingOffLeavesAnEmptyFormAndResumingReturnsToTheDialog) {
  open_dialog({.store_name = "notes:files"});
  // One punch wraps the sequence round from "open_on" to "closed"; punch_to then needs two more to
  // resume.
  ann.punch(lid);
  EXPECT_EQ(world.meta(lid, node_form), "");
  punch_to(lid, "computer_fixture:lid_open_on");
  EXPECT_EQ(current_app(lid), file_dialog_view);
  EXPECT_THAT(os(lid)->sysram().stack, ElementsAre("notes"));
}

}  // namespace
}  // namespace terravox
