#pragma once

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"

namespace terravox {

class Dye;
class PlayerApi;

/// Sofas and armchairs in every dye colour. A sofa seats two, the second in the cell beside it, and is placed as one
/// node that reaches into that cell. A dye recolours either.
class UpholsteredFurniture {
 public:
  UpholsteredFurniture(Game& game, const Dye& dye, PlayerApi& bodies);
  UpholsteredFurniture(const UpholsteredFurniture&) = delete;
  UpholsteredFurniture& operator=(const UpholsteredFurniture&) = delete;

  const Translator& S;

 private:
  PlayerApi& bodies_;
};

}  // namespace terravox
