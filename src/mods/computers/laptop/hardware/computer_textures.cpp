/*
 * Puts together the six face textures of each computer model for a given lid or power state.
 * Laptops take whole texture names from a skin table, and an open lid that is switched on replaces
 * two of them. The cube and the bell build each face from layer prefixes joined with the face's
 * name, and the fruit lists its names outright. Every function returns a fresh list in the order
 * top, bottom, right, left, back, front, on which the index constants rely.
 */
#include "mods/computers/laptop/hardware/computer_textures.hpp"

#include <algorithm>
#include <array>
#include <string>

namespace terravox {
namespace {

// These words are also parts of the texture file names, so changing one changes which files are
// asked for. The three indices below must follow this order.
constexpr std::array<std::string_view, 6> face_names{"top", "bottom", "right", "left", "back", "front"};
constexpr std::size_t top_face = 0;
constexpr std::size_t bottom_face = 1;
constexpr std::size_t front_face = 5;

// Each name is copied into a string, so the views need to last only for the call.
std::vector<Tile> tiles(std::initializer_list<std::string_view> names) {
  std::vector<Tile> faces;
  faces.reserve(names.size());
  for (const std::string_view name : names) faces.emplace_back(std::string(name));
  return faces;
}

/// The faces of a laptop's closed and open lid; switched on, its top and front change.
struct LaptopSkin {
  // Both arrays are ordered like face_names; lid_faces replaces entries by index.
  std::array<std::string_view, 6> closed;
  std::array<std::string_view, 6> open;
  // Takes the place of entry 0 of the open faces, as open_on_front does of entry 5.
  std::string_view open_on_top;
  std::string_view open_on_front;
};

// The order around "^" matters. On the open bottom and back the "sc" texture comes first and lies
// underneath, while on the front it comes second and lies on top.
constexpr LaptopSkin core_skin{
    .closed = {"laptop_lap_car_closed_top.png", "laptop_lap_car_bottom.png", "laptop_lap_car_closed_right.png",
               "laptop_lap_car_closed_left.png", "laptop_lap_car_closed_back.png", "laptop_lap_car_closed_front.png"},
    .open = {"laptop_lap_car_open_top.png", "laptop_lap_car_sc_open_bottom.png^laptop_lap_car_bottom.png",
             "laptop_lap_car_open_right.png", "laptop_lap_car_open_left.png",
             "laptop_lap_car_sc_open_bottom.png^laptop_lap_car_open_back.png",
             "laptop_lap_car_open_front.png^laptop_lap_car_sc_open_front.png"},
    .open_on_top = "laptop_lap_car_open_on_top.png",
    .open_on_front = "laptop_lap_car_open_front.png^laptop_lap_car_sc_open_on_front.png",
};

// Here the "sc" textures come second on the bottom and back too, so they lie over the base, unlike
// in the skin above.
constexpr LaptopSkin workstation_skin{
    .closed = {"laptop_lap_base_closed_top.png", "laptop_lap_base_closed_bottom.png",
               "laptop_lap_base_closed_right.png", "laptop_lap_base_closed_left.png", "laptop_lap_base_closed_back.png",
               "laptop_lap_base_closed_front.png"},
    .open = {"laptop_lap_base_open_top.png", "laptop_lap_base_open_bottom.png^laptop_lap_sc_open_bottom.png",
             "laptop_lap_base_open_right.png", "laptop_lap_base_open_left.png",
             "laptop_lap_base_open_back.png^laptop_lap_sc_open_back.png",
             "laptop_lap_base_open_front.png^laptop_lap_sc_open_front.png"},
    .open_on_top = "laptop_lap_base_open_on_top.png",
    .open_on_front = "laptop_lap_base_open_front.png^laptop_lap_sc_open_on_front.png",
};

std::vector<Tile> lid_faces(const LaptopSkin& skin, LaptopLid lid) {
  // A copy, because the shared skin is constant and two entries may change. The lid open_on also
  // starts from the open faces, so its bottom, right, left and back are those of the switched-off
  // lid.
  std::array<std::string_view, 6> names = lid == LaptopLid::closed ? skin.closed : skin.open;
  if (lid == LaptopLid::open_on) {
    names[top_face] = skin.open_on_top;
    names[front_face] = skin.open_on_front;
  }
  std::vector<Tile> faces;
  faces.reserve(names.size());
  for (const std::string_view name : names) faces.emplace_back(std::string(name));
  return faces;
}

/// The layers of a face, each the prefix followed by the face's name.
std::string layered(std::initializer_list<std::string_view> prefixes, std::string_view face,
                    std::string_view lit_face = {}, std::initializer_list<std::string_view> lit_prefixes = {}) {
  // The prefixes "laptop_cube_monitor_" and "laptop_cube_tower_" with the face "top" give
  // "laptop_cube_monitor_top.png^laptop_cube_tower_top.png". Later prefixes lie over earlier ones.
  std::string texture;
  for (const std::string_view prefix : prefixes) {
    if (!texture.empty()) texture += '^';
    // Only layers named in lit_prefixes take the lit face's name, the others keep the ordinary
    // one. Prefixes are compared as text, so both lists must spell them alike.
    const bool lit = !lit_face.empty() && std::ranges::find(lit_prefixes, prefix) != lit_prefixes.end();
    texture += prefix;
    texture += lit ? lit_face : face;
    texture += ".png";
  }
  return texture;
}

}  // namespace

std::vector<Tile> laptop_faces(std::string_view model, LaptopLid lid) {
  // Any model name other than "core" gets the workstation's skin; there is no failure for an
  // unknown one.
  return lid_faces(model == "core" ? core_skin : workstation_skin, lid);
}

std::vector<Tile> cube_faces(bool on) {
  constexpr std::string_view monitor = "laptop_cube_monitor_";
  constexpr std::string_view tower = "laptop_cube_tower_";
  std::vector<Tile> faces;
  for (std::size_t index = 0; index < face_names.size(); ++index) {
    // The changed name applies to both layers: switched on, the front asks for
    // "laptop_cube_monitor_front_on.png" and "laptop_cube_tower_front_on.png".
    const std::string_view face = on && index == front_face ? "front_on" : face_names[index];
    faces.emplace_back(layered({monitor, tower}, face));
  }
  return faces;
}

std::vector<Tile> fruit_faces(bool on) {
  // Bottom, right and left share one texture, and only the last entry, the front, depends on the
  // power state.
  return tiles({"laptop_fruit_stand_top.png", "laptop_fruit_base.png", "laptop_fruit_base.png", "laptop_fruit_base.png",
                "laptop_fruit_lcd_back.png", on ? "laptop_lcd_fruit_on.png" : "laptop_lcd_fruit.png"});
}

std::vector<Tile> bell_faces(bool on) {
  constexpr std::string_view pc = "laptop_opti_pc_";
  constexpr std::string_view keyboard = "laptop_opti_kb_";
  constexpr std::string_view mouse = "laptop_opti_ms_";
  constexpr std::string_view screen_base = "laptop_opti_lcb_";
  constexpr std::string_view pedestal = "laptop_opti_lcp_";
  constexpr std::string_view screen = "laptop_opti_lcd_";
  std::vector<Tile> faces;
  for (std::size_t index = 0; index < face_names.size(); ++index) {
    const std::string_view face = face_names[index];
    if (index == bottom_face) {
      // The bottom has no layers for the screen base and the pedestal, so no such texture names
      // are formed for it.
      faces.emplace_back(layered({pc, keyboard, mouse, screen}, face));
    } else if (index == front_face && on) {
      // Only the first and last layers light up: the text starts with
      // "laptop_opti_pc_on_front.png^laptop_opti_kb_front.png" and ends with
      // "laptop_opti_lcd_on_front.png".
      faces.emplace_back(layered({pc, keyboard, mouse, screen_base, pedestal, screen}, face, "on_front", {pc, screen}));
    } else {
      faces.emplace_back(layered({pc, keyboard, mouse, screen_base, pedestal, screen}, face));
    }
  }
  return faces;
}

}  // namespace terravox
