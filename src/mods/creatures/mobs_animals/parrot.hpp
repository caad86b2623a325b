#pragma once

namespace terravox {

class Mobs;
class MobsAnimals;

/// The parrot, a shy bird of grass and tree tops that walks, and eats seeds.
void define_parrot(Mobs& mobs, const MobsAnimals& mod);

}  // namespace terravox
