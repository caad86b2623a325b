/*
 * Builds the use handler of a food and carries out the eating of one item. The eat handlers are
 * asked first, and a pile from them replaces everything that follows. Otherwise one item is taken,
 * the user is fed, sound and crumbs are played, and the replacement goes to the hand or the
 * inventory.
 */
#include "builtin/game/interaction/eating.hpp"

#include <utility>

#include "builtin/common/handler_walk.hpp"
#include "builtin/game/interaction/dropping.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/players/hunger.hpp"
#include "platform/map/block_pos.hpp"
#include "platform/players/effects.hpp"

namespace terravox {
namespace {

constexpr double mouth_height = 1.3;
constexpr double leftover_drop_height = 0.5;

PileResult ask_eat_handlers(Game& game, const Meal& meal, ItemPile& pile, PlayerHandle user, const AimTarget& aim) {
  return run_handler_list(game.mods, game.handlers.item_eat_handlers, WalkMode::until_true, meal, pile, user, aim);
}

// With hunger on, `health_change` goes to the hunger component and health is not touched here.
// With it off, the poison is ignored and a change of 2 takes a health of 10 to 12.
void nourish(Game& game, const Meal& meal, PlayerHandle user) {
  if (game.hunger.is_enabled()) {
    game.hunger.hunger_eat(meal.health_change, user, meal.poison);
  } else {
    user.obj_set_health(user.obj_health() + meal.health_change);
  }
}

void play_eating_sound(Game& game, const ItemTypeDef& food, Vec3 position) {
  if (food.item_sounds.eat_sound) {
    game.effects.play_sound(*food.item_sounds.eat_sound, {.at_position = position, .hear_distance = 16});
  } else {
    game.effects.play_sound({"player_eat"}, {.at_position = position, .sound_gain = 0.3, .hear_distance = 10});
  }
}

void spray_crumbs(Game& game, const ItemTypeDef& food, PlayerHandle user) {
  const Vec3 mouth = user.obj_position().raised(mouth_height);
  const Vec3 look = user.player_look_vector();
  // All particles start at one point, and only the range of velocities spreads them. A look along
  // +z gives x from -1 to 1 and z from 0 to 2.
  game.effects.start_particle_emitter({
      .particle_count = 20,
      .spawn_duration = 0.1,
      .pos_min = mouth,
      .pos_max = mouth,
      .vel_min = {look.x - 1, 2, look.z - 1},
      .vel_max = {look.x + 1, 2, look.z + 1},
      .acc_min = {0, -5, 0},
      .acc_max = {0, -9, 0},
      .particle_texture = food.icon_texture,
  });
}

}  // namespace

ItemHandler make_eat_handler(int health_change, std::string replacement, int poison) {
  const Meal meal{health_change, std::move(replacement), poison};
  return [meal](Game& game, ItemPile& pile, PlayerHandle user, const AimTarget& aim) -> PileResult {
    if (!user) return std::nullopt;
    return eat_item_now(game, meal, pile, user, aim);
  };
}

ItemPile eat_item_now(Game& game, const Meal& meal, ItemPile& pile, PlayerHandle user, const AimTarget& aim) {
  if (PileResult result = ask_eat_handlers(game, meal, pile, user, aim)) return std::move(*result);

  // Looked up before the item is taken, since taking the last one leaves an empty pile that no
  // longer tells which food it was.
  const ItemTypeDef& food = game.items.table().definition_of(pile);
  pile.pile_take();
  nourish(game, meal, user);

  const Vec3 position = user.obj_position();
  if (!position_usable(position)) return pile;
  play_eating_sound(game, food, position);
  spray_crumbs(game, food, user);

  ItemPile replacement = game.items.make_item_pile(meal.replacement);
  // After the last item the replacement fills the emptied hand. With two of three left, the hand
  // keeps those and the replacement goes to "main", or drops near the user's feet when it does not
  // fit.
  if (pile.pile_is_empty()) {
    pile = std::move(replacement);
  } else {
    give_or_drop(game, user, std::move(replacement), position.raised(leftover_drop_height));
  }
  return pile;
}

}  // namespace terravox
