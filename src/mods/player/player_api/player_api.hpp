#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "builtin/game.hpp"
#include "builtin/game/players/per_player.hpp"
#include "mods/player/player_api/body_preview.hpp"
#include "mods/player/player_api/player_model.hpp"
#include "mods/player/player_api/wield_view.hpp"
#include "platform/items/definitions/node_type_def.hpp"

namespace terravox {

class Cliqua;

/// Sets the layers that are given, and leaves the others: `{.armor = "helmet.png"}`.
struct BodyLayerChange {
  std::optional<std::string_view> skin;
  std::optional<std::string_view> armor;
  std::optional<std::string_view> wielditem;
  std::optional<std::string_view> cube;
  std::optional<std::string_view> cape;
};

/// What a body wears and plays. A name that is not set is empty.
struct BodyState {
  std::string model;
  std::optional<BodyLayers> textures;
  std::string animation;
};

/// Gives every player a body: a model whose animation follows the keys, five texture layers, and a hand to dig with.
class PlayerApi {
 public:
  PlayerApi(Game& game, Cliqua* cliqua);

  /// Replaces an earlier model of that name, which is the mesh's file name.
  void register_model(std::string_view name, PlayerModelDef model);
  const NameMap<PlayerModelDef>& registered_models() const { return models_; }

  /// Throws `ModError` for a model that is not registered.
  void set_model(PlayerHandle player, std::string_view model_name);
  void set_textures(PlayerHandle player, const BodyLayerChange& change);
  /// Does nothing when the model has no such animation, or when it already plays, even at another speed.
  void set_animation(PlayerHandle player, std::string_view animation, std::optional<double> speed = {});
  /// Switches the animations that the player's own client plays, and hides or shows the name tag.
  /// Throws `ModError` for a player without a model.
  void set_sneak(PlayerHandle player, bool sneak, std::optional<double> speed = {});
  BodyState get_animation(PlayerHandle player) const;

  /// The layers as they were last set, or their defaults. The views are valid until the next change.
  std::string_view player_skin(PlayerHandle player) const { return layers_of(player).skin; }
  std::string_view player_armor(PlayerHandle player) const { return layers_of(player).armor; }
  std::string_view player_cape(PlayerHandle player) const { return layers_of(player).cape; }

  /// While a seat, a bed or a mount has the player, the keys choose no animation.
  bool player_attached(PlayerHandle player) const;
  void set_player_attached(PlayerHandle player, bool attached);

  /// The player from the front in skin and armor, as an unescaped texture; blank for an absent player.
  std::string preview(PlayerHandle player, PreviewPart part = PreviewPart::body) const;

  /// Shows the wielded item on the body, when it is another than last time.
  void update_wielded_item(PlayerHandle player);

  /// What "player_api:hand" is registered from.
  const NodeTypeDef hand;

 private:
  struct Body {
    BodyState state;
    const PlayerModelDef* model = nullptr;
    bool is_attached = false;
    /// Both are unset until the player's first step. Null is the empty hand.
    std::optional<bool> was_sneaking;
    std::optional<const ItemType*> shown_item;
  };

  const BodyLayers& layers_of(PlayerHandle player) const;
  /// Until a layer is set, those of the model.
  const BodyLayers& worn_layers(PlayerHandle player) const;
  void step_body(PlayerHandle player);
  void follow_controls(PlayerHandle player, Body& body);
  void show_wielded_item(PlayerHandle player, Body& body);
  void offer_preview_bundle();
  void send_preview(PlayerHandle player) const;
  static void play(PlayerHandle player, Body& body, std::string_view animation, std::optional<double> speed = {});

  Cliqua* cliqua_;
  NameMap<PlayerModelDef> models_;
  BodyLayers default_layers_;
  WieldView wield_view_;
  PerPlayer<Body> bodies_;
};

}  // namespace terravox
