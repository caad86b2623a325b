/*
 * Leads names and nodes from stored worlds to their present forms in two ways. Where a new name is
 * enough, an alias is defined; where a stored node needs work, an action runs on it when its block
 * loads. Everything is set up at once by define_deprecated except the shape aliases, which wait on
 * the scheduler for the workbench.
 */
#include "mods/mechanisms/deprecated/deprecated.hpp"

#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "builtin/common/scheduler.hpp"
#include "builtin/game/registration.hpp"
#include "mods/mechanisms/deprecated/legacy_pistons.hpp"
#include "mods/mechanisms/deprecated/shape_aliases.hpp"
#include "mods/mechanisms/voltics_solarpanel/voltics_solarpanel.hpp"
#include "mods/player/workbench/workbench.hpp"

namespace terravox {
namespace {

/// Later than the workbench, which cuts its blocks at the first step.
constexpr double shape_alias_delay = 2;

// The old name comes first, the current one second. Several old names may share a target, as both
// railtrack:powerrail and railtrack:superrail become carts:powerrail, but an old name may appear
// only once.
constexpr std::pair<std::string_view, std::string_view> older_names[] = {
    {"default:pinetree", "default:pine_tree"},
    {"default:pinewood", "default:pine_wood"},
    {"default:gold_nugget", "default:gold_ingot"},
    {"default:sandstonecarved", "default:sandstonesmooth"},
    {"default:redsandstonecarved", "default:redsandstonesmooth"},
    {"default:ladder", "default:ladder_wood"},
    {"default:reeds", "default:sugarcane"},
    {"default:papyrus", "default:sugarcane"},
    {"hardened_clay:hardened_clay", "default:hardened_clay"},
    {"fences:fence_wood", "default:fence_wood"},
    {"voltics_solarpanel:solar_panel_inverted_off", "voltics_solarpanel:solar_panel_off"},
    {"voltics_solarpanel:solar_panel_inverted_on", "voltics_solarpanel:solar_panel_on"},
    {"railcart:cart", "carts:cart"},
    {"railcart:cart_entity", "carts:cart"},
    {"default:rail", "carts:rail"},
    {"railrunner:rail", "carts:rail"},
    {"railtrack:powerrail", "carts:powerrail"},
    {"railtrack:superrail", "carts:powerrail"},
    {"railtrack:brakerail", "carts:brakerail"},
    {"railtrack:switchrail", "carts:brakerail"},
    {"railrunner:detectorrail", "carts:detectorrail"},
    {"railrunner:startstoprail", "carts:brakerail"},
    {"railtrack:fixer", "default:stick"},
    {"railtrack:inspector", "default:stick"},
    {"carts:startstoprail", "carts:brakerail"},
};

/// The joined forms of the older wooden fence, each stored under a name of its own.
constexpr int fence_forms[] = {1, 2, 3, 11, 12, 13, 14, 21, 22, 23, 24, 32, 33, 34, 35};

// Every joined fence form leads to the one current fence, so fences:fence_wood_11 and
// fences:fence_wood_35 both become default:fence_wood.
void define_older_names(ItemRegistry& items) {
  for (const auto& [old_name, name] : older_names) items.define_alias(old_name, name);
  for (const int form : fence_forms)
    items.define_alias(fmt::format("fences:fence_wood_{}", form), "default:fence_wood");
}

/// Panels of the time before they ticked have no timer running.
void define_panel_timer_start(Game& game) {
  // Both forms are matched because a panel may have been stored in either state.
  define_node_load_action(game,
                          {.load_action_name = ":voltics_solarpanel:timer_start",
                           .action_label = "Enable the timers of solar panels stored before panels had timers",
                           .match_nodes = {"voltics_solarpanel:solar_panel_off", "voltics_solarpanel:solar_panel_on"},
                           .load_action_fn = [](Game& game, NodePos pos, Node) { start_panel_timer(game, pos); }});
}

}  // namespace

void define_deprecated(Game& game, const Workbench& workbench) {
  define_older_names(game.items);
  define_panel_timer_start(game);
  define_legacy_piston_upgrades(game);
  // The callback holds the game and the workbench by reference, so both must still exist two
  // seconds later. The list of nodes is asked for inside the callback; taken here, it would be
  // read before the workbench has cut its blocks.
  game.scheduler.run_after(shape_alias_delay,
                           [&game, &workbench] { define_shape_aliases(game.items, workbench.nodes()); });
}

}  // namespace terravox
