#pragma once
// The files a run writes at its end on the command line's word (--stats,
// --record, --screenshot). Each path is checked before the run, so that a
// path the run could never write is refused at once instead of hours later,
// and checked again as it is written: what may stand there is a regular file
// (replaced whole) or nothing, in a folder that exists and takes new files.
// A folder, a device, a pipe or a link at the path is never replaced, and a
// missing folder is never made.

#include <optional>
#include <string>

#include "engine/platform/Storage.h"

namespace zorvex::app {

// Why the file could not be written at this path, or empty. Makes and
// removes a small file in the folder to find out whether it takes files.
std::string OutputFileProblem(const std::string& path);

// Writes the file (atomically, through a temporary file beside it) once the
// path passes the check; the reason when it does not or the write fails.
std::optional<std::string> WriteOutputFile(const std::string& path, const Bytes& bytes);

}  // namespace zorvex::app
