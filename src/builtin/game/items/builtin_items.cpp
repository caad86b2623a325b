/*
 * Builds the definitions of the unknown item, air, ignore and the hand, and passes them to the
 * item registry, which fills the handlers they leave unset. All four carry the group that keeps
 * them out of the creative inventory. The operations must be set before this runs, because the
 * unknown item copies three of them.
 */
#include "builtin/game/items/builtin_items.hpp"

#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "platform/server/settings.hpp"

namespace terravox {
namespace {

GroupRatings hidden_from_creative() {
  return {{"not_in_creative_inventory", 1}};
}

/// It stands for every unregistered item, and keeps the core layer's own operations whatever mods replace.
ItemTypeDef unknown_item(const Operations& operations) {
  ItemTypeDef item{
      .item_title = "Unknown Item", .icon_texture = "unknown_item.png", .group_ratings = hidden_from_creative()};
  // The capture copies the operation as it stands now. A slot left unset would get a default that
  // reads `game.operations` at each call, and so would follow a mod's replacement.
  item.handle_place = [place = operations.place_item_default](Game&, ItemPile& pile, PlayerHandle placer,
                                                              const AimTarget& aim) -> PileResult {
    // No param2 is forced, and the pile is given back whether or not a node was placed.
    place(pile, placer, aim, std::nullopt);
    return pile;
  };
  item.handle_secondary_use = [use = operations.secondary_use_default](Game&, ItemPile& pile, PlayerHandle user,
                                                                       const AimTarget&) { return use(pile, user); };
  item.handle_drop = [drop = operations.drop_item_stack](Game&, ItemPile& pile, PlayerHandle dropper, Vec3 position) {
    return drop(pile, dropper, position);
  };
  return item;
}

// The common ground of air and ignore: a cell that can be neither seen, pointed at, dug nor bumped
// into, and that gives way to a placed node.
NodeTypeDef empty_space(const std::string& title, const std::string& texture) {
  return {
      .item = {.item_title = title,
               .icon_texture = texture,
               .held_texture = texture,
               .group_ratings = hidden_from_creative()},
      .render_style = RenderStyle::invisible_shape,
      .is_solid = false,
      .is_pointable = false,
      .is_diggable = false,
      .is_replaceable = true,
      .counts_as_air = true,
      .dig_yield = std::string(),
  };
}

// Light, sunlight and flooding are set for air alone; ignore stays with the plain base.
NodeTypeDef air() {
  NodeTypeDef node = empty_space("Air", "blank.png");
  node.light_param_mode = LightParamMode::stores_light;
  node.passes_sunlight = true;
  node.is_floodable = true;
  return node;
}

ItemTypeDef hand(const Settings& settings) {
  // Read once at registration, so a later change of the setting does not reach the hand. An absent
  // setting counts as off and gives 1.
  const double damage = settings.setting_flag("creative_mode").value_or(false) ? 5 : 1;
  return {
      .held_texture = "blank.png",
      .group_ratings = hidden_from_creative(),
      .dig_capabilities = DigCapabilities{.cap_punch_interval = 0.5, .cap_damage_groups = {{"fleshy", damage}}},
  };
}

}  // namespace

void define_builtin_items(Game& game) {
  game.items.define_item(":unknown", unknown_item(game.operations));
  // `define_node` sets the node kind itself, and adds the punch and dig defaults that
  // `define_item` gives only to nodes.
  game.items.define_node(":air", air());
  game.items.define_node(":ignore", empty_space("Ignore", "ignore.png"));
  game.items.define_item(":", hand(game.settings));
}

}  // namespace terravox
