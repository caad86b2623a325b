#pragma once

namespace terravox {

class Mobs;
class MobsMonster;

/// The spider, which spins cobwebs where it stands, and the small spider, which only fights back.
void define_spiders(Mobs& mobs, const MobsMonster& mod);

}  // namespace terravox
