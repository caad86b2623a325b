#pragma once

#include "platform/mapgen/generated_chunk.hpp"

namespace terravox {

struct GenerationPlan;

/// A pure function, which any thread may run.
GeneratedChunk build_chunk(const GenerationPlan& plan, const NodeArea& area);

}  // namespace terravox
