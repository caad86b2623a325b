#pragma once

namespace terravox {

class Mobs;
class MobsAnimal;

/// The pig, a shy animal that likes apples, carrots and potatoes and drops pork.
void define_pig(Mobs& mobs, const MobsAnimal& mod);

}  // namespace terravox
