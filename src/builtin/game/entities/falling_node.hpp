#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "builtin/game.hpp"
#include "builtin/game/entities/carried_node.hpp"
#include "platform/objects/entity.hpp"

namespace terravox {

inline constexpr std::string_view falling_node_type = "__builtin:falling_node";

/// A node in its fall. It becomes a node again where it lands, or an item when it finds nowhere to land.
class FallingNode final : public Entity {
 public:
  FallingNode(Game& game, double gravity) : game_(game), gravity_(gravity) {}

  /// Carries and shows this node from now on.
  void set_node(CarriedNode carried);

  void handle_activate(std::string_view static_data, double seconds_stored) override;
  void handle_step(double seconds) override;
  std::string snapshot_static_data() const override;
  std::string describe_contents() const override;

 private:
  bool floats_on(Node below) const;
  void land_on(NodePos ground_pos, Node ground);
  bool pour_into(NodePos ground_pos, Node ground);
  void knock_out(NodePos pos);
  void become_node(NodePos pos);
  void keep_falling(double seconds);

  Game& game_;
  double gravity_;
  std::optional<CarriedNode> carried_;
  /// Seconds in flight since it was last activated.
  double timer_ = 0;
};

void define_falling_node_entity(Game& game);

}  // namespace terravox
