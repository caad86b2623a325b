/*
 * Builds the village man and woman on a body that the trader shares, and renews people stored with
 * another body shape. village_person adds outfits, damage and the punch rule to
 * village_person_body. After activation, replace_model compares the person's box with body_bottom,
 * the constant that the definition uses too.
 */
#include "mods/creatures/mobs_npc/village_people.hpp"

#include <fmt/format.h>

#include "mods/mobs/mobs/mob.hpp"
#include "mods/mobs/mobs/mobs.hpp"

namespace terravox {
namespace {

/// The bottom of the body that people have had since they were last reshaped.
constexpr double body_bottom = -1.0;
constexpr int variants = 3;

/// Every hair, trousers and shirt, in that order of nesting.
std::vector<TextureSet> outfits(std::string_view body) {
  // Three choices in three places make 27 sets. The shirt changes fastest: the second set is hair
  // 1, trousers 1, shirt 2, and the fourth is hair 1, trousers 2, shirt 1.
  std::vector<TextureSet> sets;
  for (int hair = 1; hair <= variants; ++hair) {
    for (int pants = 1; pants <= variants; ++pants) {
      for (int shirt = 1; shirt <= variants; ++shirt) {
        sets.push_back({fmt::format("mobs_npc_{0}.png^mobs_npc_{0}_hair{1}.png^mobs_npc_{0}_pants{2}.png^"
                                    "mobs_npc_{0}_shirt{3}.png",
                                    body, hair, pants, shirt),
                        "blank.png", "blank.png"});
      }
    }
  }
  return sets;
}

/// Players never hurt them; other mobs and projectiles do.
bool punched_by_no_player(Mob& /*person*/, const Punch& punch) {
  // A punch without a puncher counts as one by no player. The handle is tested first, so that an
  // unset one is not asked what it is.
  return !punch.puncher || !punch.puncher.obj_is_player();
}

MobTypeDef village_person(std::string_view body, double damage) {
  MobTypeDef definition = village_person_body();
  definition.textures = outfits(body);
  definition.damage = damage;
  definition.do_punch = punched_by_no_player;
  definition.after_activate = [](Mob& person, std::string_view, double) { replace_model(person); };
  return definition;
}

}  // namespace

MobTypeDef village_person_body() {
  return {
      .type = MobKind::npc,
      .visual = VisualKind::mesh_model,
      .mesh = "mobs_npc.b3d",
      .collisionbox = {-0.35, body_bottom, -0.35, 0.35, 0.8, 0.35},
      .animation =
          {.speed_normal = 30,
           .clips = {{"stand", {0, 79}}, {"walk", {168, 187, 15}}, {"run", {168, 187, 30}}, {"punch", {189, 198}}}},
      .makes_footstep_sound = true,
      .hp_min = 15,
      .hp_max = 20,
      .fear_height = 3,
      .lava_damage = 3,
      .attacks_monsters = true,
      .attack_players = false,
  };
}

bool replace_model(Mob& person) {
  // Exact comparison works because -1.0 has an exact floating-point form. A new body_bottom makes
  // stored people with the old one count as outdated, and a definition with a different bottom of
  // its own would have its people replaced at each activation.
  if (person.look.collisionbox.min.y == body_bottom) return false;
  const ObjectHandle object = person.object();
  if (!object) return false;

  const Vec3 position = object.obj_position();
  // The position and type name are taken from the old person while it still exists. After a return
  // of true the caller must leave that person alone.
  person.game.objects.spawn_entity(position, person.type.name);
  object.obj_despawn();
  return true;
}

void define_village_people(Mobs& mobs, const Translator& S) {
  mobs.register_mob(village_man, village_person("man", 2));
  mobs.register_mob(village_woman, village_person("woman", 1));
  mobs.register_egg(village_man, {S("NPC Man"), "mobs_npc_man_egg.png"});
  mobs.register_egg(village_woman, {S("NPC Woman"), "mobs_npc_woman_egg.png"});
}

}  // namespace terravox
