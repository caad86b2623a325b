#include "mods/creatures/mobs_water/fishing_pole.hpp"

#include "builtin/game/interaction/dropping.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/creatures/mobs_water/fish.hpp"
#include "platform/map/map.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

constexpr std::string_view empty_bucket = "bucket:bucket_empty";
/// The name of a node that can be fished in holds this.
constexpr std::string_view water_source_word = "water_source";
constexpr int catch_chance = 8;
constexpr int medium_fish_chance = 2;
/// A sixty-fifth of the pole's life goes with every cast into water, catch or not.
constexpr double casting_wear = max_wear / 65.0;
constexpr double catch_drop_height = 0.5;

/// A live fish when an empty bucket can take it, else a raw one.
ItemPile draw_catch(Game& game, PlayerHandle angler) {
  const InventoryHandle inventory = angler.player_inventory_handle();
  const ItemPile bucket = game.items.make_item_pile(empty_bucket);
  if (!inventory.inv_holds("main", bucket)) return game.items.make_item_pile("default:fish_raw");

  const std::string_view size = game.random.one_in(medium_fish_chance) ? fish_sizes[1] : fish_sizes[0];
  inventory.inv_withdraw("main", bucket);
  return game.items.make_item_pile(fish_name(size));
}

PileResult fish(Game& game, ItemPile& pole, PlayerHandle angler, const AimTarget& aim) {
  if (!aim.is_node()) return pole;
  if (game.map.read_node(aim.aim_node_pos).name().find(water_source_word) == std::string::npos) return pole;

  if (angler && game.random.one_in(catch_chance)) {
    give_or_drop(game, angler, draw_catch(game, angler), angler.obj_position().raised(catch_drop_height));
  }
  pole.pile_add_wear(casting_wear);
  return pole;
}

}  // namespace

void define_fishing_pole(Game& game, const Translator& S) {
  game.items.define_tool(":default:pole", {.item_title = S("Fishing Pole"),
                                           .icon_texture = "mobs_water_fishing_pole.png",
                                           .group_ratings = {{"flammable", 2}},
                                           .can_point_liquids = true,
                                           .item_sounds = {.break_sound = SoundSpec{"default_tool_breaks"}},
                                           .handle_use = fish});
}

}  // namespace terravox
