/*
 * Defines the egg and the fried egg, and what happens when an egg is thrown. Using an egg launches
 * it with a callback that runs later, on impact: it strikes whatever was hit and then rolls for a
 * chick. Both the use handler and the callback hold a reference to Mobs, which must therefore
 * outlive the items and the eggs in flight.
 */
#include "mods/creatures/mobs_animals/chicken_eggs.hpp"

#include "builtin/game/entities/throwing.hpp"
#include "builtin/game/interaction/eating.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "mods/creatures/mobs_animals/mobs_animals.hpp"
#include "mods/mobs/mobs/appearance/labels.hpp"
#include "mods/mobs/mobs/keeping/breeding.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/items/digging/dig_capabilities.hpp"
#include "platform/map/map.hpp"
#include "platform/players/effects.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

constexpr std::string_view fried_egg = "mobs_animals:chicken_egg_fried";
/// The earlier name, which the egg still answers to.
constexpr std::string_view thrown_egg = "mobs:chicken_egg";
constexpr int hatching_chance = 8;
constexpr Vec2 flying_egg_scale{0.5, 0.5};

// Needs a struck object as well as a thrower to answer for the blow, so an egg that lands on the
// ground does no damage.
void strike_with_egg(const Impact& impact) {
  if (!impact.hit_object || !impact.thrower) return;

  const DigCapabilities egg_hit{.cap_punch_interval = 0, .cap_damage_groups = {{"fleshy", 1}}};
  impact.hit_object.obj_strike({.puncher = impact.thrower,
                                .seconds_since_last_punch = 0,
                                .capabilities = &egg_hit,
                                .direction = impact.throw_direction});
}

/// Only open ground of a known kind can take a chick.
bool has_room_for_chick(Node node) {
  return !node.is_ignore() && node.definition() && !node.traits().is_solid;
}

// Runs only after a won roll. The thrower is tested before the name is read, since the handle may
// be empty by the time the egg lands.
void hatch(Mobs& mobs, const Impact& impact) {
  Game& game = mobs.game;
  const std::string player_name = impact.thrower ? impact.thrower.player_login_name() : "";
  // The chick appears one node above the impact, and protection and room are checked for that
  // cell, not for the spot that was struck.
  const Vec3 position = impact.position.raised(1);
  const NodePos cell = nearest_node(position);
  if (game.operations.position_protected(cell, player_name)) {
    // On protected ground the egg is given back as an item instead of hatching. Where there is
    // merely no room, it is lost.
    game.objects.drop_item_at(position, game.items.make_item_pile(chicken_egg));
    return;
  }
  if (!has_room_for_chick(game.map.read_node(cell))) return;

  Mob* chick = as_mob(game.objects.spawn_entity(position, chicken_name));
  if (!chick) return;
  // The spawned chicken only becomes a chick here, and then passes to the thrower.
  make_child(*chick);
  give_to_owner(*chick, player_name);
}

// The blow does not depend on the roll: each impact strikes, and one in eight also tries to hatch.
void on_egg_impact(Mobs& mobs, const Impact& impact) {
  strike_with_egg(impact);
  if (mobs.game.random.one_in(hatching_chance)) hatch(mobs, impact);
}

// No egg is spent until one is in the air. An unusable position ends the call without a pile, and
// a failed throw returns the pile unchanged.
PileResult throw_egg(Mobs& mobs, ItemPile& pile, PlayerHandle user) {
  if (!position_usable(user.obj_position())) return std::nullopt;

  // Captures nothing but mobs, because the callback outlives this call and the pile with it.
  const auto impact = [&mobs](Game& /*game*/, const Impact& hit) { on_egg_impact(mobs, hit); };
  const ObjectHandle egg = throw_item(mobs.game, thrown_egg, user, {.on_impact = impact});
  if (!egg) return pile;

  // Dresses the flying object as a flat picture of the egg at half size.
  egg.obj_apply_properties([](ObjectProperties& properties) {
    properties.ent_visual_kind = VisualKind::billboard;
    properties.ent_visual_scale = flying_egg_scale;
    properties.ent_textures = {"mobs_chicken_egg.png"};
  });
  mobs.game.effects.play_sound({"throwing_sound"},
                               {.at_position = user.obj_position(), .sound_gain = 0.7, .hear_distance = 10});
  // Taken only after a successful throw, and not at all from a player whom is_creative_alone
  // accepts.
  if (!mobs.is_creative_alone(user)) pile.pile_take();
  return pile;
}

}  // namespace

void define_chicken_eggs(Mobs& mobs, const MobsAnimals& mod) {
  ItemRegistry& items = mobs.game.items;
  // Using the egg throws it, so it cannot be eaten raw this way although it is in the food group.
  // The fried egg has an eating handler instead.
  const auto use = [&mobs](Game& /*game*/, ItemPile& pile, PlayerHandle user, const AimTarget& /*aim*/) {
    return throw_egg(mobs, pile, user);
  };
  items.define_craft_item(chicken_egg, {.item_title = mod.S("Egg"),
                                        .icon_texture = "mobs_chicken_egg.png",
                                        .group_ratings = {{"food", 1}, {"egg", 1}},
                                        .handle_use = use});
  items.define_craft_item(fried_egg, {.item_title = mod.S("Fried Egg"),
                                      .icon_texture = "mobs_chicken_egg_fried.png",
                                      .group_ratings = {{"flammable", 2}, {"food", 1}},
                                      .handle_use = make_eat_handler(3)});
  mobs.game.crafts.define_recipe(SmeltingRecipe{std::string(fried_egg), std::string(chicken_egg)});
}

}  // namespace terravox
