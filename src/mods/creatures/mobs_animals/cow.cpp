/*
 * Registers the cow and handles its milking. The gotten flag means that the cow has been milked,
 * and cow.food counts its meals; enough feedings or grazing clear the flag again. A click goes to
 * feeding first and comes to milking if feeding did not use it. The cheese made from the milk is
 * set up in the same call.
 */
#include "mods/creatures/mobs_animals/cow.hpp"

#include <fmt/format.h>

#include "builtin/game/interaction/dropping.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/creatures/mobs_animal/mobs_animal.hpp"
#include "mods/creatures/mobs_animals/dairy.hpp"
#include "mods/creatures/mobs_animals/mobs_animals.hpp"
#include "mods/mobs/mobs/keeping/feeding.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "platform/players/chat.hpp"

namespace terravox {
namespace {

constexpr std::string_view cow_name = "mobs_animals:cow";
/// Cows once had this name, which the egg keeps; it spawns a wild cow of today's name.
constexpr std::string_view earlier_cow_name = "mobs_animal:cow";
constexpr std::string_view empty_bucket = "bucket:bucket_empty";
constexpr std::string_view milk_bucket = "bucket:bucket_milk";

constexpr int feed_count = 8;
/// A feeding that leaves more on the count than this makes milk again.
constexpr int feedings_for_milk = 6;
// A graze must bring the count to 8, whereas a feeding that leaves 7 already suffices, because
// that limit is tested with > 6.
constexpr int grass_meals_for_milk = 8;
constexpr double milk_drop_height = 0.5;

// The bucket goes to the player if it fits; otherwise it drops half a node above the cow's
// position.
void give_milk(Mob& cow, PlayerHandle milker) {
  give_or_drop(cow.game, milker, cow.game.items.make_item_pile(milk_bucket), cow.position().raised(milk_drop_height));
}

// Anyone may milk, as neither taming nor owner is asked for. A cow already milked costs no bucket
// and just earns the player a message.
void milk(Mob& cow, PlayerHandle milker, ItemPile buckets, const Translator& S) {
  if (cow.gotten) {
    cow.game.chat.send_chat_to(milker.player_login_name(), S("Cow already milked!"));
    return;
  }
  // The pile is a copy of the hand, so it is written back before the milk is given. Done the other
  // way round, it could overwrite a milk bucket that had landed in the same slot.
  buckets.pile_take();
  milker.player_set_wielded_pile(std::move(buckets));
  give_milk(cow, milker);
  cow.gotten = true;
}

void on_cow_click(Mob& cow, PlayerHandle clicker, const Translator& S) {
  const FeedResult fed = feed_tame(cow, clicker, {.feed_count = feed_count});
  // Must come before the early return, since a feeding uses up the click. A count of 7 renews the
  // milk, a count of 6 does not.
  if (was_fed(fed) && cow.food > feedings_for_milk) cow.gotten = false;
  if (used_click(fed) || cow.child) return;

  ItemPile held = clicker.player_wielded_pile();
  if (held.is(empty_bucket)) milk(cow, clicker, std::move(held), S);
}

/// Eight meals make milk, whether or not the cow was milked.
bool on_cow_graze(Mob& cow, NodePos /*pos*/, std::string_view /*old_node*/, std::string_view /*new_node*/) {
  // With a count of 7 the next graze makes 8, sets the count to 0 and readies the milk. The reset
  // also happens in a cow not yet milked, so meals are not saved up for later.
  ++cow.food;
  if (cow.food >= grass_meals_for_milk) {
    cow.food = 0;
    cow.gotten = false;
  }
  return true;
}

// The click handler keeps a reference to the translator for its message, so S must live as long as
// the cow's type. Both kinds of replacement, plants and grassy soil, lead to on_cow_graze and
// count as one meal each.
MobTypeDef cow_definition(const Translator& S) {
  return {
      .type = MobKind::animal,
      .description = S("Cow"),
      .visual = VisualKind::mesh_model,
      .mesh = "mobs_cow.b3d",
      .textures = {{"mobs_cow.png"}, {"mobs_cow2.png"}, {"mobs_cow3.png"}},
      .collisionbox = {-0.9, -0.01, -0.9, 0.9, 1.65, 0.9},
      .animation = {.speed_normal = 15,
                    .clips = {{"stand", {0, 30}}, {"walk", {35, 65}}, {"run", {105, 135}}, {"punch", {70, 100}}}},
      .makes_footstep_sound = true,
      .sounds = {.random = "mobs_cow", .attack = "mobs_cow"},
      .hp_min = 8,
      .hp_max = 12,
      .damage = 2,
      .view_range = 10,
      .run_velocity = 3,
      .fear_height = 2,
      .drops =
          MobDropList{
              {"mobs:meat_raw"}, {"mobs:meat_raw", 2}, {"mobs:meat_raw", 2}, {"mobs:leather", 2}, {"mobs:leather", 2}},
      .orbs = OrbRange{3, 5},
      .follow = {"flora", "farming:wheat"},
      .replace_rate = 10,
      .replace_what = {{{"group:flora"}, "air", 0}, {{"default:dirt_with_grass"}, "default:dirt", -1}},
      .on_rightclick = [&S](Mob& cow, PlayerHandle clicker) { on_cow_click(cow, clicker, S); },
      .on_replace = on_cow_graze,
  };
}

}  // namespace

void define_cow(Mobs& mobs, const MobsAnimals& mod, const MobsAnimal& first_mod) {
  mobs.register_mob(cow_name, cow_definition(mod.S));
  mobs.spawn({
      .name = std::string(cow_name),
      .nodes = first_mod.spawn_nodes,
      .min_light = 5,
      .chance = 20000,
      .min_height = 0,
      .day_toggle = SpawnTime::day,
  });
  // The egg under the earlier name spawns its placeholder, which the framework skips for the cow itself.
  mobs.alias_mob(earlier_cow_name, cow_name);
  // The name passed is ":mobs_animal:cow", with a leading colon because its prefix is that of the
  // other creature mod, not this one's.
  mobs.register_egg(fmt::format(":{}", earlier_cow_name), {mod.S("Cow Egg"), "mobs_cow_egg.png"});
  define_dairy(mobs.game, mod.S);
}

}  // namespace terravox
