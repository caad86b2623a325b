/*
 * Draws a file browser over one named store on several devices and turns the player's clicks into
 * a choice for the app that opened it. Its state is a `FileSelectParam` in the computer's memory:
 * `select_file_dialog` puts it there, `formspec` refreshes its device, texts and file list at each
 * drawing, and `receive_fields` reads clicks against that list. A confirmed choice goes back as
 * form fields through `back_app`, after which the state is cleared and further fields are ignored.
 */
#include "mods/computers/laptop/disks/file_dialog.hpp"

#include <algorithm>

#include "mods/computers/laptop/app_screen.hpp"
#include "mods/computers/laptop/os/kernova.hpp"
#include "support/text/local_time.hpp"

namespace terravox {
namespace {

constexpr char disk_button_prefix[] = "disksel_";
constexpr char file_table[] = "filesel";
constexpr char name_field[] = "filename";

struct ModeTexts {
  std::string_view message;
  std::string_view button;
};

/// By `FileDialogMode`.
constexpr std::array<ModeTexts, 3> mode_texts{{
    {"select file", "Select"},
    {"Save file as", "Save"},
    {"Open file", "Open"},
}};

FileSelectStore& dialog_store(Kernova& os) {
  // `get_app_storage` gives null only for a missing device, and the memory is never missing, so
  // the result can be dereferenced.
  return *os.bdev().get_app_storage<FileSelectStore>(DiskType::ram, file_dialog_view);
}

std::string_view disk_name(DiskType type) {
  // The enum value is the index, so the names must stand in the order of the enumerators:
  // `removable` is 2 and gives "removable".
  return stored_names(type)[static_cast<std::size_t>(type)];
}

std::optional<DiskType> disk_named(std::string_view name) {
  constexpr auto names = stored_names(DiskType{});
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) return std::nullopt;
  return static_cast<DiskType>(found - names.begin());
}

std::vector<DiskType> disks_to_try(const FileSelectParam& param) {
  // An unset list offers the system device; a list that is set but empty offers none.
  return param.allowed_disks.value_or(std::vector<DiskType>{DiskType::system});
}

/// The dialog has nothing to browse without a store name, and asking would create a store without one.
Value* files_on(Kernova& os, const FileSelectParam& param, std::optional<DiskType> disk) {
  if (!disk || param.store_name.empty()) return nullptr;
  return os.bdev().get_store_tree(*disk, param.store_name);
}

FileEntry file_entry(std::string name, const Value& value) {
  FileEntry entry{.name = std::move(name)};
  if (const std::optional<std::string_view> content = value.text()) {
    entry.content = std::string(*content);
  } else if (value.is_table()) {
    if (const std::optional<std::string_view> owner = value["owner"].text()) entry.owner = std::string(*owner);
    entry.ctime = value["ctime"].number();
  }
  return entry;
}

/// Files have names: entries under number keys are not listed.
std::vector<FileEntry> file_entries(const Value* store) {
  std::vector<FileEntry> files;
  if (!store) return files;
  for (const ValueField& field : store->fields()) {
    if (const auto* name = std::get_if<std::string>(&field.key)) files.push_back(file_entry(*name, field.value));
  }
  // Table rows are matched to files by position, so the order kept here is also the order drawn
  // and clicked.
  std::ranges::sort(files, {}, &FileEntry::name);
  return files;
}

bool has_file(const Value* store, std::string_view name) {
  return store && !(*store)[name].is_nothing();
}

/// Shows the devices that give the store, and selects the first of them when the selected one gives none.
Value* list_disks(Kernova& os, FileSelectParam& param, std::vector<DiskType>& shown) {
  // A selected device that still gives the store is kept, even when it is not among those offered.
  Value* selected = files_on(os, param, param.selected_disk_name);
  for (const DiskType disk : disks_to_try(param)) {
    // Asking creates the store where the device lacks it, so a device with no files is listed too.
    Value* store = files_on(os, param, disk);
    if (!store) continue;
    shown.push_back(disk);
    if (!selected) {
      selected = store;
      param.selected_disk_name = disk;
    }
  }
  return selected;
}

void draw_disk_button(FormMarkup& form, Kernova& os, const FileSelectParam& param, DiskType disk, int index) {
  const Theme& theme = os.theme();
  // The index counts from 1, so the first device has its button at 1.8 and its highlight at 1.7.
  const double y = index + 0.8;
  if (param.selected_disk_name == disk) theme.get_bgcolor_box(form, {0.1, index + 0.7, 1, 1}, "table_highlight");
  const FormRect area{0.2, y, 1, 1};
  std::string name(disk_button_prefix);
  name += disk_name(disk);
  if (disk == DiskType::removable) {
    form.form_item_button(area, os.bdev().get_removable_disk().stack().pile_item_name(), name);
  } else if (disk == DiskType::hdd) {
    form.form_item_button(area, os.hwdef().nodename, name);
  } else {
    theme.get_button(form, area, "minor", name, disk_name(disk));
  }
}

void draw_file_table(FormMarkup& form, const Theme& theme, const FileSelectParam& param) {
  theme.get_tableoptions(form);
  constexpr std::array<std::string_view, 3> columns{"text", "text,padding=1.5", "text,padding=1.5,align=right"};
  form.form_table_columns(columns);
  std::vector<std::string> cells;
  std::optional<int> selected_row;
  for (const FileEntry& file : param.files_list) {
    cells.push_back(file.name);
    cells.push_back(file.owner.value_or(""));
    cells.push_back(file.ctime ? local_time_text(static_cast<std::int64_t>(*file.ctime), "%c") : "");
    // Rows count from 1 and each file adds three cells: after the second file, 6 / 3 gives row 2.
    if (file.name == param.selected_file_name) selected_row = static_cast<int>(cells.size() / columns.size());
  }
  form.form_table({1.5, 1.5, 10.8, 7.1}, file_table, cells, selected_row);
}

void draw_choice(FormMarkup& form, const Theme& theme, const FileSelectParam& param, const Value* store) {
  const std::string chosen = param.selected_file_name.value_or("");
  const bool saving = param.mode == FileDialogMode::save;
  if (saving) {
    theme.get_bgcolor_box(form, {1.5, 8.8, 11, 1.2}, "contrast");
    theme.get_label(form, {1.6, 9.1}, "File name:", "contrast");
    form.form_field({3.2, 9.3, 5.5, 0.8}, name_field, "", chosen);
  } else {
    theme.get_label(form, {1.5, 9.3}, "Selected file: " + chosen);
  }
  // Saving accepts a name that no file has yet; the other modes need an existing file, and so does
  // deleting.
  const bool exists = !chosen.empty() && has_file(store, chosen);
  if (exists) theme.get_button(form, {10.2, 8.9, 1.5, 1}, "minor", "delete", "Delete");
  if (exists || saving) theme.get_button(form, {8.5, 8.9, 1.5, 1}, "major", "select", param.button_txt);
}

/// Only one device button counts, and only for a device that the dialog offers.
void take_disk_choice(FileSelectParam& param, const FormFields& fields) {
  const auto pressed = std::ranges::find_if(
      fields.values, [](const auto& field) { return std::string_view(field.first).starts_with("disksel"); });
  if (pressed == fields.values.end()) return;
  const std::string_view name = pressed->first;
  // `std::size` counts the closing null, so 8 characters are cut: "disksel_hdd" leaves "hdd". A
  // name no longer than the prefix leaves an empty text, which names no device.
  const std::string_view after = name.size() > std::size(disk_button_prefix) - 1
                                     ? name.substr(std::size(disk_button_prefix) - 1)
                                     : std::string_view();
  const std::optional<DiskType> disk = disk_named(after);
  const std::vector<DiskType> offered = disks_to_try(param);
  if (disk && std::ranges::find(offered, *disk) != offered.end()) param.selected_disk_name = disk;
}

// Both the device and the file must be set, since they are dereferenced without a test. With the
// prefix "open_" the fields are "open_selected_disk" and "open_selected_file".
void hand_back_choice(Kernova& os, const FileSelectParam& param, PlayerHandle sender) {
  FormFields choice;
  choice.values[param.prefix + "selected_disk"] = std::string(disk_name(*param.selected_disk_name));
  choice.values[param.prefix + "selected_file"] = *param.selected_file_name;
  back_app(os, &choice, sender);
  // `param` refers into this store, so it must not be used after the reset.
  dialog_store(os).param.reset();
}

}  // namespace

