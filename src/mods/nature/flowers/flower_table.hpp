#pragma once

#include <array>
#include <string_view>

namespace terravox {

/// One of the flowers. Its node is "flowers:<name>", and it lends its colour to dye.
struct FlowerEntry {
  std::string_view name;
  std::string_view description;
  /// The selection box runs from (-half_width, -0.5, -half_width) to (half_width, top, half_width).
  double half_width;
  double top;
  /// A dye colour: the node is in the group "color_<color>".
  std::string_view color;
  /// The icon is "flowers_<name>_inv.png" rather than the plant's texture.
  bool has_own_icon = false;
  /// Where the flower grows wild, outside the old generator: the seed of its noise.
  int wild_seed;
};

inline constexpr std::size_t flower_count = 26;

/// In the order that other mods may rely on.
inline constexpr std::array<FlowerEntry, flower_count> flower_table{{
    {"rose", "Red Rose", 0.18, 0.27, "red", false, 436},
    {"rose_burgundy", "Burgundy Rose", 0.18, 0.27, "red", false, 3916},
    {"rose_pink", "Pink Rose", 0.18, 0.27, "pink", false, 30314},
    {"rose_white", "White Rose", 0.18, 0.27, "white", false, 52179},
    {"rose_yellow", "Yellow Rose", 0.18, 0.27, "yellow", false, 9268},
    {"tulip", "Orange Tulip", 0.16, 0.18, "orange", false, 19822},
    {"tulip_burgundy", "Burgundy Tulip", 0.16, 0.18, "red", false, 25137},
    {"tulip_pink", "Pink Tulip", 0.16, 0.18, "pink", false, 24539},
    {"tulip_red", "Red Tulip", 0.16, 0.18, "red", false, 37519},
    {"tulip_violet", "Violet Tulip", 0.16, 0.18, "violet", false, 79688},
    {"tulip_white", "White Tulip", 0.16, 0.18, "white", false, 40573},
    {"tulip_yellow", "Yellow Tulip", 0.16, 0.18, "yellow", false, 76634},
    {"dandelion_yellow", "Yellow Dandelion", 0.25, 0, "yellow", true, 122099},
    {"houstonia", "White Houstonia", 0.23, 0.06, "white", false, 107982},
    {"houstonia_blue", "Blue Houstonia", 0.23, 0.06, "blue", false, 23606},
    {"houstonia_pink", "Pink Houstonia", 0.23, 0.06, "pink", false, 96954},
    {"orchid", "Blue Orchid", 0.31, 0.37, "blue", false, 36662},
    {"orchid_pink", "Pink Orchid", 0.31, 0.37, "pink", false, 75512},
    {"orchid_white", "White Orchid", 0.31, 0.37, "white", false, 67220},
    {"allium", "Violet Allium", 0.19, 0.38, "violet", false, 1133},
    {"allium_blue", "Blue Allium", 0.19, 0.38, "blue", false, 86705},
    {"allium_white", "White Allium", 0.19, 0.38, "white", false, 53513},
    {"allium_magenta", "Magenta Allium", 0.19, 0.38, "magenta", false, 63145},
    {"oxeye_daisy", "White Oxeye", 0.19, 0.33, "white", false, 73133},
    {"oxeye_daisy_pink", "Pink Oxeye", 0.19, 0.33, "pink", false, 232452},
    {"sunflower", "Sunflower", 0.33, 0.95, "yellow", false, 48923},
}};

}  // namespace terravox
