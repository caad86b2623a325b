#pragma once

namespace terravox {

class Mobs;
class MobsAnimals;

/// The panda: slow and fragile, it fights monsters and eats from no hand.
void define_panda(Mobs& mobs, const MobsAnimals& mod);

}  // namespace terravox