std::optional<FormMarkup> FileDialogView::formspec(AppContext& app, Kernova& os) const {
  FileSelectStore& store = dialog_store(os);
  // Without parameters the store name is empty, so the dialog shows no device and no files.
  if (!store.param) store.param.emplace();
  FileSelectParam& param = *store.param;

  std::vector<DiskType> shown;
  // Runs before any drawing, because it may change the selected device, on which the highlight and
  // the file list depend.
  const Value* selected = list_disks(os, param, shown);
  param.files_list = file_entries(selected);
  const ModeTexts& texts = mode_texts[static_cast<std::size_t>(param.mode)];
  param.message = std::string(texts.message);
  param.button_txt = std::string(texts.button);
  app.title = param.message;

  const Theme& theme = os.theme();
  FormMarkup form;
  theme.get_bgcolor_box(form, {0, 1.5, 1.2, 6}, "contrast");
  for (std::size_t index = 0; index < shown.size(); ++index) {
    draw_disk_button(form, os, param, shown[index], static_cast<int>(index) + 1);
  }
  theme.get_button(form, {0, 7.7, 1.4, 1}, "minor", "mount", "Mount");
  draw_file_table(form, theme, param);
  draw_choice(form, theme, param, selected);
  return form;
}

void FileDialogView::receive_fields(AppContext&, Kernova& os, PlayerHandle sender, const FormFields& fields) const {
  std::optional<FileSelectParam>& stored = dialog_store(os).param;
  if (!stored) return;
  FileSelectParam& param = *stored;
  const bool saving = param.mode == FileDialogMode::save;
  // The typed name and the device are taken before the buttons are looked at, so that one
  // submission can name a file, pick a device and confirm both.
  if (const std::optional<std::string_view> typed = fields.text(name_field); typed && saving) {
    param.selected_file_name = std::string(*typed);
  }
  take_disk_choice(param, fields);

  const std::string chosen = param.selected_file_name.value_or("");
  if (fields.has("mount")) {
    os.set_app("removable");
  } else if (fields.has(file_table)) {
    // The row is an index into the list as last drawn; a choice here replaces a typed name.
    if (const std::optional<std::size_t> row = clicked_row(fields, file_table, param.files_list.size())) {
      param.selected_file_name = param.files_list[*row].name;
    }
  } else if (fields.has("select")) {
    // Outside saving, the button is only there for a file that exists.
    const bool offered = saving || has_file(files_on(os, param, param.selected_disk_name), chosen);
    if (!chosen.empty() && param.selected_disk_name && offered) hand_back_choice(os, param, sender);
  } else if (fields.has("delete") && !chosen.empty()) {
    // Only the live tree changes here; the stored text follows when the devices are next written.
    if (Value* store = files_on(os, param, param.selected_disk_name)) store->set(chosen, Value());
  }
}

void select_file_dialog(Kernova& os, FileSelectParam param) {
  // Replaces the parameters of any earlier dialog, and comes first because the view reads them
  // from memory.
  dialog_store(os).param = std::move(param);
  os.set_app(file_dialog_view);
}

}  // namespace terravox
