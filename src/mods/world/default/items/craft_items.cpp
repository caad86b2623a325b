/*
 * Registers items that are carried rather than built with: materials from a table, the raw and the
 * cooked fish, and the snowball. The materials differ only in name, title and groups and share one
 * loop, while fish and snowball are defined singly because they bring handlers. The snowball has
 * two: placing it sets a snow node, using it goes to `snow_shoot_snowball`.
 */
#include "mods/world/default/items/craft_items.hpp"

#include <fmt/format.h>

#include "builtin/game/interaction/eating.hpp"
#include "builtin/game/interaction/placing.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/world/default/default_mod.hpp"
#include "mods/world/default/items/snowball.hpp"

namespace terravox {
namespace {

// One row of the table. `name` is a view and needs a text that outlives the row, such as a
// literal; `title` owns its text because some titles are put together at run time.
struct Material {
  std::string_view name;
  std::string title;
  GroupRatings groups;
};

void define_materials(Game& game, const TextColors& colors) {
  // Two translators are in use, so a title must go through the one that knows it. For the gems the
  // colour is put in front after translating, which leaves the bare word as the text to look up.
  const Translator& translate = game.tongulib.translator_for("default");
  const Translator& translate_title = game.tongulib.Sl();
  const Material materials[] = {
      {"coal_lump", "Coal Lump", {{"coal", 1}, {"flammable", 1}}},
      {"charcoal_lump", "Charcoal Lump", {{"coal", 1}, {"flammable", 1}}},
      {"diamond", "Diamond"},
      {"clay_lump", "Clay Lump"},
      {"paper", "Paper", {{"flammable", 3}}},
      {"steel_ingot", "Steel Ingot"},
      {"copper_ingot", translate("Copper Ingot")},
      {"tin_ingot", translate("Tin Ingot")},
      {"silver_ingot", translate("Silver Ingot")},
      {"gold_ingot", "Gold Ingot"},
      {"stick", "Stick", {{"stick", 1}, {"flammable", 2}, {"wieldview", 2}}},
      {"emerald", colors.emerald + translate_title("Emerald")},
      {"ruby", colors.ruby + translate_title("Ruby")},
      {"clay_brick", "Clay Brick"},
      {"gunpowder", "Gunpowder"},
      {"bone", "Bone", {{"wieldview", 2}}},
      {"glowstone_dust", "Glowstone Dust"},
      {"sugar", "Sugar"},
      {"quartz_crystal", "Quartz Crystal"},
      {"flint", "Flint"},
  };

  for (const auto& [name, title, groups] : materials) {
    // The name yields both the icon and the item: "flint" becomes "default_flint.png" and
    // "default:flint". Renaming a row therefore calls for a renamed picture as well, and changes
    // the item's identity for recipes that use it.
    const std::string icon = fmt::format("default_{}.png", name);
    game.items.define_craft_item(fmt::format("default:{}", name),
                                 {.item_title = title, .icon_texture = icon, .group_ratings = groups});
  }
}

void define_fish(Game& game) {
  constexpr int raw_fish_poison = -3;
  // The empty second argument is there to reach the third, the poison. The cooked fish leaves both
  // out.
  game.items.define_craft_item("default:fish_raw", {.item_title = "Raw Fish",
                                                    .icon_texture = "default_fish.png",
                                                    .group_ratings = {{"food_fish_raw", 1}, {"food", 1}},
                                                    .handle_use = make_eat_handler(2, {}, raw_fish_poison)});
  game.items.define_craft_item("default:fish", {.item_title = "Cooked Fish",
                                                .icon_texture = "default_fish_cooked.png",
                                                .group_ratings = {{"food", 1}},
                                                .handle_use = make_eat_handler(6)});
}

// Places a snow node from a pile made just for this, so that the ordinary placing of nodes decides
// whether it may stand there. That pile is then dropped; the snowballs are charged separately, and
// only after a success and outside creative mode. If placing fails, the player's pile comes back
// unchanged.
PileResult place_snowball(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim) {
  ItemPile snow = game.items.make_item_pile("default:snow");
  const bool is_placed = place_node_item(game, snow, placer, aim).has_value();
  if (is_placed && !game.operations.creative_for(placer.player_login_name())) pile.pile_take();
  return pile;
}

void define_snowball(Game& game) {
  game.items.define_craft_item("default:snowball", {.item_title = "Snowball",
                                                    .icon_texture = "default_snowball.png",
                                                    .max_pile_size = 16,
                                                    .group_ratings = {{"flammable", 3}},
                                                    .handle_place = place_snowball,
                                                    .handle_use = snow_shoot_snowball});
}

}  // namespace

// The three steps do not depend on each other, but `base.colors` must be filled in by now, as the
// gem titles copy their colours here.
void define_craft_items(Game& game, const DefaultMod& base) {
  define_materials(game, base.colors);
  define_fish(game);
  define_snowball(game);
}

}  // namespace terravox
