#pragma once

namespace terravox {

class Mobs;
class MobsAnimals;

/// The brown bear, which obeys its owner, and the polar bear, which also hunts foxes. Neither eats from a hand.
void define_bears(Mobs& mobs, const MobsAnimals& mod);

}  // namespace terravox
