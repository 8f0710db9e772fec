#include "bake/frame/Program.h"
#include "bake/motions/Repertoire.h"

namespace Bake::Motions {
namespace {

/// Each clip goes where the game loads it, and into models/ for other programs to open.
void BakeAll(Job& job, const std::string& gender) {
    Wardrobe::Doll doll(job.Depend("assets/wardrobe/" + gender + "/body.yaml").parent_path());
    job.Depend("assets/motions/shared.yaml");
    Repertoire repertoire(doll, job.Depend("assets/motions/" + gender + ".yaml").parent_path());
    for (const Motion& motion : repertoire.Motions()) {
        std::string bytes = Wardrobe::RigGlb(doll, {repertoire.Bake(motion)});
        job.Write(Repertoire::ClipPath(motion), bytes);
        job.Write("models/motions/" + motion.name + ".glb", bytes);
    }
    job.Write("work/tables/AvatarAnimation/" + gender + ".csv", repertoire.Table());
}

void Plan(Step& step) {
    for (std::string gender : {"female", "male"}) step.Add(gender, [gender](Job& job) { BakeAll(job, gender); });
}

}  // namespace
}  // namespace Bake::Motions

int main(int argc, char** argv) {
    return Bake::RunProgram(argc, argv, Bake::Motions::Plan);
}
