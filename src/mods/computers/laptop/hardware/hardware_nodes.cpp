/*
 * Defines the five computers with their shapes, recipes and older item names. Two helpers build
 * the definitions, one for laptops with three variants and one for desktops with two;
 * define_hardware then sets theme, version and capabilities and registers each. Recipes and
 * aliases refer to a variant by the hardware's name, an underscore and the variant's key, as in
 * "laptop:core_closed", so renaming a variant means changing them too.
 */
#include "mods/computers/laptop/hardware/hardware_nodes.hpp"

#include <array>

#include "builtin/game/items/item_registry.hpp"
#include "mods/computers/laptop/hardware/computer_textures.hpp"
#include "mods/computers/laptop/hardware/recipe_compat.hpp"
#include "mods/computers/laptop/laptop.hpp"
#include "platform/items/crafting/crafts.hpp"

namespace terravox {
namespace {

// Given off only by variants marked as lit; the others emit 0.
constexpr int screen_light = 4;

// A box is two opposite corners, x, y and z of the lower one first, in parts of a node whose
// centre is 0. This one is 0.875 wide and 0.125 high and rests on the node's floor at -0.5.
const std::vector<Box> closed_laptop{{-0.4375, -0.5, -0.4375, 0.4375, -0.375, 0.375}};
// The base is half as high as the closed laptop, 0.0625. The second box is the lid, standing on
// the base's top at -0.4375 and directly behind its rear edge at z 0.375.
const std::vector<Box> open_laptop{{-0.4375, -0.5, -0.4375, 0.4375, -0.4375, 0.375},
                                   {-0.4375, -0.4375, 0.375, 0.4375, 0.3125, 0.4375}};
// The last box takes the full height of the node and passes through the wide, low first one. The
// two between are flat slabs in front, 0.0625 high.
const std::vector<Box> cube_pc{{-0.5, -0.5, -0.1875, 0.5, -0.1875, 0.5},
                               {-0.5, -0.5, -0.5, 0.1875, -0.4375, -0.25},
                               {0.25, -0.5, -0.5, 0.4375, -0.4375, -0.25},
                               {-0.3125, -0.5, -0.125, 0.3125, 0.5, 0.4375}};
// The second box joins the others: it starts on the base's top at y -0.4375 and touches the back
// of the upright third box at z 0.125. The last two are the same slabs as in cube_pc.
const std::vector<Box> fruit_zero{{-0.5, -0.5, -0.125, 0.5, -0.4375, 0.375},
                                  {-0.0625, -0.4375, 0.125, 0.0625, 0.0625, 0.25},
                                  {-0.5, -0.1875, 0, 0.5, 0.5, 0.125},
                                  {-0.5, -0.5, -0.5, 0.1875, -0.4375, -0.25},
                                  {0.25, -0.5, -0.5, 0.4375, -0.4375, -0.25}};
const std::vector<Box> bell_crossover{
    {-0.375, -0.5, -0.0625, 0.375, -0.3125, 0.4375},  {-0.4375, -0.5, -0.4375, 0.25, -0.4375, -0.1875},
    {0.3125, -0.5, -0.375, 0.4375, -0.4375, -0.1875}, {-0.25, -0.3125, 0.0625, 0.25, -0.25, 0.3125},
    {-0.0625, -0.25, 0.1875, 0.0625, 0.0625, 0.25},   {-0.4375, -0.125, 0.125, 0.4375, 0.4375, 0.1875}};

// State and light are independent arguments: the state says what switching to the variant runs,
// and lit affects nothing but the light. A variant with its screen on has to pass both.
HardwareVariant variant(std::vector<Tile> textures, const std::vector<Box>& boxes, HardwareState state,
                        bool lit = false) {
  return {.node = {.render_style = RenderStyle::box_shape,
                   .face_textures = std::move(textures),
                   .shape_boxes = NodeBoxes::fixed(boxes),
                   .light_param_mode = LightParamMode::stores_light,
                   .light_emission = lit ? screen_light : 0.0,
                   .param2_mode = Param2Mode::turn_facing},
          .hw_state = state};
}

HardwareDef laptop_model(const std::string& title, std::string_view textures_of) {
  // Punching goes from closed to open, to open_on and back to closed. The first two are both
  // switched off, so opening the lid starts nothing; the third resumes, where a desktop's "on"
  // runs power_on. Being first, "closed" is the variant that exists as an item.
  return {
      .description = title,
      .infotext = title,
      .sequence = {"closed", "open", "open_on"},
      .node_defs = {
          {"closed", variant(laptop_faces(textures_of, LaptopLid::closed), closed_laptop, HardwareState::power_off)},
          {"open", variant(laptop_faces(textures_of, LaptopLid::open), open_laptop, HardwareState::power_off)},
          {"open_on", variant(laptop_faces(textures_of, LaptopLid::open_on), open_laptop, HardwareState::resume, true)},
      }};
}

// The faces come switched off first and switched on second, and both variants share the same
// boxes.
HardwareDef desktop_model(const std::string& title, std::array<std::vector<Tile>, 2> faces,
                          const std::vector<Box>& boxes) {
  return {.description = title,
          .infotext = title,
          .sequence = {"off", "on"},
          .node_defs = {
              {"off", variant(std::move(faces[0]), boxes, HardwareState::power_off)},
              {"on", variant(std::move(faces[1]), boxes, HardwareState::power_on, true)},
          }};
}

void define_hardware(Laptop& laptop) {
  // Each definition is moved into its registration, so its settings have to be made before that
  // call.
  HardwareDef core = laptop_model("CP Core", "core");
  core.custom_theme = "Red";
  // Replaces the default list rather than adding to it: this computer goes without "floppy" and
  // "liveboot".
  core.hw_capabilities = {"hdd", "usb", "net"};
  laptop.register_hardware("laptop:core", std::move(core));

  HardwareDef cube = desktop_model("CUBE PC", {cube_faces(false), cube_faces(true)}, cube_pc);
  cube.os_version = "5.02";
  // Of the defaults only "usb" is left out.
  cube.hw_capabilities = {"hdd", "floppy", "net", "liveboot"};
  laptop.register_hardware("laptop:cube", std::move(cube));

  // Sets no version and no capabilities, so it runs the newest version and offers all five
  // defaults.
  HardwareDef fruit = desktop_model("Fruit Zero", {fruit_faces(false), fruit_faces(true)}, fruit_zero);
  fruit.custom_theme = "Magma";
  laptop.register_hardware("laptop:fruit_zero", std::move(fruit));

  HardwareDef bell = desktop_model("Bell CrossOver", {bell_faces(false), bell_faces(true)}, bell_crossover);
  bell.os_version = "6.33";
  laptop.register_hardware("laptop:bell_crossover", std::move(bell));

  HardwareDef workstation = laptop_model("Portable Workstation 2", "workstation");
  workstation.os_version = "5.02";
  workstation.custom_theme = "Freedom";
  laptop.register_hardware("laptop:portable_workstation_2", std::move(workstation));
}

void define_recipes(Laptop& laptop) {
  const RecipeCompat ingredients = recipe_compat(laptop.game);
  const std::string tin = ingredients.tin;
  const std::string copper = ingredients.copper;
  const std::string gold = ingredients.gold;
  const std::string steel = ingredients.steel;
  const std::string glass = ingredients.glass;
  const std::string diamond = ingredients.diamond;
  const std::string silicon = ingredients.silicon;
  const std::string plastic = ingredients.plastic;
  const std::string ic = ingredients.ic;
  const std::string crystal = ingredients.energy_crystal_simple;
  // The dyes are fixed item names, while the other ingredients come from recipe_compat.
  const std::string red = "dye:red";
  const std::string white = "dye:white";
  const std::string grey = "dye:dark_grey";

  // Each recipe names its result and then three rows of three. The empty text in the cube's middle
  // row leaves that cell free. The results are the first variants, "closed" or "off", which are
  // the ones that exist as items.
  const ShapedRecipe recipes[] = {
      {"laptop:core_closed", {{red, glass, red}, {tin, ic, copper}, {plastic, crystal, plastic}}},
      {"laptop:cube_off", {{steel, silicon, steel}, {glass, ic, ""}, {plastic, crystal, plastic}}},
      {"laptop:fruit_zero_off", {{white, plastic, white}, {silicon, ic, glass}, {copper, crystal, steel}}},
      {"laptop:bell_crossover_off", {{grey, glass, tin}, {gold, ic, diamond}, {plastic, crystal, silicon}}},
      {"laptop:portable_workstation_2_closed", {{grey, glass, grey}, {plastic, ic, silicon}, {crystal, steel, grey}}},
  };
  for (const ShapedRecipe& recipe : recipes) laptop.game.crafts.define_recipe(recipe);
}

void define_aliases(ItemRegistry& items) {
  // Every variant of a renamed computer needs its own pair, the switched-on ones too: two for each
  // desktop and three for the laptop.
  constexpr std::pair<std::string_view, std::string_view> older_names[] = {
      {"laptop:monitor2_off", "laptop:fruit_zero_off"},
      {"laptop:monitor2_on", "laptop:fruit_zero_on"},
      {"laptop:monitor4_off", "laptop:bell_crossover_off"},
      {"laptop:monitor4_on", "laptop:bell_crossover_on"},
      {"laptop:laptop_closed", "laptop:portable_workstation_2_closed"},
      {"laptop:laptop_open", "laptop:portable_workstation_2_open"},
      {"laptop:laptop_open_on", "laptop:portable_workstation_2_open_on"},
  };
  for (const auto& [older, current] : older_names) items.define_alias(older, current);
}

}  // namespace

void define_computers(Laptop& laptop) {
  // The hardware comes first, since the recipes and aliases name its variants.
  define_hardware(laptop);
  define_recipes(laptop);
  define_aliases(laptop.game.items);
}

}  // namespace terravox
