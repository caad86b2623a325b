/*
 * Registers the sink cabinet and the faucet, and lets the faucet run water when it stands directly
 * on a sink. The two nodes are tied together by a particle spawner that is started at the faucet's
 * position. Removing either node stops that spawner, so the stream does not outlast the faucet or
 * the sink beneath it.
 */
#include <string_view>

#include "mods/building/casaline_common/casaline_common.hpp"
#include "mods/building/casaline_common/running_water.hpp"
#include "mods/building/casaline_kitchen/kitchen_parts.hpp"
#include "mods/protocols/rotation.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

/// Of these, only the sink cabinet exists; the others are names that a faucet also accepts beneath it.
constexpr std::string_view sinks[] = {"casaline:sink", "casaline:kitchen_cabinet_with_sink",
                                      "casaline:kitchen_cabinet_with_sink_locked"};

// Sideways speed is drawn from a range and falling speed is fixed at 0.3, so the stream spreads a
// little as it drops.
const ParticleDef faucet_stream{
    .outlet = {0, -0.19, 0.13}, .velocity_x = {-0.05, 0.05}, .velocity_y = -0.3, .velocity_z = {-0.1, 0}};

// Names are compared whole. An empty node, which is what an unloaded cell reads as, counts as no
// sink.
bool is_sink(const std::optional<Node>& node) {
  return node && std::ranges::find(sinks, node->name()) != std::end(sinks);
}

/// The hand stays as it is.
PileResult turn_the_tap(Game& game, NodePos pos, Node node, PlayerHandle, ItemPile&, const AimTarget&) {
  if (is_sink(game.map.read_node_if_loaded(pos.below()))) {
    start_particle_spawner(game, pos, node, faucet_stream, "casaline_faucet");
  }
  return std::nullopt;
}

}  // namespace

void define_kitchen_water(const CasalineCommon& casaline, const Translator& S) {
  // The spawner belongs to the faucet's cell, one above the cabinet, hence the position above in
  // the destruct handler.
  casaline.register_node(
      "kitchen_cabinet_with_sink",
      {.node = {.item = {.item_title = S("Kitchen Cabinet with sink"),
                         .group_ratings = {{"snappy", 3}, {"not_cuttable", 1}}},
                .mesh_file = "casaline_kitchen_sink.obj",
                .face_textures = {"casaline_kitchen_sink_top.png", "casaline_kitchen_cabinet_front.png", cabinet_side,
                                  cabinet_bottom},
                .node_sound_set = node_sound_wood_defaults(),
                .handle_destruct = [](Game& game, NodePos pos) { stop_particle_spawner(game, pos.above()); }},
       .infotext = S("Under-sink cabinet")});

  // The faucet's select box is 4 sixteenths wide, 7 high and 7 deep, low in the cell and towards
  // positive z.
  casaline.register_node(
      "kitchen_faucet",
      {.node = {.item = {.item_title = S("Kitchen Faucet"),
                         .icon_texture = "casaline_kitchen_faucet_inv.png",
                         .group_ratings = {{"snappy", 3}},
                         .extensions = Extensions::of(Rotation{RotateRefused{}})},
                .mesh_file = "casaline_kitchen_faucet.obj",
                .face_textures = {"casaline_generic_metal_bright.png"},
                .select_boxes = NodeBoxes::fixed({Box(-2.0 / 16, -8.0 / 16, 1.0 / 16, 2.0 / 16, -1.0 / 16, 8.0 / 16)}),
                .is_solid = false,
                .handle_destruct = stop_particle_spawner,
                .handle_node_right_click = turn_the_tap}});
}

}  // namespace terravox
