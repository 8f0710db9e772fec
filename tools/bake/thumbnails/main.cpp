/*
 * Queues one task per catalogue entry to photograph the item and write its thumbnail, and runs
 * them all before `Plan` returns, since the tasks hold the catalogue, photographer and entries by
 * reference.
 */
#include "bake/frame/Program.h"
#include "bake/thumbnails/Photographer.h"

namespace Bake::Wardrobe {
namespace {

void Plan(Step& step) {
    Catalogue catalogue(step.Files().Locate("assets/wardrobe"));
    Photographer photographer(catalogue);
    for (const Entry& entry : catalogue.Entries()) {
        Step::Task& task =
            step.Add(entry.name, [&](Job& job) { job.Write(entry.ThumbnailPath(), photographer.Take(entry, job)); });
        task.parameters = entry.ModelPath();
        task.onMainThread = true;
    }
    step.Run();
}

}  // namespace
}  // namespace Bake::Wardrobe

int main(int argc, char** argv) {
    return Bake::RunProgram(argc, argv, Bake::Wardrobe::Plan);
}
