/*
 * Goes through the dye list once and defines a set of blocks for each dye, together with the
 * recipes that colour them. A Colour value carries the dye entry and the translator to one helper
 * for each kind of block. The helpers agree on names built from the dye key: the bed asks for the
 * wool of the same key, and the pane borrows the texture of the glass. Shared groups such as
 * colorglass and wool let one recipe accept a block of any colour.
 */
#include "mods/building/colored/colored.hpp"

#include <fmt/format.h>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/building/beds/beds.hpp"
#include "mods/building/xpanes/xpanes.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "mods/world/dye/dye.hpp"
#include "platform/items/crafting/crafts.hpp"

namespace terravox {
namespace {

constexpr double wool_burn_seconds = 4;
// Eight clay blocks surround one dye in the grid and eight come out, so dyeing uses up no clay.
constexpr int clay_per_dye = 8;

/// What each block of one colour is made from.
struct Colour {
  // Both members are references, so a Colour must not outlive the dye list and the translator; it
  // is made afresh for each pass of the loop.
  const DyeEntry& dye;
  const Translator& S;

  const std::string& key() const { return dye.key; }
  /// Any item of the dye groups of this colour.
  std::string dye_term() const { return fmt::format("group:dye,color_{}", dye.key); }
  /// The colour word in the form that the block word wants.
  std::string title(std::string_view colour_word, std::string_view block) const {
    // The two words are translated separately and joined with the colour first, so no message is
    // needed for each pair of colour and block.
    return fmt::format("{} {}", S(colour_word), S(block));
  }
};

void define_glass(Game& game, const Colour& colour) {
  const std::string name = fmt::format("default:glass_{}", colour.key());
  // The leading colon belongs to the registration only; recipes and other blocks use the name
  // without it. Glass takes the dye's form3 as its colour word, where the other blocks take form2.
  game.items.define_node(
      ":" + name, {
                      .item = {.item_title = colour.title(colour.dye.form3, "Glass"),
                               .group_ratings = {{"cracky", 3}, {"oddly_breakable_by_hand", 3}, {"colorglass", 1}}},
                      .render_style = RenderStyle::glass_shape,
                      .face_textures = {fmt::format("glass_{}.png", colour.key())},
                      .texture_alpha_mode = TextureAlphaMode::blend,
                      .light_param_mode = LightParamMode::stores_light,
                      .passes_sunlight = true,
                      .param2_mode = Param2Mode::glass_liquid_level,
                      .is_ground_material = false,
                      .dig_yield = "",
                      .node_sound_set = node_sound_glass_defaults(),
                  });
  game.crafts.define_recipe(AnyOrderRecipe{name, {colour.dye_term(), "default:glass"}});
  // Coloured glass joins the colorglass group above, so this recipe turns glass of one colour into
  // another, while the recipe before it starts from plain glass.
  game.crafts.define_recipe(AnyOrderRecipe{name, {colour.dye_term(), "group:colorglass"}});
}

void define_hardened_clay(Game& game, const Colour& colour) {
  const std::string name = fmt::format("hardened_clay:{}", colour.key());
  game.items.define_node(":" + name, {
                                         .item = {.item_title = colour.title(colour.dye.form2, "Hardened Clay"),
                                                  .group_ratings = {{"cracky", 3}, {"hardened_clay", 1}}},
                                         .face_textures = {fmt::format("hardened_clay_stained_{}.png", colour.key())},
                                         .is_ground_material = false,
                                         .node_sound_set = node_sound_stone_defaults(),
                                     });
  // The blocks defined here are in this group themselves, so clay that is already stained can be
  // dyed again by the same recipe.
  constexpr char clay[] = "group:hardened_clay";
  // The count follows the name after a space, so a key of "red" would give "hardened_clay:red 8".
  game.crafts.define_recipe(ShapedRecipe{fmt::format("{} {}", name, clay_per_dye),
                                         {{clay, clay, clay}, {clay, colour.dye_term(), clay}, {clay, clay, clay}}});
}

void define_wool(Game& game, const Colour& colour) {
  const std::string name = fmt::format("wool:{}", colour.key());
  // The wool group set here is what the dyeing recipe below and the fuel recipe in
  // define_colored_blocks both rely on.
  game.items.define_node(
      ":" + name,
      {
          .item = {.item_title = colour.title(colour.dye.form2, "Wool"),
                   .group_ratings =
                       {{"snappy", 2}, {"choppy", 2}, {"oddly_breakable_by_hand", 3}, {"flammable", 3}, {"wool", 1}}},
          .face_textures = {fmt::format("wool_{}.png", colour.key())},
          .is_ground_material = false,
          .node_sound_set = node_sound_wool_defaults(),
      });
  game.crafts.define_recipe(AnyOrderRecipe{name, {colour.dye_term(), "group:wool"}});
}

void define_bed(Beds& beds, const Colour& colour) {
  const std::string wool = fmt::format("wool:{}", colour.key());
  constexpr char wood[] = "group:wood";
  // The recipe wants three wool of exactly this colour over three wood of any kind. Icon and held
  // texture are the same for every colour; only the wool texture on the mesh differs.
  beds.register_bed(fmt::format(":beds:bed_{}", colour.key()),
                    {.item_title = colour.title(colour.dye.form2, "Bed"),
                     .icon_texture = "beds_bed_inv.png",
                     .held_texture = "beds_bed_inv.png",
                     .mesh_file = "beds_bed.b3d",
                     .face_textures = {"beds_bed.png", fmt::format("wool_{}.png", colour.key())},
                     .group_ratings = {{"not_in_creative_inventory", 1}},
                     .recipe = {{{wool, wool, wool}, {wood, wood, wood}}},
                     .handle_node_right_click = dye_bed});
}

void define_pane(Game& game, Xpanes& panes, const Colour& colour) {
  const std::string name = fmt::format("pane_{}", colour.key());
  panes.register_pane(
      name,
      {.item_title = colour.title(colour.dye.form2, "Glass Pane"),
       .textures = {fmt::format("glass_{}.png", colour.key()), fmt::format("xpanes_top_glass_{}.png", colour.key())},
       .group_ratings = {{"snappy", 2}, {"cracky", 3}, {"oddly_breakable_by_hand", 3}, {"glasspane", 1}},
       .node_sound_set = node_sound_glass_defaults(),
       .dig_yield = ""});
  // The pane is registered under its short name, but the recipe has to name the finished item, the
  // flat form with the xpanes prefix. The glasspane group lets panes of other colours serve as the
  // ingredient.
  game.crafts.define_recipe(
      AnyOrderRecipe{fmt::format("xpanes:{}_flat", name), {colour.dye_term(), "group:glasspane"}});
}

}  // namespace

void define_colored_blocks(Game& game, const Dye& dye, Beds& beds, Xpanes& panes) {
  const Translator& S = game.tongulib.translator_for("colored");
  for (const DyeEntry& entry : dye.dyes) {
    const Colour colour{entry, S};
    define_glass(game, colour);
    define_hardened_clay(game, colour);
    define_wool(game, colour);
    define_bed(beds, colour);
    define_pane(game, panes, colour);
  }
  // One fuel recipe for the whole group covers every colour, so it stands outside the loop.
  game.crafts.define_recipe(BurnableRecipe{"group:wool", wool_burn_seconds});
}

}  // namespace terravox
