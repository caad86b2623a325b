#pragma once

namespace terravox {

class Mobs;
class MobsAnimal;

/// The wolf, which hunts in packs, and the dog that it becomes for whoever feeds it twice. The dog guards its owner
/// against monsters and obeys three orders given with an empty hand.
void define_wolf_and_dog(Mobs& mobs, const MobsAnimal& mod);

}  // namespace terravox
