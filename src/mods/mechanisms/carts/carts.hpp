#pragma once

#include <functional>
#include <string_view>

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"
#include "mods/mechanisms/carts/rail_track.hpp"
#include "platform/items/definitions/item_type_def.hpp"
#include "platform/items/definitions/node_type_def.hpp"

namespace terravox {

class PlayerApi;
class Voltic;

/// The rail node metadata by which a rail speeds up or slows down the carts that pass it.
inline constexpr std::string_view cart_acceleration_key = "cart_acceleration";

/// The rails, the cart that runs on them, and what both share.
class Carts {
 public:
  /// Nodes a second.
  static constexpr double speed_max = 12;
  /// The driver's own punch does nothing while the cart is faster than this; a negative value ignores every one.
  static constexpr double punch_speed_max = 8;
  /// The most rail nodes replayed for one step of a fast cart.
  static constexpr int path_distance_max = 3;

  Carts(Game& game, Voltic& circuit, PlayerApi& bodies);
  /// The rails' handlers and the carts refer to it.
  Carts(const Carts&) = delete;
  Carts& operator=(const Carts&) = delete;

  /// Defines a rail: the shared rail definition, then the change. Without an icon the first tile is one.
  void register_rail(std::string_view name, const std::function<void(NodeTypeDef&)>& change);
  /// The groups of every rail, then the additional ones, which replace those of the same name.
  static GroupRatings get_rail_groups(const GroupRatings& additional = {});

  /// Sets the rail's acceleration and starts the carts on it along the track.
  void boost_rail(NodePos pos, double amount);
  /// Lights a detector rail and its neighbours for half a second.
  void signal_detector_rail(NodePos pos);
  void turnoff_detector_rail(NodePos pos);

  /// Seats the player on the object, or with none lets him off.
  void manage_attachment(PlayerHandle player, ObjectHandle object);
  /// A cart tells of each rail node it handles.
  void on_rail_step(NodePos pos);

  Game& game;
  Voltic& circuit;
  PlayerApi& bodies;
  const Translator& S;
  /// Read at load: only among other players does a cart left alone turn back into an item.
  const bool is_single_player;
  const RailTrack track;

 private:
  void define_rails();
  void define_detector_rails();
  void define_cart();
  PileResult place_cart(ItemPile& pile, PlayerHandle placer, const AimTarget& aim);
};

}  // namespace terravox
