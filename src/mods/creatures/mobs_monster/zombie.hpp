#pragma once

namespace terravox {

class Mobs;
class MobsMonster;

/// The zombie, which leaves rotten flesh, and the giant zombie, which no longer appears but still lives in old worlds.
void define_zombies(Mobs& mobs, const MobsMonster& mod);

}  // namespace terravox
