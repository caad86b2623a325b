#pragma once

namespace terravox {

class Mobs;
class MobsMonster;

/// The skeleton, which walks in the dark and leaves bones.
void define_skeleton(Mobs& mobs, const MobsMonster& mod);

}  // namespace terravox
