#pragma once

#include <string>
#include <vector>

#include "builtin/game.hpp"
#include "mods/player/player_api/player_model.hpp"

namespace terravox {

struct ItemType;

/// How an item shows in a body's hand: as a flat image, as a small cube, or not at all.
struct HeldLook {
  std::string flat_image{blank_texture};
  std::string cube_texture{blank_texture};
};

/// The look of every item that is registered a second after the mods have loaded. Until then nothing shows.
class WieldView {
 public:
  explicit WieldView(Game& game);
  WieldView(const WieldView&) = delete;
  WieldView& operator=(const WieldView&) = delete;

  /// Null is the empty hand.
  const HeldLook& look_of(const ItemType* item) const;

 private:
  void collect_looks(const ItemRegistry& items);

  /// By the index of the item's type.
  std::vector<HeldLook> looks_;
  HeldLook nothing_held_;
};

}  // namespace terravox
