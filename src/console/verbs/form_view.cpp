#include "console/verbs/form_view.hpp"

#include <map>

#include "support/geometry/position_text.hpp"
#include "support/overloaded.hpp"
#include "support/text/color.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

InventoryLocation locate(const FormLocation& location, const Client& client) {
  const auto relative = [&](RelativeLocation whose) -> InventoryLocation {
    if (whose == loc_viewer) return client.player().id();
    return client.open_form()->node;
  };
  return std::visit(Overloaded{relative, [](const auto& absolute) -> InventoryLocation { return absolute; }}, location);
}

std::string slot_prefix(const InventoryLocation& location) {
  if (const auto* pos = std::get_if<NodePos>(&location)) return fmt::format("{},{},{}/", pos->x, pos->y, pos->z);
  if (const auto* name = std::get_if<std::string>(&location)) return fmt::format("@{}/", *name);
  return {};
}

void print_list(Stage& stage, const Client& client, const ParsedForm::List& list) {
  const InventoryLocation location = locate(list.location, client);
  const InventoryHandle inventory(stage.game().platform, location);
  const int shown = std::min(list.slot_count, inventory.inv_list_size(list.name) - list.first_slot);
  if (shown <= 0) return;

  const std::string name = slot_prefix(location) + list.name;
  stage.screen().print("  list {}:{}-{}", name, list.first_slot + 1, list.first_slot + shown);
  for (int index = list.first_slot; index < list.first_slot + shown; ++index) {
    const ItemPile pile = inventory.inv_slot(list.name, index);
    if (!pile.pile_is_empty()) stage.screen().print("    {}:{} {}", name, index + 1, pile.pile_to_text());
  }
}

void print_button(Screen& screen, const ParsedForm::Button& button) {
  // A picture cannot be seen here, so its tooltip or its name stands in for a missing caption. A caption of colour
  // codes alone shows nothing either.
  const bool has_caption = !strip_color_codes(button.caption).empty();
  const std::string& words = has_caption ? button.caption : button.tooltip;
  const bool is_named_for_item = button.name.starts_with(button.picture);
  const bool is_texture = text_contains(button.picture, ".png");

  // A button without a name is pressed by submitting the empty name.
  std::string line = fmt::format("  button {}", button.name.empty() ? "\"\"" : button.name);
  if (!words.empty()) line += fmt::format(" \"{}\"", words);
  if (!is_texture && !is_named_for_item) line += " " + button.picture;
  if (button.closes_form) line += " (closes)";
  screen.print(line);
}

/// The first caption that a button of each name shows.
NameMap<std::string> first_captions(const std::vector<ParsedForm::Button>& buttons) {
  NameMap<std::string> captions;
  for (const ParsedForm::Button& button : buttons) {
    if (!strip_color_codes(button.caption).empty()) captions.emplace(button.name, button.caption);
  }
  return captions;
}

/// Each name once, but buttons that share a name and show captions are told apart by them, as `press` does. A
/// picture without a caption stands for every button of its name, and reads as the first caption among them, such
/// as the label under a desktop icon.
void print_buttons(Screen& screen, const std::vector<ParsedForm::Button>& buttons) {
  const NameMap<std::string> captions = first_captions(buttons);
  NameMap<bool> first_has_caption;
  NameSet printed_captions;
  for (const ParsedForm::Button& button : buttons) {
    const bool does_something = !button.name.empty() || button.closes_form;
    if (!does_something) continue;
    const std::string caption = strip_color_codes(button.caption);
    const auto [first, is_first] = first_has_caption.emplace(button.name, !caption.empty());
    const bool is_new_caption = printed_captions.insert(button.name + "\n" + caption).second;
    if (is_first && caption.empty()) {
      ParsedForm::Button shown = button;
      if (const std::string* sibling = find_entry(captions, button.name)) shown.caption = *sibling;
      print_button(screen, shown);
    } else if (is_first || (first->second && is_new_caption)) {
      print_button(screen, button);
    }
  }
}

void print_inputs(Screen& screen, const ParsedForm& form) {
  for (const ParsedForm::TextField& field : form.fields) {
    if (!field.is_hidden) screen.print(fmt::format("  field {}=\"{}\" {}", field.name, field.value, field.label));
  }
  for (const ParsedForm::Checkbox& box : form.checkboxes) {
    screen.print("  checkbox {}={} {}", box.name, box.checked, box.label);
  }
  for (const ParsedForm::Table& table : form.tables) {
    screen.print("  table {}", table.name);
    for (std::size_t index = 0; index < table.rows.size(); ++index) {
      const bool is_selected = table.selected_row == static_cast<int>(index) + 1;
      screen.print("    {}{}", fmt::join(table.rows[index], " | "), is_selected ? " (selected)" : "");
    }
  }
}

/// A run of one picture is named once, as the picture behind a slot comes dozens of times.
template <typename Picture>
std::string describe_row(const std::vector<Picture>& row, std::string Picture::*name) {
  std::vector<std::string> runs;
  for (auto image = row.begin(); image != row.end();) {
    const std::string& shown = *image.*name;
    std::vector<double> columns;
    for (; image != row.end() && *image.*name == shown; ++image) columns.push_back(image->place.x);
    runs.push_back(fmt::format("x={} {}", fmt::join(columns, ","), shown));
  }
  return fmt::format("{}", fmt::join(runs, "; "));
}

/// Row by row and with their columns, since that is all that tells the shape of a recipe or of a game's field.
template <typename Picture>
void print_pictures(Screen& screen, const std::vector<Picture>& images, std::string Picture::*name) {
  std::map<double, std::vector<Picture>> rows;
  for (const Picture& image : images) rows[image.place.y].push_back(image);
  for (const auto& [y, row] : rows) screen.print("  pictures at y={}: {}", y, describe_row(row, name));
}

}  // namespace

std::string form_title(const OpenForm& form) {
  if (form.origin == FormOrigin::node) return "of the node at " + format_position(form.node);
  return form.name.empty() ? "of the inventory" : form.name;
}

void print_form(Stage& stage, const Client& client) {
  Screen& screen = stage.screen();
  const OpenForm& open = *client.open_form();
  ParsedForm form = parse_form(open.markup);
  for (ParsedForm::TextField& field : form.fields) {
    const auto typed = open.typed_values.find(field.name);
    if (typed != open.typed_values.end()) field.value = typed->second;
  }

  screen.print("[{}] form {}", client.local_player_name(), form_title(open));
  for (const std::string& label : form.labels) {
    for (const std::string_view line : split_text(label, '\n')) screen.print("  label {}", line);
  }
  print_pictures(screen, form.item_images, &ParsedForm::ItemImage::item);
  print_pictures(screen, form.images, &ParsedForm::Image::texture);
  print_buttons(screen, form.buttons);
  print_inputs(screen, form);
  for (const ParsedForm::List& list : form.lists) print_list(stage, client, list);
}

}  // namespace terravox
