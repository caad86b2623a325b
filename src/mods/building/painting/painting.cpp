/*
 * Registers a blank painting and one painting for each dye, with their recipes and two aliases.
 * Both sorts come from painting_node and differ only in title and canvas. The blank one is made of
 * sticks and paper and is itself an ingredient of the coloured ones.
 */
#include "mods/building/painting/painting.hpp"

#include <fmt/format.h>

#include "builtin/game/interaction/placing.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "mods/world/dye/dye.hpp"
#include "platform/items/crafting/crafts.hpp"

namespace terravox {
namespace {

// Named both as the result of the first recipe and as an ingredient of the coloured ones, so the
// two have to stay the same.
constexpr char blank_painting[] = "painting:painting";

/// The board against the wall at -x; the mounting turns it.
constexpr Box board{-0.5, -15.0 / 32, -15.0 / 32, -7.0 / 16, 15.0 / 32, 15.0 / 32};

NodeTypeDef painting_node(std::string title, std::string_view canvas) {
  // The "^" lays the second picture over the first, so "painting_blue.png^picture_frame.png" draws
  // the frame on top of the canvas.
  const std::string picture = fmt::format("{}^picture_frame.png", canvas);
  NodeBoxes boxes{.box_kind = BoxKind::wall_set};
  // Only the side box is set, as hang_on_side_face handles the placing.
  boxes.wall_side_box = board;
  // The group here is attached_node2. The screwdriver's search for support asks for attached_node,
  // so a painting takes the first mounting that a turn gives.
  return {.item = {.item_title = std::move(title),
                   .icon_texture = picture,
                   .held_texture = picture,
                   .group_ratings = {{"choppy", 2}, {"dig_immediate", 2}, {"attached_node2", 1}},
                   .placement_prediction = "",
                   .handle_place = hang_on_side_face},
          .render_style = RenderStyle::box_shape,
          .face_textures = {picture},
          .shape_boxes = std::move(boxes),
          .light_param_mode = LightParamMode::stores_light,
          .passes_sunlight = true,
          .param2_mode = Param2Mode::wall_facing,
          .node_sound_set = node_sound_wood_defaults()};
}

void define_blank_painting(Game& game, const Translator& S) {
  game.items.define_node(blank_painting, painting_node(S("Blank Painting"), "painting_blank.png"));
  // This row is used above and below the paper row, which makes four sticks and five sheets of
  // paper.
  const RecipeRow outer_row{"default:stick", "default:paper", "default:stick"};
  const RecipeRow paper_row{"default:paper", "default:paper", "default:paper"};
  game.crafts.define_recipe(ShapedRecipe{blank_painting, {outer_row, paper_row, outer_row}});
}

/// Only a blank painting takes a dye, so a coloured one keeps its colour.
void define_coloured_painting(Game& game, const Translator& S, const DyeEntry& color) {
  // The key goes into names and the form into the title: the key "blue" gives the node
  // "painting:painting_blue" and the canvas "painting_blue.png".
  const std::string name = fmt::format("painting:painting_{}", color.key);
  const std::string title = S("@1 Painting", color.form2);
  game.items.define_node(name, painting_node(title, fmt::format("painting_{}.png", color.key)));
  // The comma asks for an item in both groups, so any dye rated for that colour will do, not just
  // one named item.
  game.crafts.define_recipe(
      AnyOrderRecipe{name, {fmt::format("group:dye,color_{}", color.key), std::string(blank_painting)}});
}

}  // namespace

void define_paintings(Game& game, const Dye& dye) {
  const Translator& S = game.tongulib.translator_for("painting");
  define_blank_painting(game, S);
  for (const DyeEntry& color : dye.dyes) define_coloured_painting(game, S, color);

  // The numbered names lead to the blue and brown paintings, which exist only if the dye list has
  // those keys.
  game.items.define_alias("painting:painting_1", "painting:painting_blue");
  game.items.define_alias("painting:painting_2", "painting:painting_brown");
}

}  // namespace terravox
