#include "mods/building/beds/beds.hpp"

#include "builtin/game/items/item_registry.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/building/beds/bed_node.hpp"
#include "platform/items/crafting/crafts.hpp"

namespace terravox {
namespace {

constexpr double bed_burn_seconds = 12;

}  // namespace

Beds::Beds(Game& game, const DefaultMod& base, PlayerApi& bodies)
    : S(game.tongulib.translator_for("beds")), sleeping(game, base, bodies, S), game_(game) {
  constexpr char wool[] = "group:wool";
  constexpr char wood[] = "group:wood";
  register_bed("beds:bed", {.item_title = S("Bed"),
                            .icon_texture = "beds_bed_inv.png",
                            .held_texture = "beds_bed_inv.png",
                            .mesh_file = "beds_bed.b3d",
                            .face_textures = {"beds_bed.png", "wool_red.png"},
                            .recipe = {{{wool, wool, wool}, {wood, wood, wood}}},
                            .handle_node_right_click = dye_bed});

  game.crafts.define_recipe(BurnableRecipe{"group:bed", bed_burn_seconds});
  // Worlds from before beds were one node.
  game.items.define_alias("beds:bed_bottom", "beds:bed");
  game.items.define_alias("beds:bed_top", "air");
}

void Beds::register_bed(std::string_view name, const BedDef& bed) {
  game_.items.define_node(name, make_bed_node(bed, sleeping));
  if (!bed.recipe) return;

  const std::string_view output = name.starts_with(':') ? name.substr(1) : name;
  game_.crafts.define_recipe(ShapedRecipe{std::string(output), *bed.recipe});
}

}  // namespace terravox
