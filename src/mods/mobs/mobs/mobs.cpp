/*
 * Sets up the state that all mobs share and ties each creature type to an entity definition.
 * Registering a type stores it, indexes it by name and defines an entity whose factory makes a
 * `Mob` bound to that stored type. An alias defines a placeholder entity under the old name
 * instead, and also records the pair so that names can be resolved without an entity.
 */
#include "mods/mobs/mobs/mobs.hpp"

#include <memory>
#include <utility>

#include <fmt/format.h>

#include "builtin/common/scheduler.hpp"
#include "builtin/game/accounts/accounts.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/registration.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/mobs/mobs/keeping/feeding.hpp"
#include "mods/mobs/mobs/keeping/mob_items.hpp"
#include "mods/mobs/mobs/mob.hpp"
#include "mods/mobs/mobs/moving/riding/riding.hpp"
#include "mods/player/pep/pep.hpp"
#include "platform/players/chat.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

ObjectProperties object_properties(const MobType& type) {
  return {
      .ent_max_health = truncate_to_int(type.hp_max),
      .ent_collides_with_nodes = true,
      .ent_collision_box = type.collisionbox,
      .ent_selection_box = *type.selectionbox,
      .ent_step_height = type.stepheight,
      .ent_visual_kind = type.visual,
      .ent_visual_scale = type.visual_size,
      .ent_mesh_file = type.mesh,
      .ent_glow = type.glow,
      .ent_step_sounds = type.makes_footstep_sound,
  };
}

/// Stands for a mob type's old name, and hands its static data on to a mob of the new one.
class AliasPlaceholder final : public Entity {
 public:
  AliasPlaceholder(Objects& objects, std::string new_name) : objects_(objects), new_name_(std::move(new_name)) {}

  void handle_activate(std::string_view static_data, double /*seconds_stored*/) override {
    // The position comes from the placeholder's own object, so the new mob is spawned before that
    // object is removed.
    objects_.spawn_entity(entity_object_handle().obj_position(), new_name_, static_data);
    entity_object_handle().obj_despawn();
  }

 private:
  Objects& objects_;
  std::string new_name_;
};

}  // namespace

Mobs::Mobs(Game& host_game, PlayerApi& player_models, Pep* potions, ToolRanks* tool_ranks)
    : game(host_game),
      player_api(player_models),
      toolranks(tool_ranks),
      S(game.tongulib.translator_for("mobs")),
      settings(game.settings),
      terrain(game),
      active_mobs(settings.active_limit),
      spawn_abm_check([](NodePos /*pos*/, Node /*node*/, std::string_view /*name*/) { return false; }),
      pep_(potions) {
  add_name_form_handlers(*this);
  add_unseat_handlers(*this);
  define_mob_items(game, S);
  // A delay of 0 still leaves the marking to the scheduler, so that items registered after this
  // constructor but before that run are covered too.
  game.scheduler.run_after(0, [this] { mark_lures_nohit(game.items); });
}

const MobType& Mobs::register_mob(std::string_view name, MobTypeDef definition) {
  // A deque does not move its elements when it grows at the end, so the index and the factory
  // below can keep referring to this type after later registrations.
  const MobType& type =
      types_.emplace_back(check_registered_name(game.mods, name), std::move(definition), settings, game.items.table());
  types_by_name_[type.name] = &type;
  spawning_mobs[type.name] = {};
  // A registered type wins over an alias of the same name. Were the alias left in, `resolve_alias`
  // would lead away from the new type.
  aliases_.erase(type.name);

  const auto make_mob = [this, &type](Game& /*game*/) { return std::make_unique<Mob>(*this, type); };
  define_entity(game, name, {.initial_object_properties = object_properties(type), .make_entity = make_mob});
  return type;
}

void Mobs::alias_mob(std::string_view old_name, std::string_view new_name) {
  // Refuses an alias that would lead back to itself. With `a` leading to `b`, a call for `b` to
  // `a` resolves `a` to `b`, which equals the old name, and nothing is added.
  const bool closes_ring = resolve_alias(new_name) == old_name;
  if (game.objects.entity_registry().contains(old_name) || closes_ring) return;

  aliases_.emplace(old_name, new_name);
  const auto make_placeholder = [target = std::string(new_name)](Game& host) {
    return std::make_unique<AliasPlaceholder>(host.objects, target);
  };
  define_entity(game, fmt::format(":{}", old_name), {.make_entity = make_placeholder});
}

const MobType* Mobs::find_type(std::string_view name) const {
  const auto* type = find_entry(types_by_name_, name);
  return type ? *type : nullptr;
}

// Follows chains: with `a` to `b` and `b` to `c`, `a` gives `c`. The loop ends because `alias_mob`
// lets no ring arise. The result views either the argument or a string in `aliases_`, so it must
// not outlive them.
std::string_view Mobs::resolve_alias(std::string_view name) const {
  while (const std::string* target = find_entry(aliases_, name)) name = *target;
  return name;
}

bool Mobs::is_creative(std::string_view player_name) const {
  return settings.creative_mode || game.accounts.player_has_privileges(player_name, "creative");
}

bool Mobs::is_invisible(PlayerHandle player) const {
  return pep_ && pep_->is_invisible(player);
}

void Mobs::send_limit_message(std::string_view player_name) const {
  game.chat.send_chat_to(player_name, fmt::format("{}  ({} / {})", S("Active Mob Limit Reached!"), active_mobs.count(),
                                                  active_mobs.limit()));
}

}  // namespace terravox
