/*
 * Registers a sheep type for each dye colour and gives them shearing, dyeing and wool that grows
 * back. A sheep's colour is not stored but read back from its type name, so names, textures and
 * wool items hang on the same prefix and dye key. A click goes to feeding first, and one that
 * feeding leaves unused may reach shearing or dyeing. The gotten flag says that the wool is off;
 * whoever changes it also calls show_fleece, so that state and look agree.
 */
#include "mods/creatures/mobs_animal/sheep.hpp"

#include <fmt/format.h>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "mods/creatures/mobs_animal/mobs_animal.hpp"
#include "mods/mobs/mobs/appearance/labels.hpp"
#include "mods/mobs/mobs/fighting/death.hpp"
#include "mods/mobs/mobs/keeping/feeding.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "mods/world/dye/dye.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

constexpr std::string_view sheep_prefix = "mobs_animal:sheep_";
constexpr std::string_view woolly_mesh = "mobs_sheep.b3d";
constexpr std::string_view shorn_mesh = "mobs_sheep_shaved.b3d";
constexpr std::string_view shorn_texture = "mobs_sheep.png^mobs_sheep_shaved.png";
constexpr std::string_view shears = "mobs:shears";

constexpr int feed_count = 8;
/// A feeding that leaves more on the count than this brings the fleece back.
constexpr int feedings_for_fleece = 6;
// Tested with >=, unlike the limit for feedings: a graze must bring the count to 8, while a
// feeding that leaves it at 7 is enough. Both read the same sheep.food.
constexpr int grass_meals_for_fleece = 8;
/// A hundredth of the shears' life.
constexpr double shearing_wear = max_wear / 100;
constexpr int most_wool_shorn = 3;

/// Only these colours appear by themselves; the grey ones also on snow.
constexpr std::string_view wild_colours[] = {"white", "grey", "dark_grey", "black", "brown"};
// Counts from the front of wild_colours, so the order there matters: white, grey and dark_grey at
// indexes 0 to 2 may appear on snow, black and brown may not.
constexpr std::size_t colours_on_snow = 3;

// Cuts the prefix off the type name: "mobs_animal:sheep_dark_grey" gives "dark_grey". The type
// must be one named by sheep_name, and the view points into that name, so it must not outlive it.
std::string_view colour_of(const Mob& sheep) {
  return std::string_view(sheep.type.name).substr(sheep_prefix.size());
}

std::string sheep_name(std::string_view colour) {
  return fmt::format("{}{}", sheep_prefix, colour);
}

std::string fleece_texture(std::string_view colour) {
  return fmt::format("mobs_sheep.png^mobs_sheep_{}.png", colour);
}

// Swaps texture and mesh in one go, since each texture belongs to its own mesh. It leaves gotten
// alone; that is up to the caller.
void show_fleece(const Mob& sheep, bool shorn) {
  sheep.object().obj_apply_properties([&](ObjectProperties& properties) {
    properties.ent_textures = {shorn ? std::string(shorn_texture) : fleece_texture(colour_of(sheep))};
    properties.ent_mesh_file = shorn ? shorn_mesh : woolly_mesh;
  });
}

// Does no harm to a sheep that still has its wool, as it sets the same values again. That is why
// on_sheep_click can call it without looking at gotten.
void grow_fleece(Mob& sheep) {
  sheep.gotten = false;
  show_fleece(sheep, false);
}

/// Only its owner may shear or dye a grown, tamed sheep that has its wool.
bool lets_owner_work(const Mob& sheep, PlayerHandle clicker) {
  return !sheep.gotten && !sheep.child && sheep.tamed && clicker.player_login_name() == sheep.owner();
}

void shear(Mob& sheep, PlayerHandle owner, ItemPile tool) {
  Game& game = sheep.game;
  const int count = game.random.random_int_between(1, most_wool_shorn);
  ItemPile wool = game.items.make_item_pile(fmt::format("wool:{}", colour_of(sheep))).with_count(count);
  game.operations.drop_item_stack(wool, PlayerHandle{}, sheep.position());

  // The tool is a copy of the wielded pile, so the wear takes effect only when the pile is put
  // back into the hand.
  tool.pile_add_wear(shearing_wear);
  owner.player_set_wielded_pile(std::move(tool));
  // Bars a second shearing, and dyeing too, until grow_fleece clears it.
  sheep.gotten = true;
  show_fleece(sheep, true);
}

/// While the health shows, the name is put aside.
std::string own_name(const Mob& sheep) {
  // Takes the name put aside if there is one, then the shown tag, then an empty text, which dye
  // reads as a sheep without a name.
  return sheep.nametag2.value_or(sheep.nametag.value_or(""));
}

