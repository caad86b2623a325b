/*
 * Checks names and actions, stamps definitions with the mod they come from, and hands them to the
 * game's registries. The checks throw `ModError` before anything is handed over, so a refused
 * definition leaves nothing registered.
 */
#include "builtin/game/registration.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "platform/objects/objects.hpp"
#include "support/errors.hpp"

namespace terravox {
namespace {

bool is_name_character(char character) {
  const bool is_letter = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
  return is_letter || (character >= '0' && character <= '9') || character == '_';
}

// As this never returns, `check_registered_name` can read `*mod` after its test for a missing mod.
[[noreturn]] void refuse_name(std::string_view name, std::string_view reason) {
  throw ModError(fmt::format("Name {} does not follow naming conventions: {}", name, reason));
}

void require_action(const auto& function) {
  if (!function) throw ModError("Required field 'action' of type function");
}

}  // namespace

// While a mod "farm" is loading, "farm:wheat" comes back unchanged, ":other:wheat" comes back as
// "other:wheat", and a bare "wheat" is refused.
std::string check_registered_name(const ModRoster& mods, std::string_view name) {
  // Comes before the mod is looked up, so such a name is accepted even when no mod is loading.
  if (name.starts_with(':')) return std::string(name.substr(1));

  const std::optional<ModName> mod = mods.loading_mod_name();
  if (!mod) refuse_name(name, R"(":" prefix required while no mod is loading)");

  // Every item of every mod comes through here, so the prefix is compared in place rather than built.
  const bool has_prefix = name.size() > mod->size() && name.starts_with(*mod) && name[mod->size()] == ':';
  if (!has_prefix) refuse_name(name, fmt::format(R"("{}:" or ":" prefix required)", *mod));
  // A second colon is refused here, as in "farm:a:b", since a colon is not a name character.
  if (!std::ranges::all_of(name.substr(mod->size() + 1), is_name_character)) {
    refuse_name(name, "contains unallowed characters");
  }
  return std::string(name);
}

void define_entity(Game& game, std::string_view name, EntityTypeDef definition) {
  definition.registered_name = check_registered_name(game.mods, name);
  definition.origin_mod = game.mods.origin_mod();
  game.objects.add_entity_type(std::move(definition));
}

// No name is checked for this kind, only that there is a function to call.
void define_periodic_node_action(Game& game, PeriodicNodeAction action) {
  require_action(action.periodic_action_fn);
  action.origin_mod = game.mods.origin_mod();
  game.platform.node_actions.add(std::move(action));
}

void define_node_load_action(Game& game, NodeLoadAction action) {
  // Only checked: the name is kept as it was given, a leading colon too.
  check_registered_name(game.mods, action.load_action_name);
  require_action(action.load_action_fn);
  action.origin_mod = game.mods.origin_mod();
  game.platform.node_actions.add(std::move(action));
}

}  // namespace terravox
