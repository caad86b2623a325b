#pragma once

namespace terravox {

/// From now on SIGINT, SIGTERM and SIGHUP ask for an orderly end. A closed pipe or a file size limit makes the write
/// fail instead of killing the process, so that the world is still saved or the failure reported.
void catch_stop_signals();

bool stop_was_signalled();

}  // namespace terravox
