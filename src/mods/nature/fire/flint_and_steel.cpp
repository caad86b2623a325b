#include "mods/nature/fire/flint_and_steel.hpp"

#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "builtin/tongulib/translator.hpp"
#include "mods/nature/fire/flames.hpp"
#include "mods/player/toolranks/toolranks.hpp"
#include "mods/protocols/ignition.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/map/map.hpp"
#include "platform/players/chat.hpp"
#include "platform/players/effects.hpp"

namespace terravox {
namespace {

/// At this wear a flint and steel lasts 65 strikes.
constexpr int wear_per_strike = 1000;
constexpr double strike_gain = 0.5;
constexpr double strike_hear_distance = 8;
constexpr double break_gain = 0.5;

/// What a strike at a node does. False when the strike is refused outright and costs no wear.
bool strike_node(Game& game, NodePos pointed, NodePos in_front, PlayerHandle user, const std::string& name) {
  const Node node = game.map.read_node(pointed);
  if (!node.definition()) return false;
  if (game.operations.position_protected(pointed, name)) {
    game.chat.send_chat_to(name, "This area is protected");
    return false;
  }

  if (const Ignition* answer = ignition(node.definition()->item); answer && answer->on_ignite) {
    answer->on_ignite(game, pointed, user);
    return true;
  }
  // The flame lands in the next cell, which may lie inside an area that the pointed node is outside of.
  const bool may_light = node.rating(flammable_group) >= 1 && game.map.read_node(in_front).is_air() &&
                         !game.operations.position_protected(in_front, name);
  if (may_light) game.map.write_node(in_front, basic_flame);
  return true;
}

void wear_out(Game& game, const ToolRanks* ranks, ItemPile& pile, PlayerHandle user, Vec3 sound_position) {
  const ItemTypeDef* definition = pile.pile_definition();
  if (ranks) {
    ranks->new_afteruse(pile, user, wear_per_strike);
  } else {
    pile.pile_add_wear(wear_per_strike);
  }
  if (pile.pile_is_empty() && definition && definition->item_sounds.break_sound) {
    game.effects.play_sound(*definition->item_sounds.break_sound,
                            {.at_position = sound_position, .sound_gain = break_gain});
  }
}

/// Every strike is heard, and every strike that is not refused wears the tool, whether or not it lit anything.
PileResult strike(Game& game, const ToolRanks* ranks, ItemPile& pile, PlayerHandle user, const AimTarget& aim) {
  const Vec3 sound_position = aim.is_node() ? aim.aim_place_pos.center() : user.obj_position();
  game.effects.play_sound(
      {"fire_flint_and_steel"},
      {.at_position = sound_position, .sound_gain = strike_gain, .hear_distance = strike_hear_distance});

  const std::string& name = user.player_login_name();
  if (aim.is_node() && !strike_node(game, aim.aim_node_pos, aim.aim_place_pos, user, name)) return std::nullopt;
  if (game.operations.creative_for(name)) return std::nullopt;

  wear_out(game, ranks, pile, user, sound_position);
  return pile;
}

}  // namespace

void define_flint_and_steel(Game& game, const Translator& translate, const ToolRanks* ranks) {
  game.items.define_tool(
      "fire:flint_and_steel",
      {
          .item_title = translate("Flint and Steel"),
          .icon_texture = "fire_flint_steel.png",
          .item_sounds = {.break_sound = SoundSpec{"default_tool_breaks"}},
          .handle_use = [ranks](Game& owner, ItemPile& pile, PlayerHandle user,
                                const AimTarget& aim) { return strike(owner, ranks, pile, user, aim); },
      });
  game.crafts.define_recipe(ShapedRecipe{"fire:flint_and_steel", {{"default:flint", "default:steel_ingot"}}});
}

}  // namespace terravox
