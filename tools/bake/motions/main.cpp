#include "bake/frame/Program.h"
#include "bake/motions/Repertoire.h"
#include "bake/motions/Thumbnails.h"

namespace Bake::Motions {
namespace {

using Work = void (*)(Job&, const Wardrobe::Doll&, const Repertoire&);

/// Each clip goes where the game loads it, and into models/ for other programs to open.
void WriteClips(Job& job, const Wardrobe::Doll& doll, const Repertoire& repertoire) {
    for (const Motion& motion : repertoire.Motions()) {
        std::string bytes = Wardrobe::RigGlb(doll, {repertoire.Bake(motion)});
        job.Write(Repertoire::ClipPath(motion), bytes);
        job.Write("models/motions/" + motion.name + ".glb", bytes);
    }
    job.Write("work/tables/AvatarAnimation/" + doll.Letter() + ".csv", repertoire.Table());
}

Step::Task& AddJob(Step& step, const std::string& gender, const std::string& what, Work work) {
    return step.Add(gender + " " + what, [gender, work](Job& job) {
        Wardrobe::Doll doll(job.Depend("assets/wardrobe/" + gender + "/body.yaml").parent_path());
        job.Depend("assets/motions/shared.yaml");
        work(job, doll, Repertoire(doll, job.Depend("assets/motions/" + gender + ".yaml").parent_path()));
    });
}

void Plan(Step& step) {
    for (const char* gender : {"female", "male"}) AddJob(step, gender, "clips", WriteClips);
    step.Run();
    for (const char* gender : {"female", "male"})
        AddJob(step, gender, "thumbnails", DrawThumbnails).onMainThread = true;
}

}  // namespace
}  // namespace Bake::Motions

int main(int argc, char** argv) {
    return Bake::RunProgram(argc, argv, Bake::Motions::Plan);
}
