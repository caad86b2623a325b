#include "mods/nature/farming/hoes.hpp"

#include "builtin/game/handlers.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "builtin/tongulib/translator.hpp"
#include "mods/nature/farming/plant_fields.hpp"
#include "mods/world/default/default_mod.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/map/map.hpp"
#include "platform/players/effects.hpp"

namespace terravox {
namespace {

/// Only ground rated so in `soil` is untilled.
constexpr int untilled_soil = 1;

constexpr int never_wears = -1;
constexpr double wooden_hoe_burn_seconds = 5;

struct Hoe {
  std::string_view name;
  std::string title;
  std::string_view texture;
  int max_uses;
  std::string_view material;
  GroupRatings extra_groups;
};

/// A hoe of `uses` uses takes the wear that breaks it at about the last one. Of -1 uses the wear is negative, and
/// stops at none.
int wear_per_tilling(int uses) {
  return static_cast<int>(double{max_wear} / (uses - 1));
}

const SoilRecord* tillable_record(Node ground) {
  const NodeTypeDef* definition = ground.definition();
  if (!definition || ground.rating("soil") != untilled_soil) return nullptr;
  const SoilRecord* record = soil_record(definition->item);
  return record && !record->dry.empty() && !record->wet.empty() ? record : nullptr;
}

}  // namespace

void register_hoe(Game& game, std::string_view name, HoeDef hoe) {
  const std::string output(name.starts_with(':') ? name.substr(1) : name);
  const int uses = hoe.max_uses;
  game.items.define_tool(":" + output,
                         {.item_title = hoe.item_title,
                          .icon_texture = hoe.icon_texture,
                          .group_ratings = hoe.group_ratings,
                          .item_sounds = {.break_sound = SoundSpec{"default_tool_breaks"}},
                          .handle_use = [uses](Game& game, ItemPile& pile, PlayerHandle user, const AimTarget& aim) {
                            const PileResult worn = hoe_on_use(game, pile, user, aim, uses);
                            return worn ? worn : PileResult(pile);
                          }});

  if (hoe.recipe_input) {
    game.crafts.define_recipe(ShapedRecipe{output, *hoe.recipe_input});
  } else if (!hoe.material.empty()) {
    game.crafts.define_recipe(
        ShapedRecipe{output, {{hoe.material, hoe.material}, {"", "default:stick"}, {"", "default:stick"}}});
  }
}

PileResult hoe_on_use(Game& game, ItemPile& pile, PlayerHandle user, const AimTarget& aim, int uses) {
  if (!aim.is_node() || aim.aim_place_pos != aim.aim_node_pos.above()) return std::nullopt;
  if (!game.map.read_node(aim.aim_place_pos).is_air()) return std::nullopt;
  const NodePos pos = aim.aim_node_pos;
  const Node ground = game.map.read_node(pos);
  const SoilRecord* record = tillable_record(ground);
  if (!record) return std::nullopt;

  const std::string& name = user.player_login_name();
  if (game.operations.position_protected(pos, name)) {
    game.handlers.report_protection_violation(pos, name);
    return std::nullopt;
  }
  game.map.exchange_node(pos, record->dry, ground.param2);
  game.effects.play_sound({"default_dig_crumbly"}, {.at_position = pos.center(), .sound_gain = 0.5});
  if (game.operations.creative_for(name)) return std::nullopt;

  const ItemTypeDef* definition = pile.pile_definition();
  const auto break_sound = definition ? definition->item_sounds.break_sound : std::nullopt;
  pile.pile_add_wear(wear_per_tilling(uses));
  if (pile.pile_is_empty() && break_sound) {
    game.effects.play_sound(*break_sound, {.at_position = aim.aim_place_pos.center(), .sound_gain = 0.5});
  }
  return pile;
}

void define_hoes(Game& game, const Translator& S, const TextColors& colors) {
  const GroupRatings hoe_group{{"hoe", 1}};
  const Hoe hoes[] = {
      {"farming:hoe_wood", S("Wooden Hoe"), "farming_tool_woodhoe.png", 30, "group:wood", {{"flammable", 2}}},
      {"farming:hoe_stone", S("Stone Hoe"), "farming_tool_stonehoe.png", 90, "group:stone"},
      {"farming:hoe_steel", S("Steel Hoe"), "farming_tool_steelhoe.png", 500, "default:steel_ingot"},
      {"farming:hoe_gold", S("Gold Hoe"), "farming_tool_goldhoe.png", 350, "default:gold_ingot"},
      {"farming:hoe_diamond", S("Diamond Hoe"), "farming_tool_diamondhoe.png", 750, "default:diamond"},
      {"farming:hoe_emerald", colors.emerald + S("Emerald Hoe"), "farming_tool_emeraldhoe.png", 1000,
       "default:emerald"},
      {"farming:hoe_ruby", colors.ruby + S("Ruby Hoe"), "farming_tool_rubyhoe.png", never_wears, "default:ruby"},
  };
  for (const Hoe& hoe : hoes) {
    register_hoe(game, hoe.name,
                 {.item_title = hoe.title,
                  .icon_texture = std::string(hoe.texture),
                  .max_uses = hoe.max_uses,
                  .material = std::string(hoe.material),
                  .group_ratings = hoe_group.with(hoe.extra_groups)});
  }
  game.crafts.define_recipe(BurnableRecipe{"farming:hoe_wood", wooden_hoe_burn_seconds});
}

}  // namespace terravox
