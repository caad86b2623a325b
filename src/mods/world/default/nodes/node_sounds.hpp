#pragma once

#include "platform/items/definitions/sound_spec.hpp"

namespace terravox {

// The sounds of a material. Each fills only the entries that the caller has left unset. Without a set it gives the
// material's own, made once, so that the thousands of definitions that take it share its sounds.

NodeSoundSet node_sound_defaults();
NodeSoundSet node_sound_defaults(NodeSoundSet sounds);
NodeSoundSet node_sound_stone_defaults();
NodeSoundSet node_sound_stone_defaults(NodeSoundSet sounds);
NodeSoundSet node_sound_dirt_defaults();
NodeSoundSet node_sound_dirt_defaults(NodeSoundSet sounds);
NodeSoundSet node_sound_sand_defaults();
NodeSoundSet node_sound_sand_defaults(NodeSoundSet sounds);
NodeSoundSet node_sound_gravel_defaults();
NodeSoundSet node_sound_gravel_defaults(NodeSoundSet sounds);
NodeSoundSet node_sound_wood_defaults();
NodeSoundSet node_sound_wood_defaults(NodeSoundSet sounds);
NodeSoundSet node_sound_leaves_defaults();
NodeSoundSet node_sound_leaves_defaults(NodeSoundSet sounds);
NodeSoundSet node_sound_glass_defaults();
NodeSoundSet node_sound_glass_defaults(NodeSoundSet sounds);
NodeSoundSet node_sound_metal_defaults();
NodeSoundSet node_sound_metal_defaults(NodeSoundSet sounds);
NodeSoundSet node_sound_water_defaults();
NodeSoundSet node_sound_water_defaults(NodeSoundSet sounds);
NodeSoundSet node_sound_snow_defaults();
NodeSoundSet node_sound_snow_defaults(NodeSoundSet sounds);
NodeSoundSet node_sound_wool_defaults();
NodeSoundSet node_sound_wool_defaults(NodeSoundSet sounds);

}  // namespace terravox
