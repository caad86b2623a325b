#pragma once

namespace terravox {

/// Lowers the calling thread's share of the processor, for work that no step waits on as it runs, such as packing
/// the stored changes. Where the cores are few, as on a busy shared server, the step's own threads then take them
/// first, and this work fills the time they leave. Work that a step may wait for keeps its share: the step would
/// wait longer.
void take_background_priority();

}  // namespace terravox
