#include "bake/frame/Program.h"

namespace Bake {

/// Shaders are compiled by the player's driver, so they ship as they are written.
void PlanShaders(Step& step) {
    for (const std::string& path : step.Files().List("assets/shaders"))
        step.Add(path, [path](Job& job) { job.Write(DestinationOf(path, "assets"), job.Read(path)); });
}

}  // namespace Bake

int main(int argc, char** argv) {
    return Bake::RunProgram(argc, argv, Bake::PlanShaders);
}
