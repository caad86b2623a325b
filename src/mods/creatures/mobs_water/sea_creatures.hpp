#pragma once

namespace terravox {

class Mobs;
class MobsWater;

/// The squid, a shy swimmer that drops black dye.
void define_squid(Mobs& mobs, const MobsWater& mod);

/// The sea monster of deep water.
void define_seafury(Mobs& mobs, const MobsWater& mod);

}  // namespace terravox
