#pragma once

namespace terravox {

class Mobs;
class MobsAnimal;
class MobsAnimals;

/// The cow, milked with an empty bucket, and the cheese that its milk makes.
void define_cow(Mobs& mobs, const MobsAnimals& mod, const MobsAnimal& first_mod);

}  // namespace terravox
