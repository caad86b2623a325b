/*
 * Changes ground nodes over time by three periodic rules: lit dirt takes on a cover, covered dirt
 * falls back to plain dirt beneath a smothering node, and cobble forms near water turn mossy.
 * Spreading and withering are separate actions that share one group name, so a kind of dirt in
 * that group both spreads and withers. Each rule handles a single node per call and reads its
 * surroundings afresh from the map.
 */
#include "mods/world/default/plants/ground_cover.hpp"

#include <algorithm>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/registration.hpp"
#include "mods/world/default/plants/growth_light.hpp"
#include "platform/map/actions/node_actions.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

constexpr char covered_dirt[] = "group:spreading_dirt_type";

struct MossyForm {
  std::string_view bare;
  std::string_view mossy;
};

// The first column supplies the nodes to match and the second their replacements, so a new row is
// enough to add a form.
constexpr MossyForm mossy_forms[] = {
    {"default:cobble", "default:mossycobble"},
    {"stairs:slab_default_cobble", "stairs:slab_default_mossycobble"},
    {"stairs:stair_default_cobble", "stairs:stair_default_mossycobble"},
    {"stairs:innerstair_default_cobble", "stairs:innerstair_default_mossycobble"},
    {"stairs:outerstair_default_cobble", "stairs:outerstair_default_mossycobble"},
    {"walls:cobble", "walls:mossycobble"},
};

// The first match wins, and an empty result leaves the dirt as it is.
std::optional<std::string_view> dirt_seeded_by(Node above) {
  if (above.is("default:snow")) return "default:dirt_with_snow";
  if (above.rating("grass") != 0) return "default:dirt_with_grass";
  if (above.rating("dry_grass") != 0) return "default:dirt_with_dry_grass";
  return std::nullopt;
}

void spread_cover(Map& map, const NodeMatcher& covered, NodePos pos) {
  // The light is read in the cell above, where the grass would be.
  if (!has_growth_light(map, pos.above())) return;

  // A covered neighbor, diagonal ones included, comes before whatever stands on top. Dirt that
  // touches dry grass dirt turns dry even with green grass growing on it; only without such a
  // neighbor does the node above decide.
  if (const auto neighbor = map.find_nearby_node(pos, 1, covered)) {
    map.write_node(pos, map.read_node(*neighbor).name());
  } else if (const auto seeded = dirt_seeded_by(map.read_node(pos.above()))) {
    map.write_node(pos, *seeded);
  }
}

/// What is not loaded or not known gets the benefit of the doubt.
bool smothers_grass(Node above) {
  if (above.is_ignore() || !above.definition()) return false;
  // A liquid smothers even when light passes through it. Other nodes do so only if they neither
  // pass sunlight nor store light, so grass survives under tree leaves, which store light.
  return above.is_liquid() || !(above.traits().passes_sunlight || above.traits().stores_light);
}

void wither_cover(Game& game, const ActionSite& site) {
  if (smothers_grass(game.map.read_node(site.pos.above()))) game.map.write_node(site.pos, "default:dirt");
}

void grow_moss(Game& game, const ActionSite& site) {
  const auto* form = std::ranges::find(mossy_forms, site.node.name(), &MossyForm::bare);
  // param2 is carried over so that a stair keeps its orientation when it turns mossy.
  if (form != std::end(mossy_forms)) game.map.write_node(site.pos, form->mossy, site.node.param2);
}

}  // namespace

void define_grass_spread(Game& game) {
  // The matcher is built once and kept in the closure, so the runs do not have to resolve the
  // group again.
  const auto spread = [covered = game.items.make_matcher({covered_dirt})](Game& game, const ActionSite& site) {
    spread_cover(game.map, covered, site.pos);
  };
  // Snowy dirt is matched as well as bare dirt, so it can still change to the cover of a neighbor
  // or of the plant above it.
  define_periodic_node_action(game, {.action_label = "Grass spread",
                                     .match_nodes = {"default:dirt", "default:dirt_with_snow"},
                                     .required_neighbors = {"air", "group:grass", "group:dry_grass", "default:snow"},
                                     .run_interval = 10,
                                     .run_chance = 15,
                                     .catch_up_missed = false,
                                     .counts_objects = false,
                                     .periodic_action_fn = spread});

  define_periodic_node_action(game, {.action_label = "Grass covered",
                                     .match_nodes = {covered_dirt},
                                     .run_interval = 10,
                                     .run_chance = 40,
                                     .catch_up_missed = false,
                                     .counts_objects = false,
                                     .periodic_action_fn = wither_cover});
}

void define_moss_growth(Game& game) {
  std::vector<std::string> bare_names;
  for (const MossyForm& form : mossy_forms) bare_names.emplace_back(form.bare);

  define_periodic_node_action(game, {.action_label = "Moss growth",
                                     .match_nodes = std::move(bare_names),
                                     .required_neighbors = {"group:water"},
                                     .run_interval = 15,
                                     .run_chance = 100,
                                     .catch_up_missed = false,
                                     .counts_objects = false,
                                     .periodic_action_fn = grow_moss});
}

}  // namespace terravox
