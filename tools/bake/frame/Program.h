#pragma once

#include "bake/frame/Step.h"

namespace Bake {

/// The hashes of the source files of the running step. The build generates it.
CodeHashes OwnCode();

/// The whole of a step's `main`: lets `plan` queue its jobs and runs them in the build folder that holds the program.
/// Arguments choose jobs by parts of their names.
int RunProgram(int argc, char** argv, const std::function<void(Step&)>& plan, CodeHashes code = OwnCode());

}  // namespace Bake
