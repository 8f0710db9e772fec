#include "bake/frame/Files.h"
#include "bake/frame/Parallel.h"
#include "bake/frame/Program.h"
#include "bake/wardrobe/Catalogue.h"
#include "bake/wardrobe/Gltf.h"
#include "bake/wardrobe/ReadyModel.h"

namespace Bake::Wardrobe {
namespace {

/// A model that is known well enough to be looked up in the cache, and can be finished if it is not there.
struct Draft {
    std::string fingerprint;
    std::function<std::string()> finish;
};

Draft DraftOf(const Entry& entry) {
    const Recipe& recipe = entry.recipe;
    if (recipe.Has("model")) {
        std::optional<std::string> bytes = ReadFile(recipe.Folder() / recipe.Text("model"));
        if (!bytes) recipe.Fail("there is no file " + recipe.Text("model"));
        entry.CheckShare(CheckReadyModel(*bytes, *entry.doll, recipe));
        recipe.RejectUnread();
        return {Hash(*bytes), [bytes] { return *bytes; }};
    }
    Item item = Shape::Make(*entry.doll, recipe);
    entry.CheckShare(item.TriangleCount());
    recipe.RejectUnread();
    return {Fingerprint(item), [item] { return ItemGlb(item); }};
}

/// The model goes where the game loads it, and into models/ for other programs to open.
void AddModel(Step& step, const std::string& name, const std::string& path, const Draft& draft) {
    Step::Task& task = step.Add(name, [name, path, draft](Job& job) {
        std::string bytes = draft.finish();
        job.Write(path, bytes);
        job.Write("models/" + name + ".glb", bytes);
    });
    task.parameters = path + draft.fingerprint;
    task.code = {"tools/bake/wardrobe/Atlas", "tools/bake/wardrobe/Gltf", "tools/bake/pictures/"};
}

/// Shapes are quick and textures slow, so every shape is built each time and only a changed one is drawn.
void Plan(Step& step) {
    Catalogue catalogue(step.Files().Locate("assets/wardrobe"));
    for (const Doll& doll : catalogue.Dolls()) {
        std::string rig = RigGlb(doll);
        AddModel(step, doll.Letter() + "_rig", Catalogue::RigPath(doll), {Hash(rig), [rig] { return rig; }});
    }
    const std::vector<Entry>& entries = catalogue.Entries();
    std::vector<Draft> drafts(entries.size());
    ParallelFor(entries.size(), [&](size_t i) {
        try {
            drafts[i] = DraftOf(entries[i]);
        } catch (const std::exception& error) {
            drafts[i] = {error.what(),
                         [fault = std::current_exception()]() -> std::string { std::rethrow_exception(fault); }};
        }
    });
    for (size_t i = 0; i < entries.size(); ++i) AddModel(step, entries[i].name, entries[i].ModelPath(), drafts[i]);

    std::string table = catalogue.Table();
    step.Add("table Parts", [table](Job& job) { job.Write("work/tables/Parts/wardrobe.csv", table); }).parameters =
        table;
    step.Run();
}

}  // namespace
}  // namespace Bake::Wardrobe

int main(int argc, char** argv) {
    return Bake::RunProgram(argc, argv, Bake::Wardrobe::Plan);
}
