/*
 * Turns a potion definition into a craft item that is drunk on place or secondary use and hurled
 * on plain use. Registration builds one small value and binds copies of it into the item's
 * handlers, and a throw binds a further copy into the sprite's impact callback. Drinking and
 * splashing a player end in the same step: bubbles first, then the timed effect, then a sound.
 */
#include <functional>

#include "builtin/game/interaction/dropping.hpp"
#include "builtin/game/interaction/placing.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/player/pep/pep.hpp"
#include "mods/player/playereffects/playereffects.hpp"
#include "mods/protocols/long_description.hpp"
#include "mods/world/default/items/sprite_throw.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/objects/objects.hpp"
#include "platform/players/effects.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

constexpr double mouth_height = 1.2;
constexpr double splash_radius = 1.5;

// The texture name comes from the item name, so "pep:breath" uses "pep_breath_particle.png". A
// particle starts upward at 2 and is pulled down at 4 to 8, so it rises for a quarter to half a
// second and falls for the rest of its 2 seconds.
ParticleEmitter bubbles(std::string_view item_name, Vec3 position) {
  return {.particle_count = 50,
          .spawn_duration = 0.2,
          .pos_min = position,
          .pos_max = position,
          .vel_min = {-1, 2, -1},
          .vel_max = {1, 2, 1},
          .acc_min = {0, -4, 0},
          .acc_max = {0, -8, 0},
          .life_min = 2,
          .life_max = 2,
          .size_min = 0.5,
          .size_max = 1.5,
          .particle_texture = replace_all(item_name, ":", "_") + "_particle.png",
          .particle_glow = 3};
}

/// The player who was hit, or else one who stands near, the thrower included. Absent when there is nobody.
PlayerHandle find_splashed_player(Game& game, const Impact& impact) {
  if (const PlayerHandle hit = impact.hit_object.as_player()) return hit;

  // Takes the first player in the order the search yields them, who need not be the nearest.
  for (const ObjectHandle object : game.objects.nearby_objects(impact.position, splash_radius)) {
    if (object.obj_is_player()) return object.as_player();
  }
  return {};
}

/// What one kind of potion does when it is used. Handlers and potions in flight keep a copy.
struct Potion {
  // Shared by all copies, so it must outlive the registered handlers and any potion still in
  // flight.
  PlayerEffects* effects;
  std::string item_name;
  std::string texture;
  std::string effect_type;
  double duration;

  void act_on(Game& game, PlayerHandle player, Vec3 position) const {
    game.effects.start_particle_emitter(bubbles(item_name, position));
    // Without an effect type, use shows the bubbles but starts no effect and plays no spell sound.
    if (effect_type.empty()) return;

    effects->apply_effect_type(effect_type, duration, player);
    game.effects.play_sound({"mobs_spell"}, {.at_position = position, .hear_distance = 10});
  }

  // The glass is heard on each impact, but bubbles and effect need a player to act on.
  void shatter(Game& game, const Impact& impact) const {
    game.effects.play_sound({"default_break_glass"}, {.at_position = impact.position, .hear_distance = 20});
    if (const PlayerHandle player = find_splashed_player(game, impact)) act_on(game, player, impact.position);
  }

  PileResult drink(Game& game, ItemPile& pile, PlayerHandle user, const AimTarget& aim) const {
    // An answer ends the use here, before this method starts an effect or takes from the pile.
    if (auto answer = let_pointed_node_answer(game, pile, user, aim)) return answer;
    if (!user) return pile;

    const Vec3 mouth = user.obj_position().raised(mouth_height);
    act_on(game, user, mouth);
    if (!uses_items_for_free(game, user)) {
      // The bottle is given only where a potion was taken; otherwise free use would produce
      // endless bottles.
      pile.pile_take();
      give_or_drop(game, user, game.items.make_item_pile("vessels:glass_bottle"), mouth);
    }
    return pile;
  }

  PileResult hurl(Game& game, ItemPile& pile, PlayerHandle user, const AimTarget& aim) const {
    if (auto answer = let_pointed_node_answer(game, pile, user, aim)) return answer;

    // The callback owns a copy of this potion, so the impact depends neither on the pile nor on
    // the handler that threw it.
    throw_sprite(game, item_name, user, {.texture = texture, .scale = 0.5},
                 {.speed = 19, .acceleration = 0, .on_impact = std::bind_front(&Potion::shatter, *this)});
    if (!uses_items_for_free(game, user)) pile.pile_take();
    return pile;
  }
};

}  // namespace

void Pep::register_potion(const PotionDef& definition) {
  const Potion potion{.effects = &effects_,
                      .item_name = "pep:" + definition.basename,
                      .texture = "pep_" + definition.basename + ".png",
                      .effect_type = definition.effect_type,
                      .duration = definition.duration};
  // An empty recipe defines no craft, but the item is still registered.
  if (!definition.recipe.empty()) {
    game_.crafts.define_recipe(AnyOrderRecipe{.recipe_output = potion.item_name, .recipe_input = definition.recipe});
  }

  const Translator& translate = game_.tongulib.translator_for("pep");
  // The leading colon lets other mods add potions too.
  game_.items.define_craft_item(":" + potion.item_name,
                                {.item_title = translate(definition.contentstring),
                                 .icon_texture = potion.texture,
                                 .held_texture = potion.texture,
                                 .group_ratings = {{"vessel", 1}, {"potion", 1}},
                                 .handle_place = std::bind_front(&Potion::drink, potion),
                                 .handle_secondary_use = std::bind_front(&Potion::drink, potion),
                                 .handle_use = std::bind_front(&Potion::hurl, potion),
                                 .extensions = Extensions::of(LongDescription{translate(definition.longdesc)})});
}

}  // namespace terravox
