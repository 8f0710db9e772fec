#include "bake/scenes/ScenesStep.h"

#include <fmt/format.h>

#include <set>

#include "bake/frame/Files.h"
#include "bake/frame/Step.h"
#include "bake/tables/LanguageTable.h"
#include "engine/assets/AssetSource.h"
#include "engine/scene/SceneCompiler.h"
#include "engine/scene/Scenes.h"

namespace Bake {

namespace {

const std::string Assets = "assets/";

std::string SourceOf(const std::string& path) {
    return Assets + path + ".yaml";
}

/// The built-in resources, with whatever is asked of them noted as an input of the job.
class NotedResources : public Engine::AssetSource {
public:
    explicit NotedResources(Job& job) : _job(job) {}

    bool Has(const std::string& file) const override { return _job.Exists(AssetPath("", file)); }

    std::optional<Engine::Bytes> Read(const std::string& file) const override {
        if (!Has(file)) return std::nullopt;
        const std::string bytes = _job.Read(AssetPath("", file));
        return Engine::Bytes(bytes.begin(), bytes.end());
    }

private:
    Job& _job;
};

struct Compiled {
    Engine::Value nodes;
    /// The templates that went into it.
    std::vector<std::string> used;
};

Compiled Compile(Job& job, const std::string& path) {
    Engine::SceneCompiler compiler(job.Locate(Assets));
    Compiled compiled{compiler.Compile(path), compiler.PathsRead()};
    for (const std::string& read : compiled.used) job.Depend(SourceOf(read));
    std::erase(compiled.used, path);
    return compiled;
}

bool TakesParameters(Job& job, const std::string& path) {
    return Engine::Value::FromYaml(job.Read(SourceOf(path)), SourceOf(path)).Find("params") != nullptr;
}

/// The trees that are no part of another.
std::vector<Engine::Template> WholeTrees(Job& job, const std::vector<std::string>& paths) {
    std::map<std::string, Engine::Value> trees;
    std::set<std::string> used;
    for (const std::string& path : paths) {
        Compiled compiled = Compile(job, path);
        used.insert(compiled.used.begin(), compiled.used.end());
        if (!TakesParameters(job, path)) trees[path] = std::move(compiled.nodes);
    }
    std::vector<Engine::Template> whole;
    for (auto& [path, nodes] : trees)
        if (!used.contains(path)) whole.emplace_back(std::move(nodes));
    return whole;
}

void Check(Job& job, const std::vector<std::string>& paths) {
    const LanguageTable texts(job);
    const std::vector<Engine::Template> trees = WholeTrees(job, paths);
    const auto builtIn = Engine::Resources().shared_from_this();
    Engine::SetResources(std::make_shared<NotedResources>(job));
    std::set<std::string> faults;
    for (const Engine::Template& tree : trees) {
        try {
            const Engine::World world;
            tree.Check([&](std::string_view key) { return texts.HasKey(std::string(key)); });
        } catch (const std::exception& error) {
            faults.insert(error.what());
        }
    }
    Engine::SetResources(builtIn);
    if (!faults.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(faults, "\n")));
}

}  // namespace

void PlanScenes(Step& step) {
    std::vector<std::string> paths;
    for (const std::string folder : {"scenes", "templates"})
        for (const std::string& source : step.Files().List(Assets + folder, ".yaml"))
            paths.push_back(WithoutExtension(source.substr(Assets.size())));

    for (const std::string& path : paths) {
        auto& task = step.Add(SourceOf(path), [path](Job& job) {
            job.Write(AssetPath("", path + ".nodes"), Compile(job, path).nodes.ToJson());
        });
        task.code = {"tools/bake/scenes/", "src/engine/scene/SceneCompiler", "src/engine/reflect/Value"};
    }
    step.Run();

    std::erase_if(paths, [&](const std::string& path) { return !step.HasWritten(AssetPath("", path + ".nodes")); });
    auto& check = step.Add("check", [paths](Job& job) { Check(job, paths); });
    check.parameters = fmt::format("{}", fmt::join(paths, "\n"));
    check.onMainThread = true;
}

}  // namespace Bake
