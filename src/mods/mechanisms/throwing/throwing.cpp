/*
 * Makes a bow out of two tools that replace each other in the player's hand. Using the empty bow
 * runs load_bow, which takes an arrow from the inventory and turns the pile into the loaded bow;
 * using that runs shoot_bow, which launches the arrow and turns the pile back. Wear is carried
 * across each swap, so the two items count as one bow. From launch on, the arrow is a thrown
 * object, and arrow_impact ends its flight.
 */
#include "mods/mechanisms/throwing/throwing.hpp"

#include <numbers>

#include "builtin/game/entities/throwing.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/items/digging/dig_capabilities.hpp"
#include "platform/map/block_pos.hpp"
#include "platform/objects/objects.hpp"
#include "platform/objects/punch.hpp"
#include "platform/players/effects.hpp"
#include "platform/server/settings.hpp"

namespace terravox {
namespace {

constexpr char flying_arrow_name[] = "throwing:arrow_item";
constexpr double arrow_speed = 24;
constexpr double arrow_drag = -2;
constexpr int arrow_damage = 5;
/// A new bow lasts about this many shots.
constexpr double shots_per_bow = 256;
// The wear at which a bow is used up. Divided by shots_per_bow it gives 65535 / 256, just under
// 256 for each shot.
constexpr double full_wear = 65535;

/// The arrow always lands where it hit. Without its shooter, who has left, it strikes nobody.
void arrow_impact(Game& game, const Impact& impact) {
  if (impact.hit_object && impact.thrower) {
    // The strike receives only a pointer to this local value, which is gone once the block ends.
    const DigCapabilities arrow_hit{.cap_punch_interval = 0, .cap_damage_groups = {{"fleshy", arrow_damage}}};
    impact.hit_object.obj_strike({.puncher = impact.thrower,
                                  .seconds_since_last_punch = 0,
                                  .capabilities = &arrow_hit,
                                  .direction = impact.throw_direction});
  }
  // What drops is the inventory arrow that load_bow looks for, not the flying item, so it can be
  // loaded again.
  game.objects.drop_item_at(impact.position, game.items.make_item_pile(throwing_arrow));
}

void define_throwing_recipes(Game& game) {
  constexpr char wood[] = "group:wood";
  constexpr char string[] = "farming:string";
  game.crafts.define_recipe(ShapedRecipe{
      .recipe_output = throwing_bow,
      .recipe_input = {{"", wood, string}, {wood, "", string}, {"", wood, string}},
  });
  // The number after the name is the count: one flint, one stick and one paper, stacked in a
  // column, make four arrows.
  game.crafts.define_recipe(ShapedRecipe{
      .recipe_output = "throwing:arrow 4",
      .recipe_input = {{"default:flint"}, {"default:stick"}, {"default:paper"}},
  });
}

}  // namespace

Throwing::Throwing(Game& game)
    : game_(game),
      translate_(game.tongulib.translator_for("throwing")),
      is_creative_(game.settings.setting_flag("creative_mode").value_or(false)),
      is_single_player_(game.settings.single_player_game()) {
  // The use handlers of both bows capture this object, so it must stay at its address and live as
  // long as the items can be used.
  game.items.define_tool(throwing_bow, {.item_title = translate_("Bow"),
                                        .icon_texture = "throwing_bow.png",
                                        .handle_use = [this](Game&, ItemPile& pile, PlayerHandle user,
                                                             const AimTarget&) { return load_bow(pile, user); }});
  // Kept out of the creative inventory, since a loaded bow is meant to come from load_bow.
  game.items.define_tool(throwing_loaded_bow,
                         {.item_title = translate_("Bow with arrow"),
                          .icon_texture = "throwing_bow_arrow.png",
                          .group_ratings = {{"not_in_creative_inventory", 1}},
                          .handle_use = [this](Game&, ItemPile& pile, PlayerHandle user, const AimTarget&) {
                            return shoot_bow(pile, user);
                          }});
  game.items.define_craft_item(throwing_arrow, {.item_title = translate_("Arrow"),
                                                .icon_texture = "throwing_arrow_inv.png",
                                                .group_ratings = {{"wieldview", 2}}});
  // Only what a flying arrow looks like; nobody holds it.
  game.items.define_craft_item(
      flying_arrow_name, {.icon_texture = "throwing_arrow.png", .group_ratings = {{"not_in_creative_inventory", 1}}});
  define_throwing_recipes(game);
}

/// Arrows are free only to a creative player in a game of his own.
PileResult Throwing::load_bow(ItemPile& pile, PlayerHandle user) const {
  const InventoryHandle inventory = user.player_inventory_handle();
  const ItemPile arrow = game_.items.make_item_pile(throwing_arrow);
  // The check comes before the creative exemption below, so even a player whose arrows are free
  // needs one in the main list. Without it the bow stays empty.
  if (!inventory.inv_holds("main", arrow)) return pile;

  if (!(is_creative_ && is_single_player_)) inventory.inv_withdraw("main", arrow);
  replace_keeping_wear(pile, throwing_loaded_bow);
  return pile;
}

/// A shot that cannot be made leaves the arrow in the bow.
PileResult Throwing::shoot_bow(ItemPile& pile, PlayerHandle user) const {
  // The arrow must be in flight before the bow is emptied.
  if (!throwing_shoot_arrow(user)) return pile;

  replace_keeping_wear(pile, throwing_bow);
  // Creative mode alone spares the bow, in multiplayer too, whereas a free arrow also needs a
  // single-player game. The wear is added after the swap and so lands on the empty bow.
  if (!is_creative_) pile.pile_add_wear(full_wear / shots_per_bow);
  return pile;
}

void Throwing::replace_keeping_wear(ItemPile& pile, const char* bow) const {
  // The wear must be read first, because the replacement overwrites the pile with a newly made
  // bow. A bow worn to 512 is still at 512 once loaded, and at about 768 after the shot.
  const int wear = pile.pile_wear();
  pile.pile_replace_with(game_.items.make_item_pile(bow));
  pile.pile_add_wear(wear);
}

bool Throwing::throwing_shoot_arrow(PlayerHandle player) const {
  // Checked before anything is thrown, so a player at an unusable position causes neither an arrow
  // nor a sound.
  if (!position_usable(player.obj_position())) return false;

  const ObjectHandle arrow = throw_item(game_, flying_arrow_name, player,
                                        {.speed = arrow_speed, .acceleration = arrow_drag, .on_impact = arrow_impact});
  if (!arrow) return false;
  // An arrow object without its entity could not act as an arrow, so it is removed and the shot
  // counts as failed, which leaves the bow loaded.
  if (!arrow.obj_entity_table()) {
    arrow.obj_despawn();
    return false;
  }
  game_.effects.play_sound({"throwing_sound"},
                           {.at_position = player.obj_position(), .sound_gain = 0.7, .hear_distance = 10});
  // The heading lies a quarter turn behind the player's look: a yaw of π/2 gives a heading of 0.
  arrow.obj_set_heading(player.player_look_yaw() - std::numbers::pi / 2);
  return true;
}

}  // namespace terravox
