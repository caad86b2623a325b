#pragma once

namespace terravox {

class HorseMenu;
class Mobs;
class MobsHorse;

/// The horse in three colours, and under its old single name.
void define_horses(Mobs& mobs, const MobsHorse& mod, HorseMenu& menu);

}  // namespace terravox
