/*
 * Builds a set of furniture nodes for each wood in the table, with a shaped recipe for every
 * piece. The constructor crosses the woods with the furniture kinds, and register_furniture()
 * derives each piece's name, groups and look from the pair. Seats also get handlers: a right click
 * sits the player down, a punch makes the puncher stand, and digging asks whether the seat is
 * taken.
 */
#include "mods/building/furniture/plankwork.hpp"

#include <fmt/format.h>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/building/furniture/seats.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/items/crafting/recipe_marks.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

constexpr FurnitureWood woods[] = {
    {"default:birch_wood", "Birch", "default_birch_wood.png"},
    {"default:pine_wood", "Pine", "default_pine_wood.png"},
    {"default:acacia_wood", "Acacia", "default_acacia_wood.png"},
    {"default:wood", "Wooden", "default_wood.png"},
    {"default:junglewood", "Jungle Wood", "default_junglewood.png"},
    {"default:cherry_blossom_wood", "Cherry Blossom", "default_cherry_blossom_wood.png"},
};

std::string piece_name(const FurnitureWood& wood, std::string_view kind) {
  // The wood's own colon is replaced so that the name keeps a single prefix: "default:birch_wood"
  // and "bench" give "plankwork:default_birch_wood_bench".
  return fmt::format("plankwork:{}_{}", replace_all(wood.item, ":", "_"), kind);
}

/// A piece falls when nothing holds it, and is no wood or stone to craft with.
GroupRatings piece_groups(const GroupRatings& wood_groups) {
  // Works on a copy, as the wood's own groups must stay untouched.
  GroupRatings groups = wood_groups;
  groups.erase("wood");
  groups.erase("stone");
  groups.set("falling_node", 1);
  return groups;
}

std::vector<RecipeRow> recipe_grid(const FurnitureWood& wood, const FurnitureKind& kind) {
  const std::string bench = piece_name(wood, "bench");
  // B stands for the bench of the same wood, so a kind whose rows use it is built from that bench.
  const RecipeMark key[] = {{'W', wood.item}, {'S', "default:stick"}, {'B', bench}};
  return rows_from_marks(kind.recipe_rows, key);
}

}  // namespace

Plankwork::Plankwork(Game& game, PlayerApi& bodies)
    : S(game.tongulib.translator_for("plankwork")), game_(game), bodies_(bodies) {
  for (const FurnitureWood& wood : woods) register_furniture(wood, furniture_kinds());
}

void Plankwork::register_furniture(const FurnitureWood& wood, std::span<const FurnitureKind> kinds) {
  const ItemTypeDef* material = game_.items.find_item(wood.item);
  // A wood that is not registered yet loses all its pieces without a message, so the woods must be
  // defined before this object is constructed.
  if (!material) return;

  const GroupRatings groups = piece_groups(material->group_ratings);
  for (const FurnitureKind& kind : kinds) {
    const std::string name = piece_name(wood, kind.name);
    NodeTypeDef piece{
        .item = {.item_title = fmt::format("{} {}", S(wood.word), S(kind.word)), .group_ratings = groups},
        .render_style = RenderStyle::box_shape,
        .face_textures = {std::string(wood.texture)},
        .shape_boxes = NodeBoxes::fixed(kind.boxes),
        .light_param_mode = LightParamMode::stores_light,
        .passes_sunlight = true,
        .param2_mode = Param2Mode::turn_facing,
    };
    if (kind.is_seat) {
      piece.handle_node_right_click = [this](Game&, NodePos pos, Node, PlayerHandle clicker, ItemPile& pile,
                                             const AimTarget&) -> PileResult {
        sit(pos, clicker);
        return pile;
      };
      piece.handle_node_punch = [this](Game&, NodePos, Node, PlayerHandle puncher, const AimTarget&) {
        stand(puncher);
      };
      piece.check_can_dig = [this](Game&, NodePos pos, PlayerHandle digger) { return dig(pos, digger); };
    }
    // The leading colon is given to the definition only; the recipe yields the plain name.
    game_.items.define_node(":" + name, std::move(piece));
    game_.crafts.define_recipe(ShapedRecipe{name, recipe_grid(wood, kind)});
  }
}

void Plankwork::sit(NodePos pos, PlayerHandle player) {
  // The callback yields the seat's position, or nothing when it is taken. It captures the
  // arguments by reference, so it must not be kept after this call.
  use_seat(game_, bodies_, player, [&]() -> std::optional<Vec3> {
    if (is_seat_taken(game_, pos.center(), player)) return std::nullopt;
    return pos.center();
  });
}

void Plankwork::stand(PlayerHandle player) {
  stand_player(bodies_, player);
}

bool Plankwork::dig(NodePos pos, PlayerHandle digger) const {
  // A digger without a name skips the seat check and may dig at once; a named one is refused while
  // the seat is taken.
  return digger.player_login_name().empty() || !is_seat_taken(game_, pos.center(), digger);
}

}  // namespace terravox
