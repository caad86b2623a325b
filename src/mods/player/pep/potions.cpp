/*
 * Lists potions in one table and registers each row twice: as an effect type, then as an item that
 * starts this effect by its name. The two helpers before the table build effects whose callback
 * repeats at a given interval; other rows use ready-made effects or, for the neutralizer, an empty
 * one. The loop completes each effect with its text, icon and group before handing it over.
 */
#include "builtin/tongulib/tongulib.hpp"
#include "mods/player/pep/pep.hpp"
#include "mods/player/pep/player_physics.hpp"
#include "mods/player/playereffects/playereffects.hpp"

namespace terravox {
namespace {

constexpr int refilled_breath = 10;

constexpr char bottle[] = "vessels:glass_bottle";
constexpr char wire[] = "voltics:wire_00000000_off";
constexpr char cane[] = "default:sugarcane";
constexpr char glow_dust[] = "default:glowstone_dust";

/// A potion with the effect that is its own.
struct Brew {
  // The other names derive from this one: "breath" gives the effect type "pepbreath", the item
  // "pep:breath" and the picture "pep_breath.png". It must therefore be unique within the table.
  std::string basename;
  std::string title;
  // Describes the running effect, while the title names the item.
  std::string hud_text;
  std::string group;
  /// Its text, icon and group are still to be filled in.
  PlayerEffectType effect;
  double duration = 0;
  std::string longdesc;
  // Ingredients in any order. Repeats are listed one by one, as with the eight canes for "breath",
  // and another potion can be an ingredient, as "pep:regen" is for "regen2".
  std::vector<std::string> recipe;
};

PlayerEffectType breath_effect(double interval) {
  const auto refill = [](PlayerHandle player) {
    // Only tops up: air of 4 becomes 10, while a player who has more than 10 loses nothing.
    if (player.player_air() < refilled_breath) player.player_set_air(refilled_breath);
    return EffectStart{};
  };
  return {.apply = refill, .repeat_interval = interval};
}

PlayerEffectType healing_effect(int health, double interval) {
  // The amount is captured by value because the callback runs after this function has returned.
  const auto heal = [health](PlayerHandle player) {
    // Adds to the health of the moment, so with an amount of 2 a health of 7 is set to 9.
    player.obj_set_health(player.obj_health() + health);
    return EffectStart{};
  };
  return {.apply = heal, .repeat_interval = interval};
}

}  // namespace

// The rows are filled by position, so a field added to or moved within `Brew` must be matched in
// each row.
void Pep::define_potions() {
  // clang-format off
  Brew brews[] = {
      {"speedplus", "Running Potion", "High Speed", "speed", movement_effect(speed_factor, 2.5), 60,
       "Drinking it will make you run faster for 60 seconds",
       {"default:pine_sapling", "default:cactus", "flowers:oxeye_daisy", "default:junglegrass", bottle}},

      {"speedminus", "Slug Potion", "Low Speed", "speed", movement_effect(speed_factor, 0.5), 60,
       "Drinking it will make you walk slower for 60 seconds",
       {"default:dry_grass", "default:ice", bottle}},

      {"breath", "Air Potion", "Perfect Breath", "breath", breath_effect(2), 30,
       "Drinking it gives you breath underwater for 60 seconds",
       {cane, cane, cane, cane, cane, cane, cane, cane, bottle}},

      {"regen", "Healing Potion", "Regeneration", "health", healing_effect(1, 2), 20,
       "Drinking it makes you regenerate health.\nEvery 2 seconds, you get 1 HP, 20 times in total",
       {"default:cactus", "farming:flour", "flowers:mushroom_brown", bottle}},

      {"regen2", "Healing Potion II", "Regeneration II", "health", healing_effect(2, 1), 30,
       "Drinking it makes you regenerate health quickly.\nEvery second you get 2 HP, 30 times in total",
       {"default:gold_ingot", "farming:flour", "pep:regen"}},

      {"grav0", "Non-Gravity Potion", "No Gravity", "gravity", movement_effect(gravity_factor, 0), 30,
       "When you drink this potion, gravity stops affecting you, as if you were in space.\n"
       "The effect lasts for 30 seconds",
       {wire, bottle}},

      // It works by sharing a group with the effect that it is to end.
      {"gravreset", "Gravity Neutralizer Potion", "Gravity Neutralizer", "gravity", {}, 0,
       "Drinking it will stop all gravity effects you currently have",
       {"pep:grav0", "default:steel_ingot"}},

      {"jumpplus", "High Jumping Potion", "High Jump", "jump", movement_effect(jump_factor, 2.5), 60,
       "Drinking it will make you jump higher for 60 seconds",
       {"flowers:tulip", "default:grass", wire, wire, bottle}},

      {"jumpminus", "Low Jumping Potion", "Low Jump", "jump", movement_effect(jump_factor, 0.5), 60,
       "Drinking it will make you jump lower for 60 seconds",
       {"default:leaves", "default:jungleleaves", "default:steel_ingot", "flowers:oxeye_daisy", bottle}},

      {"nightvision", "Night Vision Potion", "Night Vision", "nightvision", night_vision_effect(), 60,
       "Drinking it, you will see in the dark for 60 seconds.\nThe potion works only outdoors",
       {glow_dust, glow_dust, glow_dust, "flowers:mushroom_red", "flowers:mushroom_brown", bottle}},

      {"invisible", "Invisible Potion", "Invisible", "invisible", invisibility_effect(), 30,
       "Drinking it, you will invisible for 30 seconds",
       {"default:sapling", "default:junglesapling", "default:pine_sapling", "default:acacia_sapling",
        "default:birch_sapling", "flowers:mushroom_red", bottle}},

      {"mole", "Autodig Potion", "Autodig Mode", "autodig", autodig_effect(), 30,
       "Drinking it will start an effect which will attempt to mine any two blocks in front of you.\n"
       "The effect lasts for 30 seconds",
       {"default:pick_steel", "default:shovel_steel", bottle}},
  };
  // clang-format on

  const Translator& translate = game_.tongulib.translator_for("pep");
  // The reference is not const because the effect is moved out of its row; the other fields stay
  // usable for the item.
  for (Brew& brew : brews) {
    const std::string effect_type = "pep" + brew.basename;
    // Text, icon and group must be in place before the move below, since the row's effect is given
    // away there.
    brew.effect.description = translate(brew.hud_text);
    brew.effect.icon = "pep_" + brew.basename + ".png";
    // Potions with opposite effects share a group, as "speedplus" and "speedminus" share "speed".
    brew.effect.groups = {brew.group};
    effects_.register_effect_type(effect_type, std::move(brew.effect));
    // Title and long text are passed untranslated because `register_potion` translates them; only
    // the HUD text is translated in this loop.
    register_potion({.basename = brew.basename,
                     .contentstring = brew.title,
                     .longdesc = brew.longdesc,
                     .effect_type = effect_type,
                     .duration = brew.duration,
                     .recipe = brew.recipe});
  }
}

}  // namespace terravox
