#pragma once

namespace terravox {

class Armor;
class Mobs;
class MobsAnimals;

/// The sea turtle, which walks on land and under water and lays eggs on sand, and its shell, which is worn as armor
/// where there is armor.
void define_turtle(Mobs& mobs, const MobsAnimals& mod, Armor* armor);

}  // namespace terravox
