/*
 * Sets up the base world. The constructor first builds the shared pieces of forms as members, then
 * runs the define functions, which register the content and receive this object where they need
 * its forms or rules. Some of them read the forms at once and others keep a reference for later,
 * so the object must be complete in its forms beforehand and stay in place afterwards.
 */
#include "mods/world/default/default_mod.hpp"

#include "mods/world/default/books/books.hpp"
#include "mods/world/default/books/bookshelf.hpp"
#include "mods/world/default/containers/chests.hpp"
#include "mods/world/default/containers/slot_cells.hpp"
#include "mods/world/default/furnace/furnace.hpp"
#include "mods/world/default/items/craft_items.hpp"
#include "mods/world/default/items/recipes.hpp"
#include "mods/world/default/items/tools.hpp"
#include "mods/world/default/liquids/lava_cooling.hpp"
#include "mods/world/default/liquids/liquid_particles.hpp"
#include "mods/world/default/mapgen/map_generation.hpp"
#include "mods/world/default/nodes/node_catalog.hpp"
#include "mods/world/default/nodes/torch.hpp"
#include "mods/world/default/plants/column_plants.hpp"
#include "mods/world/default/plants/ground_cover.hpp"
#include "mods/world/default/plants/leaf_decay.hpp"
#include "mods/world/default/plants/saplings.hpp"

namespace terravox {
namespace {

FormMarkup make_backdrop() {
  return FormMarkup().form_bg_color("#08080880", true);
}

FormMarkup make_list_colors() {
  // In the order of a formspec's listcolors: slot, hovered slot, slot border, tooltip background,
  // tooltip text. The slot colour has alpha 0, so the picture behind a slot shows through.
  constexpr std::string_view colors[] = {"#9990", "#FFF7", "#FFF0", "#160816", "#D4D2FF"};
  return FormMarkup().form_list_colors(colors);
}

// The first nine slots of the inventory are the hotbar in the bottom row. The three rows above it
// therefore start at slot 9 and run to slot 35.
FormMarkup make_container_window(const FormMarkup& backdrop, const FormMarkup& list_colors) {
  constexpr int hotbar_slots = 9;
  return FormMarkup()
      .form_size(9, 8.75)
      .append(backdrop)
      .append(list_colors)
      .form_background({}, "formspec_background_color.png", true)
      .form_background({}, "formspec_backround.png", true)
      .form_background({}, "formspec_inventory.png", true)
      .form_image_exit_button({8.4, -0.1, 0.75, 0.75}, close_button)
      .form_list(loc_viewer, "main", {0.01, 4.51, 9, 3}, hotbar_slots)
      .form_list(loc_viewer, "main", {0.01, 7.75, 9, 1});
}

}  // namespace

// The window is made from the two members before it, so these must stay declared ahead of it.
DefaultMod::DefaultMod(Game& game)
    : gui_bg(make_backdrop()),
      listcolors(make_list_colors()),
      gui(make_container_window(gui_bg, listcolors)),
      trees(game) {
  // Registers the item that slot pictures name, ahead of the containers whose forms use it.
  define_slot_cell(game);

  define_lava_cooling(game, *this);
  define_cactus_rules(game, *this);
  define_sugarcane_growth(game, *this);
  define_grass_spread(game);
  define_moss_growth(game);
  define_liquid_particles(game);
  define_sapling_growth(game, *this);

  define_nodes(game, *this);
  define_bookshelf(game, *this);
  define_leaf_decay(game, *this);
  define_chests(game, *this);
  define_furnace(game, *this);
  define_torch(game);
  define_tools(game, colors);
  define_books(game);
  define_craft_items(game, *this);
  define_recipes(game);

  define_map_generation(game);
}

// Unlike the container window, it has no list colours, inventory or close button. A caller that
// wants them has to append them.
FormMarkup DefaultMod::plain_window(double width, double height) const {
  return FormMarkup()
      .form_size(width, height)
      .append(gui_bg)
      .form_background({}, "formspec_background_color.png", true)
      .form_background({}, "formspec_backround.png", true);
}

}  // namespace terravox
