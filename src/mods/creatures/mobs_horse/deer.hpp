#pragma once

namespace terravox {

class Mobs;
class MobsHorse;

/// The deer: shy, fed and tamed like the horse, but never ridden.
void define_deer(Mobs& mobs, const MobsHorse& mod);

}  // namespace terravox
