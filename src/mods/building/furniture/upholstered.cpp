/*
 * Registers a sofa item, a sofa node and an armchair node for each dye, with their recipes, and
 * routes clicks, punches and digging to the seat functions. The constructor does this in one pass
 * over the dyes, so the dye list has to be filled before. A shared lambda builds what both seats
 * have in common, and each then gets its own title or yield. The node callbacks keep a pointer to
 * this object, which therefore has to live as long as the nodes are in use.
 */
#include "mods/building/furniture/upholstered.hpp"

#include <fmt/format.h>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/building/furniture/seats.hpp"
#include "mods/building/furniture/upholstered_seats.hpp"
#include "mods/world/dye/dye.hpp"
#include "platform/items/crafting/crafts.hpp"

namespace terravox {
namespace {

/// Shown in the creative inventory, and made of any wool.
constexpr std::string_view plain_color = "red";
constexpr double sofa_burn_seconds = 16;
constexpr double armchair_burn_seconds = 10;

/// The seat and the back. A sofa reaches 0.8125 into the cell on its right.
NodeBoxes sofa_boxes() {
  // In sixteenths of a node from the centre: x ends at 21/16, and 21/16 - 8/16 = 13/16 lies past
  // the cell's edge. The divisor 16.4 puts the front at about -0.488, just inside the edge at
  // -0.5.
  return NodeBoxes::fixed({{-5 / 16.0, -8 / 16.0, -8 / 16.4, 21 / 16.0, -1 / 16.0, 7 / 16.0},
                           {-5 / 16.0, -1 / 16.0, 4 / 16.0, 21 / 16.0, 8 / 16.0, 7 / 16.0}});
}

// The sofa's profile, but x ends at 5/16, so an armchair stays within its own cell.
NodeBoxes armchair_boxes() {
  return NodeBoxes::fixed({{-5 / 16.0, -8 / 16.0, -5 / 16.5, 5 / 16.0, -1 / 16.0, 7 / 16.0},
                           {-5 / 16.0, -1 / 16.0, 4 / 16.0, 5 / 16.0, 8 / 16.0, 7 / 16.0}});
}

// What a dye decides about a piece: its wool, the start of its title and whether the creative
// inventory lists it.
struct Upholstery {
  std::string color;
  /// Before the word of the piece: empty for the plain colour.
  std::string prefix;
  // Used as a group rating: 1 hides the piece, 0 leaves it listed.
  int hidden_from_creative = 1;
  std::vector<Tile> textures(std::string_view frame) const {
    // The order counts: the model takes the frame's picture first and the wool second.
    return {fmt::format("3d_furniture_{}.png", frame), fmt::format("wool_{}.png", color)};
  }
};

// The prefix carries its own trailing blank, so a title is always prefix + word, with no special
// case for the plain colour.
Upholstery upholstery_of(const DyeEntry& dye) {
  if (dye.key == plain_color) return {dye.key, "", 0};
  return {dye.key, dye.form1 + " ", 1};
}

// The wool may be an item or a group, while the colour names the piece that results. A sofa takes
// six wool and two wood, an armchair four wool and one wood.
void define_recipes(Game& game, std::string_view wool, std::string_view color) {
  const std::string cushion(wool);
  constexpr char wood[] = "group:wood";
  game.crafts.define_recipe(ShapedRecipe{fmt::format("3d_furniture:sofa_inv_{}", color),
                                         {{cushion, "", cushion}, {cushion, wood, cushion}, {cushion, wood, cushion}}});
  game.crafts.define_recipe(ShapedRecipe{fmt::format("3d_furniture:chair_{}", color),
                                         {{"", "", ""}, {cushion, "", cushion}, {cushion, wood, cushion}}});
}

}  // namespace

UpholsteredFurniture::UpholsteredFurniture(Game& game, const Dye& dye, PlayerApi& bodies)
    : S(game.tongulib.translator_for("3d_furniture")), bodies_(bodies) {
  const auto seat_type = [this](SeatCount seats, const Upholstery& upholstery, std::string_view frame,
                                const NodeBoxes& boxes, GroupRatings groups) {
    NodeTypeDef seat{
        .item = {.group_ratings = std::move(groups)},
        .render_style = RenderStyle::model_shape,
        .mesh_file = fmt::format("3d_furniture_{}.b3d", frame),
        .face_textures = upholstery.textures(frame),
        .collide_boxes = boxes,
        .select_boxes = boxes,
        .light_param_mode = LightParamMode::stores_light,
        .param2_mode = Param2Mode::turn_facing,
        .is_ground_material = false,
    };
    // The callbacks reach bodies_ through this, so a copy of the object would not be the one they
    // use. The seat count is captured by value, because the lambda outlives the call that made it.
    seat.handle_node_right_click = [this, seats](Game& game, NodePos pos, Node node, PlayerHandle clicker,
                                                 ItemPile& pile, const AimTarget&) -> PileResult {
      use_upholstered(game, bodies_, seats, pos, node, clicker, pile);
      return pile;
    };
    // Frees only the puncher himself, whichever seat he is held on; someone else on this seat
    // stays.
    seat.handle_node_punch = [this](Game&, NodePos, Node, PlayerHandle puncher, const AimTarget&) {
      stand_player(bodies_, puncher);
    };
    seat.check_can_dig = can_dig_upholstered;
    return seat;
  };

  for (const DyeEntry& entry : dye.dyes) {
    const Upholstery upholstery = upholstery_of(entry);
    const std::string& color = upholstery.color;
    const std::string sofa_item = fmt::format("3d_furniture:sofa_inv_{}", color);

    // A sofa has two forms: this one is carried, and place_sofa turns it into the node defined
    // next. The empty prediction keeps the client from showing the carried form in the world
    // before the server answers.
    game.items.define_node(
        sofa_item,
        {.item = {.item_title = upholstery.prefix + S("Sofa"),
                  .group_ratings = {{"sofa", 1}, {"not_in_creative_inventory", upholstery.hidden_from_creative}},
                  .placement_prediction = "",
                  .handle_place = place_sofa},
         .render_style = RenderStyle::model_shape,
         .mesh_file = "3d_furniture_sofa_inv.b3d",
         .face_textures = upholstery.textures("sofa")});

    // Hidden in every colour, since the carried form is the one to list.
    NodeTypeDef sofa = seat_type(SeatCount::two, upholstery, "sofa", sofa_boxes(),
                                 {{"choppy", 2},
                                  {"oddly_breakable_by_hand", 2},
                                  {"flammable", 2},
                                  {"sofa", 1},
                                  {"not_in_creative_inventory", 1}});
    // Digging gives back the carried form; the placed node has no place_sofa of its own.
    sofa.dig_yield = sofa_item;
    game.items.define_node(fmt::format("3d_furniture:sofa_{}", color), std::move(sofa));

    // An armchair fits one cell, so the same node is both carried and placed, and its rating
    // follows the colour.
    NodeTypeDef armchair = seat_type(SeatCount::one, upholstery, "armchair", armchair_boxes(),
                                     {{"choppy", 2},
                                      {"oddly_breakable_by_hand", 2},
                                      {"flammable", 2},
                                      {"armchair", 1},
                                      {"not_in_creative_inventory", upholstery.hidden_from_creative}});
    armchair.item.item_title = upholstery.prefix + S("Armchair");
    game.items.define_node(fmt::format("3d_furniture:chair_{}", color), std::move(armchair));

    define_recipes(game, "wool:" + color, color);
  }
  // Red pieces can also be made from wool of any colour, mixed ones included. The names used here
  // are defined in the loop, so red has to be among the dyes.
  define_recipes(game, "group:wool", plain_color);

  // Fuel goes by group, so one recipe covers all colours.
  game.crafts.define_recipe(BurnableRecipe{"group:sofa", sofa_burn_seconds});
  game.crafts.define_recipe(BurnableRecipe{"group:armchair", armchair_burn_seconds});
}

}  // namespace terravox
