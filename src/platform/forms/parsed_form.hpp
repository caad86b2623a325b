#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/form_markup.hpp"

namespace terravox {

/// What a player can read and work in a form, with the escapes undone. Textures are left out, and so is the
/// layout, apart from where pictures are.
struct ParsedForm {
  struct ItemImage {
    std::string item;
    Vec2 place;
  };

  /// A picture that is no item, by its texture.
  struct Image {
    std::string texture;
    Vec2 place;
  };

  struct Button {
    std::string name;
    std::string caption;
    /// The item or texture on it.
    std::string picture;
    std::string tooltip;
    bool closes_form = false;
  };

  struct TextField {
    std::string name;
    std::string label;
    std::string value;
    bool is_hidden = false;
  };

  struct Checkbox {
    std::string name;
    std::string label;
    bool checked = false;
  };

  struct List {
    FormLocation location;
    std::string name;
    int first_slot = 0;
    int slot_count = 0;
  };

  struct Table {
    std::string name;
    /// Each row's text cells.
    std::vector<std::vector<std::string>> rows;
    /// The highlighted row, counted from 1.
    std::optional<int> selected_row;
  };

  /// Labels, and text areas without a name.
  std::vector<std::string> labels;
  std::vector<ItemImage> item_images;
  std::vector<Image> images;
  std::vector<Button> buttons;
  std::vector<TextField> fields;
  std::vector<Checkbox> checkboxes;
  std::vector<List> lists;
  std::vector<Table> tables;

  const Button* find_button(std::string_view name) const;
  /// Of the buttons that share a name, the one whose caption reads so without its colour codes.
  const Button* find_button(std::string_view name, std::string_view caption) const;
  const TextField* find_field(std::string_view name) const;
};

/// Passes over whatever it cannot read.
ParsedForm parse_form(std::string_view markup);

}  // namespace terravox
