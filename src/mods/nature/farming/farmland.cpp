#include "mods/nature/farming/farmland.hpp"

#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/registration.hpp"
#include "builtin/tongulib/translator.hpp"
#include "mods/nature/farming/plant_fields.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

constexpr int water_reach = 3;
constexpr double farmland_top = 0.45;

const SoilRecord farmland_record{"default:dirt", "farming:soil", "farming:soil_wet"};

struct Farmland {
  const char* name;
  const char* top_texture;
  GroupRatings groups;
};

void define_farmland_nodes(Game& game) {
  const GroupRatings field{{"crumbly", 3}, {"not_in_creative_inventory", 1}, {"grassland", 1}, {"field", 1}};
  const Farmland kinds[] = {
      {"farming:soil", "farming_soil.png", field.with({{"soil", 2}})},
      {"farming:soil_wet", "farming_soil_wet.png", field.with({{"soil", 3}, {"wet", 1}})},
  };
  for (const Farmland& kind : kinds) {
    game.items.define_node(kind.name,
                           {
                               .item = {.group_ratings = kind.groups, .extensions = Extensions::of(farmland_record)},
                               .render_style = RenderStyle::box_shape,
                               .face_textures = {kind.top_texture, "default_dirt.png"},
                               .shape_boxes = NodeBoxes::fixed({{-0.5, -0.5, -0.5, 0.5, farmland_top, 0.5}}),
                               .light_param_mode = LightParamMode::stores_light,
                               .dig_yield = "default:dirt",
                               .node_sound_set = node_sound_dirt_defaults(),
                           });
  }
}

void define_straw(Game& game, const Translator& S) {
  game.items.define_node(
      "farming:straw",
      {
          .item = {.item_title = S("Straw"),
                   .group_ratings = {{"snappy", 3}, {"flammable", 4}, {"fall_damage_add_percent", -30}}},
          .face_textures = {"farming_straw_top.png", "farming_straw_top.png", "farming_straw_side.png"},
          .is_ground_material = false,
          .node_sound_set = node_sound_leaves_defaults(),
      });
}

/// Each of them is tilled into the same farmland, which goes back to plain dirt.
void let_dirts_be_tilled(Game& game) {
  for (const char* dirt : {"default:dirt", "default:dirt_with_grass", "default:dirt_with_dry_grass"}) {
    game.items.amend_node(dirt, [dirt](NodeTypeDef& definition) {
      definition.item.extensions.set(SoilRecord{dirt, farmland_record.dry, farmland_record.wet});
    });
  }
}

void change_farmland(Game& game, NodePos pos, Node farmland, const std::string& into) {
  game.map.write_node(pos, game.items.make_node(into, farmland.param2));
}

/// Near water farmland gets wet; away from it, it dries, and dry farmland that bears nothing becomes dirt again.
/// Farmland next to unloaded land waits, since the water may lie there.
void tend_farmland(Game& game, const ActionSite& site, const KeptMatcher& water, const NodeMatcher& unloaded) {
  const auto above = game.map.read_node_if_loaded(site.pos.above());
  const NodeTypeDef* definition = site.node.definition();
  const SoilRecord* record = definition ? soil_record(definition->item) : nullptr;
  if (!above || !record) return;

  // Only a node of a known type can cover the farmland.
  const NodeTypeDef* cover = above->definition();
  if (cover && cover->is_solid && above->rating("plant") == 0) {
    change_farmland(game, site.pos, site.node, record->base);
    return;
  }
  const bool is_wet = site.node.rating("wet") != 0;
  if (game.map.has_match_within(site.pos, water_reach, water)) {
    if (!is_wet) change_farmland(game, site.pos, site.node, record->wet);
    return;
  }
  if (game.map.find_nearby_node(site.pos, water_reach, unloaded)) return;

  if (is_wet) {
    change_farmland(game, site.pos, site.node, record->dry);
  } else if (above->rating("plant") == 0 && above->rating("seed") == 0) {
    change_farmland(game, site.pos, site.node, record->base);
  }
}

}  // namespace

void define_farmland(Game& game, const Translator& S) {
  define_farmland_nodes(game);
  define_straw(game, S);
  let_dirts_be_tilled(game);
  define_periodic_node_action(
      game, {.action_label = "Farming soil",
             .match_nodes = {"group:field"},
             .run_interval = 10,
             .run_chance = 4,
             .counts_objects = false,
             .periodic_action_fn =
                 [water = game.map.kept_matcher({"group:water"}), unloaded = game.items.make_matcher({"ignore"})](
                     Game& game, const ActionSite& site) { tend_farmland(game, site, water, unloaded); }});
}

}  // namespace terravox
