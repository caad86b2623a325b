/*
 * Registers a plain and a tamed egg item for a mob, and hatches the mob when an egg is placed or
 * thrown. Both ways meet in spawn_mob(), whose result decides what becomes of the egg. A placed
 * egg is settled at once; a thrown one leaves the pile at the throw and hatches later, on impact.
 */
#include "mods/mobs/mobs/spawning/spawn_eggs.hpp"

#include <utility>

#include <fmt/format.h>

#include "builtin/game/entities/throwing.hpp"
#include "builtin/game/interaction/placing.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "builtin/game/registration.hpp"
#include "mods/mobs/mobs/appearance/labels.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "platform/players/effects.hpp"

namespace terravox {
namespace {

constexpr std::string_view tamed_suffix = "_set";
constexpr Vec2 flying_egg_scale{0.5, 0.5};

enum class EggKind { plain, tamed };
// Refused means that protection or the mob limit said no; failed means that the entity is unknown
// or did not spawn. Placing uses an egg up on hatched alone, and a throw drops an item at the
// impact on refused alone.
enum class Hatching { hatched, refused, failed };

std::string tamed_egg_name(std::string_view mob_name) {
  return fmt::format("{}{}", mob_name, tamed_suffix);
}

/// The player may have left since the egg was thrown, so there is only the name.
Hatching spawn_mob(Mobs& mobs, Vec3 position, std::string_view mob_name, std::string_view player_name) {
  Game& game = mobs.game;
  if (!game.objects.entity_registry().contains(mob_name)) return Hatching::failed;
  if (game.operations.position_protected(nearest_node(position), player_name)) return Hatching::refused;
  if (mobs.active_mobs.is_at_limit()) {
    mobs.send_limit_message(player_name);
    return Hatching::refused;
  }

  // The placeholder of an old name is gone at once, and would not tell whether it made its mob.
  const std::string_view type_name = mobs.resolve_alias(mob_name);
  const ObjectHandle object = game.objects.spawn_entity(position.raised(1), type_name);
  if (!object) return Hatching::failed;

  Mob* mob = as_mob(object);
  // An entity that is no mob still counts as hatched, but gets no owner. Nor does a monster, or a
  // mob that was asked for by an old name.
  if (mob && type_name == mob_name && mob->kind() != MobKind::monster) give_to_owner(*mob, player_name);
  return Hatching::hatched;
}

PileResult place_egg(Mobs& mobs, std::string_view mob_name, EggKind kind, ItemPile& pile, PlayerHandle placer,
                     const AimTarget& aim) {
  // A node that reacts to being used goes first, even if the player sneaks, and its answer then
  // replaces the hatching.
  if (auto answer = let_pointed_node_answer(mobs.game, pile, placer, aim, Sneaking::is_ignored)) return answer;
  if (!placer || !aim.is_node()) return pile;

  const Hatching result = spawn_mob(mobs, aim.aim_place_pos.center(), mob_name, placer.player_login_name());
  // A tamed egg is used up even where creative play would leave a plain one in the hand.
  if (result == Hatching::hatched && (kind == EggKind::tamed || !mobs.is_creative_alone(placer))) pile.pile_take();
  return pile;
}

void show_as_sprite(ObjectHandle egg, const ItemTypeDef* item) {
  // Without an item or an icon, the flying egg keeps the look that throw_item() gave it.
  if (!item || item->icon_texture.empty()) return;

  egg.obj_apply_properties([&](ObjectProperties& properties) {
    properties.ent_visual_kind = VisualKind::billboard;
    properties.ent_visual_scale = flying_egg_scale;
    properties.ent_textures = {item->icon_texture};
  });
}

PileResult throw_spawn_egg(Mobs& mobs, const std::string& mob_name, ItemPile& pile, PlayerHandle user) {
  if (!position_usable(user.obj_position())) return std::nullopt;

  // The impact comes after this function has returned, so the names are copied into the closure.
  // `mobs` is held by reference and has to outlive the flight.
  const auto hatch = [&mobs, mob_name, thrower = user.player_login_name()](Game& game, const Impact& impact) {
    if (spawn_mob(mobs, impact.position, mob_name, thrower) == Hatching::refused) {
      game.objects.drop_item_at(impact.position, game.items.make_item_pile(mob_name));
    }
  };
  // The plain egg's name would throw the mob itself.
  const std::string thrown_name = tamed_egg_name(mob_name);
  const ObjectHandle egg = throw_item(mobs.game, thrown_name, user, {.on_impact = hatch});
  // No egg in the air means nothing to pay for: the pile goes back untouched, without a sound.
  if (!egg) return pile;

  show_as_sprite(egg, mobs.game.items.find_item(thrown_name));
  mobs.game.effects.play_sound({"throwing_sound"},
                               {.at_position = user.obj_position(), .sound_gain = 0.7, .hear_distance = 10});
  if (!mobs.is_creative_alone(user)) pile.pile_take();
  return pile;
}

ItemTypeDef egg_item(Mobs& mobs, const std::string& mob_name, const MobEggDef& egg, EggKind kind) {
  // The kind matters for placing but not for throwing, so `place` captures it and `use` does not.
  // Both closures are kept in the item definition and therefore own their copy of the name.
  const auto place = [&mobs, mob_name, kind](Game& /*game*/, ItemPile& pile, PlayerHandle placer,
                                             const AimTarget& aim) {
    return place_egg(mobs, mob_name, kind, pile, placer, aim);
  };
  const auto use = [&mobs, mob_name](Game& /*game*/, ItemPile& pile, PlayerHandle user, const AimTarget& /*aim*/) {
    return throw_spawn_egg(mobs, mob_name, pile, user);
  };

  const bool is_tamed = kind == EggKind::tamed;
  // With `addegg`, a background of "wool.png" becomes
  // "(wool.png^[resize:64x64^[mask:mobs_egg_overlay.png)". The parentheses keep the result one
  // unit if more texture modifiers are added around it.
  ItemTypeDef item{
      .item_title = is_tamed ? mobs.S("@1 (Tamed)", egg.description) : egg.description,
      .icon_texture =
          egg.addegg ? fmt::format("({}^[resize:64x64^[mask:mobs_egg_overlay.png)", egg.background) : egg.background,
      .max_pile_size = 1,
      .group_ratings = {{"spawn_egg", is_tamed ? 2 : 1}},
      .handle_place = place,
      .handle_use = use,
  };
  // The tamed egg is hidden from the creative inventory in every world, the plain one when both
  // its definition and the creative setting ask for it.
  if (is_tamed || (egg.no_creative && mobs.settings.creative_mode)) {
    item.group_ratings.set("not_in_creative_inventory", 1);
  }
  return item;
}

}  // namespace

void define_spawn_eggs(Mobs& mobs, std::string_view mob_name, const MobEggDef& egg) {
  // The handlers get the checked name, because they look up the entity and the tamed item by it
  // later. The items themselves are registered under the name as it was passed in.
  const std::string entity_name = check_registered_name(mobs.game.mods, mob_name);
  mobs.game.items.define_craft_item(mob_name, egg_item(mobs, entity_name, egg, EggKind::plain));
  mobs.game.items.define_craft_item(tamed_egg_name(mob_name), egg_item(mobs, entity_name, egg, EggKind::tamed));
}

}  // namespace terravox
