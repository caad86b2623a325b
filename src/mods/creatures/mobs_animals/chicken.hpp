#pragma once

namespace terravox {

class Mobs;
class MobsAnimal;
class MobsAnimals;

/// The chicken, which lays eggs now and then, and its meat.
void define_chicken(Mobs& mobs, const MobsAnimals& mod, const MobsAnimal& first_mod);

}  // namespace terravox
