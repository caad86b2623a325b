#pragma once

#include "builtin/game.hpp"
#include "platform/objects/object_handle.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

class Voltic;

/// A loop of rail beside a camp, with a cart on it that powered rails keep running: blocks of bluestone beside them
/// hold them on.
class CampRailway {
 public:
  CampRailway(Game& game, Voltic& circuit, NodePos center);

  /// Puts a cart on the powered rails and pushes it off.
  void start_cart();
  /// A cart that is gone is replaced, and one that stands is pushed on.
  void tend();
  bool is_cart_moving() const;

 private:
  ObjectHandle find_cart() const;

  Game& game_;
  NodePos start_;
  NodePos middle_;
  ObjectHandle cart_;
};

}  // namespace terravox
