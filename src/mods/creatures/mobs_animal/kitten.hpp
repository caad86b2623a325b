#pragma once

namespace terravox {

class Mobs;
class MobsAnimal;

/// The cat, a shy animal that likes raw fish and drops string.
void define_kitten(Mobs& mobs, const MobsAnimal& mod);

}  // namespace terravox
