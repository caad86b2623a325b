/*
 * Keeps one body record per player, and on a forced tick turns keys, health and the wielded item
 * into animations and texture layers. Joining sets the model and equips the player; leaving drops
 * the record. Most updates are first compared with the record, so that a tick without changes
 * sends little or nothing. A changed texture also sends a new preview to clients that have bundles
 * enabled. Models must be registered before a body can use them, because bodies point into the
 * model table.
 */
#include "mods/player/player_api/player_api.hpp"

#include <fmt/format.h>

#include "builtin/game/handlers.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/players/player_rotation.hpp"
#include "mods/player/cliqua/cliqua.hpp"
#include "mods/player/player_api/belongings.hpp"
#include "mods/player/player_api/client_player_api.hpp"
#include "mods/player/player_api/hand.hpp"
#include "platform/players/players.hpp"
#include "platform/server/settings.hpp"
#include "support/errors.hpp"

namespace terravox {
namespace {

constexpr double sneak_speed_factor = 0.5;
constexpr std::uint8_t opaque = 255;

/// The animations of one posture.
struct Gait {
  std::string_view stand;
  std::string_view walk;
  std::string_view mine;
  std::string_view walk_mine;

  // Movement is tested first, then use: forward with the primary button gives `walk_mine`, the
  // button alone gives `mine`, and no keys give `stand`.
  std::string_view animation_for(const PlayerControls& keys) const {
    const bool is_using = keys.ctl_primary_button || keys.ctl_secondary_button;
    const bool is_moving = keys.forward || keys.backward || keys.left || keys.right;
    if (is_moving) return is_using ? walk_mine : walk;
    return is_using ? mine : stand;
  }
};

constexpr Gait upright_gait{"stand", "walk", "mine", "walk_mine"};
constexpr Gait sneaking_gait{"sneak_stand", "sneak_walk", "sneak_mine", "sneak_walk_mine"};

/// A client animates its own player without waiting for the server.
void set_own_animations(PlayerHandle player, const PlayerModelDef& model, const Gait& gait, double speed) {
  const auto frames = [&model](std::string_view animation) {
    const FrameRange* range = find_entry(model.animations, animation);
    // An animation that the model lacks becomes a default frame range instead of an error.
    return range ? *range : FrameRange{};
  };
  player.player_set_own_animations({frames(gait.stand), frames(gait.walk), frames(gait.mine), frames(gait.walk_mine)},
                                   speed);
}

/// True when the layer is another than before.
bool change_layer(std::string& layer, std::optional<std::string_view> texture) {
  // An absent texture means "leave this layer", which is different from an empty string: that is
  // stored like any other.
  if (!texture || *texture == layer) return false;
  layer = *texture;
  return true;
}

bool is_creative_game(const Settings& settings) {
  // A missing setting counts as survival.
  return settings.setting_flag("creative_mode").value_or(false);
}

}  // namespace

// The hand is built before the body of the constructor registers it as a node. The character model
// is registered before the join handler can ask for it. `cliqua` may be null, and then no previews
// are offered or sent.
PlayerApi::PlayerApi(Game& game, Cliqua* cliqua)
    : hand(make_hand(is_creative_game(game.settings))), cliqua_(cliqua), wield_view_(game) {
  register_model(character_model_name, make_character_model());
  game.items.define_node("player_api:hand", hand);
  if (cliqua_) offer_preview_bundle();

  // Starting items are for new players in a single-player survival game only.
  if (game.settings.single_player_game() && !is_creative_game(game.settings)) {
    game.handlers.add_new_player_handler([&game](PlayerHandle player) { give_starting_items(game, player); });
  }
  game.handlers.add_player_join_handler([this, &game](PlayerHandle player) {
    set_player_attached(player, false);
    set_model(player, character_model_name);
    equip_player(game, player);
  });
  game.handlers.add_player_death_handler([&game](PlayerHandle player) { drop_belongings(game, player); });
  // Without this, the record of a player who left would stay behind.
  game.handlers.add_player_leave_handler([this](PlayerHandle player) { bodies_.forget(player); });

  game.rotation.add_player_tick_callback(
      [this, &game](double, std::span<const std::string_view> names) {
        for (const std::string_view name : names) step_body(game.players.find_online_player(name));
      },
      TickPriority::forced);
}

void PlayerApi::register_model(std::string_view name, PlayerModelDef model) {
  models_.insert_or_assign(std::string(name), std::move(model));
}

void PlayerApi::set_model(PlayerHandle player, std::string_view model_name) {
  const PlayerModelDef* model = find_entry(models_, model_name);
  // The name is checked before the player, so an unknown model throws even for an absent player.
  if (!model) throw ModError(fmt::format("The player model \"{}\" is not registered", model_name));
  if (!player) return;

  Body& body = bodies_.of(player);
  // Setting the current model again changes nothing, and its animation runs on.
  if (body.model == model) return;

  player.obj_apply_properties([&](ObjectProperties& properties) {
    properties.ent_mesh_file = model_name;
    // Layers set earlier survive a change of model; the model's own textures serve only until a
    // layer is set.
    properties.ent_textures = body.state.textures.value_or(model->textures).as_list();
    properties.ent_visual_kind = VisualKind::mesh_model;
    properties.ent_visual_scale = model->visual_size;
    properties.ent_collision_box = model->collisionbox;
    properties.ent_step_height = model->stepheight;
    properties.ent_eye_height = model->eye_height;
  });
  set_own_animations(player, *model, upright_gait, model->animation_speed);
  // Must come before `play`, which looks up the frames in the body's model and does nothing
  // without one.
  body.model = model;
  body.state.model = model_name;
  play(player, body, "stand");
}

void PlayerApi::set_textures(PlayerHandle player, const BodyLayerChange& change) {
  if (!player) return;

  std::optional<BodyLayers>& layers = bodies_.of(player).state.textures;
  // The first call counts as a change even if it names no new texture, because the layers pass
  // from unset to set.
  bool has_changed = !layers;
  if (!layers) layers.emplace();
  // `|=` evaluates its right side each time, which `||` would not: after one changed layer the
  // remaining ones must still be stored.
  has_changed |= change_layer(layers->skin, change.skin);
  has_changed |= change_layer(layers->armor, change.armor);
  has_changed |= change_layer(layers->wielditem, change.wielditem);
  has_changed |= change_layer(layers->cube, change.cube);
  has_changed |= change_layer(layers->cape, change.cape);
  if (!has_changed) return;

  player.obj_apply_properties([&layers](ObjectProperties& properties) { properties.ent_textures = layers->as_list(); });
  send_preview(player);
}

void PlayerApi::set_animation(PlayerHandle player, std::string_view animation, std::optional<double> speed) {
  if (Body* body = bodies_.find(player)) play(player, *body, animation, speed);
}

void PlayerApi::set_sneak(PlayerHandle player, bool sneak, std::optional<double> speed) {
  const Body* body = bodies_.find(player);
  if (!body || !body->model) throw ModError("A player without a model cannot sneak");

  set_own_animations(player, *body->model, sneak ? sneaking_gait : upright_gait,
                     speed.value_or(body->model->animation_speed));
  NameTag tag = player.obj_name_tag();
  // Only the alpha is touched, so the tag keeps its color while it is hidden.
  tag.tag_color.alpha = sneak ? 0 : opaque;
  player.obj_set_name_tag(std::move(tag));
}

BodyState PlayerApi::get_animation(PlayerHandle player) const {
  const Body* body = bodies_.find(player);
  return body ? body->state : BodyState{};
}

bool PlayerApi::player_attached(PlayerHandle player) const {
  const Body* body = bodies_.find(player);
  return body && body->is_attached;
}

void PlayerApi::set_player_attached(PlayerHandle player, bool attached) {
  if (player) bodies_.of(player).is_attached = attached;
}

std::string PlayerApi::preview(PlayerHandle player, PreviewPart part) const {
  if (!player) return front_preview(blank_texture, part);

  const BodyLayers& layers = worn_layers(player);
  // Armor is laid over the skin, and the parentheses make the pair one texture for `front_preview`
  // to place.
  return front_preview(fmt::format("({}^{})", layers.skin, layers.armor), part);
}

void PlayerApi::update_wielded_item(PlayerHandle player) {
  if (player) show_wielded_item(player, bodies_.of(player));
}

// Differs from `worn_layers` when no layer was set: this returns the general defaults, that one
// the textures of the model.
const BodyLayers& PlayerApi::layers_of(PlayerHandle player) const {
  const Body* body = bodies_.find(player);
  return body && body->state.textures ? *body->state.textures : default_layers_;
}

const BodyLayers& PlayerApi::worn_layers(PlayerHandle player) const {
  const Body* body = bodies_.find(player);
  if (body && body->state.textures) return *body->state.textures;
  // The character model is registered at load, and a model is never removed.
  return body && body->model ? body->model->textures : find_entry(models_, character_model_name)->textures;
}

// A dead player lies down and the step ends there, so the wielded item is not updated. An attached
// player, or one without a model, skips the animations but still shows the wielded item.
void PlayerApi::step_body(PlayerHandle player) {
  if (!player) return;

  Body& body = bodies_.of(player);
  if (body.model && !body.is_attached) {
    if (player.obj_health() == 0) {
      play(player, body, "lay");
      return;
    }
    follow_controls(player, body);
  }
  show_wielded_item(player, body);
}

void PlayerApi::follow_controls(PlayerHandle player, Body& body) {
  const PlayerControls keys = player.player_controls();
  const double speed = body.model->animation_speed * (keys.sneak ? sneak_speed_factor : 1);
  // An unset value equals neither true nor false, so the first step always enters here and sets up
  // animations and name tag.
  if (body.was_sneaking != keys.sneak) {
    // Forgetting the name makes the `play` below start its animation afresh, even if the same one
    // was recorded.
    body.state.animation.clear();
    body.was_sneaking = keys.sneak;
    set_sneak(player, keys.sneak, speed);
  }
  play(player, body, (keys.sneak ? sneaking_gait : upright_gait).animation_for(keys), speed);
}

void PlayerApi::show_wielded_item(PlayerHandle player, Body& body) {
  const ItemType* item = player.player_wielded_type();
  // Unset differs from null, so even an empty hand is shown once on the first step.
  if (body.shown_item == item) return;

  body.shown_item = item;
  const HeldLook& look = wield_view_.look_of(item);
  set_textures(player, {.wielditem = look.flat_image, .cube = look.cube_texture});
}

void PlayerApi::offer_preview_bundle() {
  cliqua_->add_client_script_bundle({.name = ClientPlayerApi::bundle_name,
                                     .start = [](BundleClient& client) { client.start_module<ClientPlayerApi>(); }});
  // Sends the picture once the bundles are loaded, so the client need not wait for the next
  // texture change.
  cliqua_->add_bundles_loaded_handler([this](PlayerHandle player) { send_preview(player); });
}

void PlayerApi::send_preview(PlayerHandle player) const {
  if (cliqua_ && cliqua_->client_bundles_enabled(player)) {
    cliqua_->send_bundle_message(player, ClientPlayerApi::preview_channel, preview(player));
  }
}

void PlayerApi::play(PlayerHandle player, Body& body, std::string_view animation, std::optional<double> speed) {
  // The tick asks for an animation again and again; this check keeps a running one from being
  // restarted each time.
  if (!body.model || body.state.animation == animation) return;
  const FrameRange* frames = find_entry(body.model->animations, animation);
  // An unknown animation leaves the record as it was, so the one that is playing stays the
  // recorded one.
  if (!frames) return;

  body.state.animation = animation;
  player.obj_play_animation({.frames = *frames, .speed = speed.value_or(body.model->animation_speed)});
}

}  // namespace terravox
