#pragma once

namespace terravox {

class Mobs;
class MobsAnimal;

/// The bunny, whose fur matches the ground where it first appears, and which rotten flesh turns into a biting monster.
void define_bunny(Mobs& mobs, const MobsAnimal& mod);

}  // namespace terravox
