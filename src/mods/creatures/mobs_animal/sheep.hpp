#pragma once

namespace terravox {

class Dye;
class Mobs;
class MobsAnimal;

/// A sheep of each dye colour. Its owner shears its wool, which grows back from grass and feedings, and dyes it.
void define_sheep(Mobs& mobs, const MobsAnimal& mod, const Dye& dye);

}  // namespace terravox
