#pragma once

namespace terravox {

class Mobs;
class MobsAnimal;
class MobsAnimals;

/// The fox, which fights back in packs and is fed raw chicken.
void define_fox(Mobs& mobs, const MobsAnimals& mod, const MobsAnimal& first_mod);

}  // namespace terravox
