/*
 * A single counter, `hornytimer`, drives both halves of this code, and `breed` advances it by one
 * per call. In a child it measures growth; in an adult in the mood it measures first the search
 * for a partner and then the rest. `mate` moves both partners past the search at once and leaves
 * the birth to a delayed job, so the two steps share only a handle and a position.
 */
#include "mods/mobs/mobs/keeping/breeding.hpp"

#include "mods/mobs/mobs/appearance/labels.hpp"
#include "mods/mobs/mobs/appearance/mob_effects.hpp"
#include "mods/mobs/mobs/life_cycle.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "mods/mobs/mobs/moving/movement.hpp"

namespace terravox {
namespace {

// In passes since the mood began.
constexpr double HORNY_TIME = 30;
// Added to `HORNY_TIME`: the mood ends at count 330, after 30 passes of searching and 300 without.
constexpr double HORNY_AGAIN_TIME = 300;
/// A mob is still taken as a partner for a while after its own search is over.
constexpr double partner_time = 40;

constexpr double mating_range = 3;
constexpr double pregnancy_seconds = 5;
constexpr double heart_height = 1.5;

constexpr ParticleBurst courting_hearts{
    .amount = 8, .texture = "heart.png", .min_size = 3, .max_size = 4, .radius = 1, .gravity = 0.1};
constexpr ParticleBurst birth_hearts{
    .amount = 15, .texture = "heart.png", .min_size = 1, .max_size = 2, .radius = 2, .gravity = 15, .glow = 5};

void grow_up(Mob& mob) {
  // Cleared before `wear_current_look`, which halves the look of a mob that is still a child. The
  // counter restarts because `feed` begins a mood only at 0.
  mob.child = false;
  mob.hornytimer = 0;
  wear_current_look(mob);
  if (mob.type.on_grown) {
    mob.type.on_grown(mob);
  } else {
    // Its larger body would stick in the ground.
    mob.object().obj_set_velocity({0, mob.jump_height(), 0});
  }
  mob_sound(mob, "mobs_spell");
}

/// "mobs_animal:sheep" for "mobs_animal:sheep_white".
std::string_view species_of(const Mob& mob) {
  const std::string_view name = mob.type.name;
  // The search for '_' starts at the colon, so the one in "mobs_animal" is passed over and the cut
  // falls at 17, after "sheep". With no later '_' the whole name is the species.
  return name.substr(0, name.find('_', name.find(':')));
}

bool can_mate(const Mob& mob, const Mob& other) {
  return &other != &mob && other.horny && other.hornytimer <= partner_time && species_of(other) == species_of(mob);
}

Mob* find_partner(const Mob& mob) {
  for (const ObjectHandle object : mob.mobs.nearby(mob.position(), mating_range)) {
    Mob* other = as_mob(object);
    if (other && can_mate(mob, *other)) return other;
  }
  return nullptr;
}

void give_birth(Mob& parent, Mob* partner, Vec3 position) {
  // A type's own handler replaces the hearts and the sound, and by returning false it also
  // prevents the child. Its partner argument may be null.
  if (!parent.type.on_breed) {
    effect(parent.game, position, birth_hearts);
    mob_sound(parent, "mobs_spell");
  } else if (!parent.type.on_breed(parent, partner)) {
    return;
  }

  Mob* child = as_mob(parent.game.objects.spawn_entity(position, parent.type.name));
  if (!child) return;

  // The child gets `base`, not `look`, which may show the parent as gotten.
  make_child(*child, parent.base);
  give_to_owner(*child, parent.owner());
}

void mate(Mob& mob, Mob& partner) {
  yaw_to_pos(mob, partner.position());
  yaw_to_pos(partner, mob.position());
  // At 31 neither searches on its next pass. This comes before the limit check, so a pair refused
  // a child rests as well.
  mob.hornytimer = HORNY_TIME + 1;
  partner.hornytimer = HORNY_TIME + 1;
  if (mob.mobs.active_mobs.is_at_limit()) {
    mob.mobs.send_limit_message(mob.owner());
    return;
  }

  // Only the handle of the partner is kept, since it may be gone in five seconds. The child
  // appears where the parent stood at mating.
  run_for_mob_after(mob, pregnancy_seconds, [other = partner.object(), position = mob.position()](Mob& parent) {
    give_birth(parent, as_mob(other), position);
  });
}

void pass_mood(Mob& mob) {
  ++mob.hornytimer;
  if (mob.hornytimer >= HORNY_TIME + HORNY_AGAIN_TIME) {
    mob.hornytimer = 0;
    mob.horny = false;
  } else if (mob.hornytimer <= HORNY_TIME) {
    effect(mob.game, mob.position().raised(heart_height), courting_hearts);
    if (Mob* partner = find_partner(mob)) mate(mob, *partner);
  }
}

}  // namespace

void make_child(Mob& mob, const MobLook& adult) {
  mob.child = true;
  // Its adult look is stored, so it still looks like its parent when loaded again and when grown.
  mob.base = adult;
  wear_current_look(mob);
}

void breed(Mob& mob) {
  if (mob.child) {
    ++mob.hornytimer;
    // From 0 this takes 1201 passes, fewer when the child is fed.
    if (mob.hornytimer > CHILD_GROW_TIME) grow_up(mob);
  } else if (mob.horny) {
    pass_mood(mob);
  }
}

}  // namespace terravox
