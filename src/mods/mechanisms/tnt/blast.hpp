#pragma once

#include "builtin/game.hpp"
#include "support/geometry/vec3.hpp"

namespace terravox {

/// How far a TNT blast reaches, in nodes, for objects and for nodes alike.
inline constexpr int tnt_range = 3;

/// Throws every object within the radius away from the centre, on top of its own speed. The push always leans
/// towards +x and +z, and other primed TNT flies twice as far.
void push_objects(Game& game, Vec3 center, double radius);

/// Removes the nodes in the sphere around the centre, primes and flings the TNT among them, and drops what a quarter
/// of the others yield. Obsidian, bedrock and protected cells stand; removed nodes run their removal handlers, but no
/// dig or blast handler. A blast in water or in an unloaded cell removes nothing.
void blast_nodes(Game& game, Vec3 center);

}  // namespace terravox