/// A new sheep of the dye's colour takes the old one's place, keeping its owner and its labels.
void dye(Mob& sheep, PlayerHandle owner, ItemPile dye_pile) {
  const std::string_view item = dye_pile.pile_item_name();
  // Keeps what follows the colon: "dye:red" becomes "red", which must match a registered sheep
  // colour.
  const std::string_view colour = item.substr(item.find(':') + 1);
  // Dyeing a sheep its own colour costs no dye and leaves the animal in place.
  if (colour == colour_of(sheep)) return;

  // The new sheep is spawned before the old one goes. If that fails, the old sheep stays and the
  // dye is not spent.
  Mob* dyed = as_mob(sheep.game.objects.spawn_entity(sheep.position(), sheep_name(colour)));
  if (!dyed) return;

  // Copied before remove_mob, because the old sheep is not to be read after it. From there on the
  // code works through dyed, even to reach the mobs.
  const std::string infotext = sheep.infotext;
  const std::string name = own_name(sheep);
  remove_mob(sheep);

  dyed->infotext = infotext;
  if (!name.empty()) dyed->nametag = name;
  dyed->own.owner = owner.player_login_name();
  dyed->tamed = true;
  dyed->object().obj_apply_properties([&](ObjectProperties& properties) { properties.ent_hover_text = infotext; });
  update_tag(*dyed);

  if (!dyed->mobs.is_creative_alone(owner)) dye_pile.pile_take();
  owner.player_set_wielded_pile(std::move(dye_pile));
}

// Feeding that leaves the count at 7 or more brings the fleece back, and this must be checked
// before the early return, since a feeding uses up the click.
void on_sheep_click(Mob& sheep, PlayerHandle clicker) {
  const FeedResult fed = feed_tame(sheep, clicker, {.feed_count = feed_count});
  if (was_fed(fed) && sheep.food > feedings_for_fleece) grow_fleece(sheep);
  if (used_click(fed) || !lets_owner_work(sheep, clicker)) return;

  ItemPile held = clicker.player_wielded_pile();
  if (held.is(shears)) {
    shear(sheep, clicker, std::move(held));
  } else if (held.pile_item_name().find("dye:") != std::string_view::npos) {
    dye(sheep, clicker, std::move(held));
  }
}

// A shorn sheep with a count of 7 reaches 8 here, drops to 0 and gets its wool. While the wool is
// on, the count runs on without a reset, so a sheep shorn at a count of 12 regrows at its next
// meal.
bool on_sheep_graze(Mob& sheep, NodePos /*pos*/, std::string_view /*old_node*/, std::string_view /*new_node*/) {
  ++sheep.food;
  if (sheep.food >= grass_meals_for_fleece && sheep.gotten) {
    sheep.food = 0;
    grow_fleece(sheep);
  }
  return true;
}

// The colour goes into the texture and the wool drop, while the title is the same for all. The
// shorn mesh and texture are the constants that show_fleece uses, so both ways of showing a shorn
// sheep match.
MobTypeDef sheep_definition(const Translator& S, std::string_view colour) {
  return {
      .type = MobKind::animal,
      .description = S("Sheep"),
      .visual = VisualKind::mesh_model,
      .mesh = std::string(woolly_mesh),
      .textures = {{fleece_texture(colour)}},
      .gotten_texture = {std::string(shorn_texture)},
      .gotten_mesh = std::string(shorn_mesh),
      .collisionbox = {-0.4, -1, -0.4, 0.4, 0.3, 0.4},
      .animation = {.speed_normal = 15, .clips = {{"stand", {0, 80}}, {"walk", {81, 100}}}},
      .makes_footstep_sound = true,
      .sounds = {.random = "mobs_sheep", .damage = "mobs_sheep_angry"},
      .hp_min = 6,
      .hp_max = 10,
      .jump_height = 3,
      .fear_height = 3,
      .drops = MobDropList{{"mobs:meat_raw"}, {"mobs:meat_raw", 2}, {fmt::format("wool:{}", colour)}},
      .orbs = OrbRange{2, 4},
      .passive = true,
      .runaway = true,
      .stay_near = StayNear{{"farming:straw"}, 10},
      .follow = {"flora", "farming:wheat"},
      .replace_rate = 10,
      .replace_what = {{{"group:flora"}, "air", -1}, {{"default:dirt_with_grass"}, "default:dirt", -2}},
      .on_rightclick = on_sheep_click,
      .on_replace = on_sheep_graze,
  };
}

// The bare ground is spawn_nodes without its three snow nodes. The names spawned here are
// registered from the dye list, so each wild colour must also be a dye key.
void define_sheep_spawning(Mobs& mobs, const MobsAnimal& mod) {
  const NameList bare_ground{"default:dirt", "default:sand", "default:redsand", "default:dirt_with_grass",
                             "default:dirt_with_dry_grass"};
  for (std::size_t index = 0; index < std::size(wild_colours); ++index) {
    mobs.spawn({
        .name = sheep_name(wild_colours[index]),
        .nodes = index < colours_on_snow ? mod.spawn_nodes : bare_ground,
        .min_light = 7,
        .chance = 100000,
        .min_height = 0,
        .day_toggle = SpawnTime::day,
    });
  }
}

}  // namespace

void define_sheep(Mobs& mobs, const MobsAnimal& mod, const Dye& dye) {
  ItemRegistry& items = mobs.game.items;
  for (const DyeEntry& colour : dye.dyes) {
    const std::string name = sheep_name(colour.key);
    mobs.register_mob(name, sheep_definition(mod.S, colour.key));
    // Every colour's name gives the one sheep egg; the white sheep's own alias gives way to the egg itself.
    items.define_alias(name, sheep_name("white"));
  }
  define_sheep_spawning(mobs, mod);
  // Comes after the loop, which has already pointed the white name at itself. This call puts a
  // real item behind it, and thereby behind the aliases of the other colours.
  mobs.register_egg(sheep_name("white"), {mod.S("Sheep Egg"), "mobs_sheep_white_egg.png"});
}

}  // namespace terravox
