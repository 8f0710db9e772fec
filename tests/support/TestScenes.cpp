/*
 * Compiles YAML scenes with the project's assets, then either instantiates them directly or serves
 * them as resources in front of the present ones.
 */
#include "tests/support/TestScenes.h"

#include "engine/scene/SceneCompiler.h"
#include "platform/Files.h"

namespace Testing {
namespace {

using namespace Engine;

Value Compile(const std::string& yaml) {
    // Expects `assets` beside the program's folder: for /x/build that is /x/assets.
    return SceneCompiler(Platform::Files::ProgramFolder().parent_path() / "assets").CompileText(yaml);
}

class Overlay : public AssetSource {
public:
    bool Has(const std::string& file) const override { return files.contains(file) || below->Has(file); }
    std::optional<Bytes> Read(const std::string& file) const override {
        return files.contains(file) ? files.at(file) : below->Read(file);
    }

    std::map<std::string, Bytes> files;
    // The source in force when the overlay is made, kept alive by it, so repeated `UseScenes`
    // calls stack up.
    std::shared_ptr<AssetSource> below = Resources().shared_from_this();
};

}  // namespace

Node& BuildNodes(const std::string& yaml, Node* parent) {
    return Template(Compile(yaml)).Instantiate(parent);
}

void UseScenes(const std::map<std::string, std::string>& scenes) {
    const auto overlay = std::make_shared<Overlay>();
    for (const auto& [name, yaml] : scenes) {
        const std::string json = Compile(yaml).ToJson();
        // "Main" becomes "scenes/Main.nodes".
        overlay->files["scenes/" + name + ".nodes"] = {json.begin(), json.end()};
    }
    SetResources(overlay);
}

}  // namespace Testing
