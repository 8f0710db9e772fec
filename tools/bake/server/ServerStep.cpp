#include "bake/server/ServerStep.h"

#include <fmt/format.h>

#include <set>

#include "bake/frame/Step.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleManifest.h"
#include "engine/reflect/Value.h"

namespace Bake {

namespace {

using Engine::Value;

const std::string Staging = "bundles";
const std::string RemoteFolder = "assets/remote";
/// The game looks for a bundle's assets below this path.
const std::string InBundleRoot = "Assets/Brisomel2/AssetBundles/RuntimeLoadResource/";
const std::string Servers[] = {"corvane2-live", "corvane2-dev", "corvane2-ios"};
const std::string Platforms[] = {"Android", "iOS"};

Engine::Bytes BytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

std::string PublishedPath(const std::string& server, const std::string& platform, const std::string& file) {
    return fmt::format("content/{}/{}/{}", server, platform, file);
}

template <class Content>
void Publish(Job& job, const std::string& file, const Content& content) {
    for (const std::string& server : Servers)
        for (const std::string& platform : Platforms) job.Write(PublishedPath(server, platform, file), content);
}

void PackBundle(Job& job, const std::string& bundle) {
    const std::string folder = std::filesystem::path(AssetPath(bundle, "")).parent_path().string();
    std::map<std::string, Engine::Bytes> files;
    for (const std::string& path : job.List(folder))
        files[Engine::StoredName(InBundleRoot + path.substr(folder.size() + 1))] = BytesOf(job.Read(path));
    Publish(job, Engine::StoredName(bundle), Engine::Bundle::Pack(files));
}

/// The manifest, which is named after its platform, and the list of sizes.
void WriteIndex(Job& job, const std::set<std::string>& bundles) {
    Engine::BundleManifest manifest;
    Value sizes = Value::List();
    for (const std::string& bundle : bundles) {
        const std::string name = Engine::StoredName(bundle);
        const Engine::Bytes bytes = BytesOf(job.Read(PublishedPath(Servers[0], Platforms[0], name)));
        manifest.Add({.name = name, .hash = Engine::BundleHash128::Of(bytes)});
        Value& size = sizes.Add(Value::Map());
        size.Set("_bundlePath", name);
        size.Set("_bundleSize", bytes.size());
    }
    for (const std::string& server : Servers)
        for (const std::string& platform : Platforms)
            job.Write(PublishedPath(server, platform, platform), manifest.Pack());

    Value list = Value::Map();
    list.Set("_bundleFileinfoList", std::move(sizes));
    Publish(job, "bundlefileInfo.data", list.ToJson(4));
}

}  // namespace

void PlanServer(Step& step) {
    std::set<std::string> bundles;
    for (const std::string& path : step.Files().List(Staging)) {
        const std::string below = path.substr(Staging.size() + 1);
        bundles.insert(BundleStagedIn(below.substr(0, below.find('/'))));
    }
    for (const std::string& bundle : bundles)
        step.Add("bundle " + bundle, [bundle](Job& job) { PackBundle(job, bundle); });
    for (const std::string& path : step.Files().List(RemoteFolder))
        step.Add(path, [path](Job& job) { Publish(job, path.substr(RemoteFolder.size() + 1), job.Read(path)); });
    step.Run();

    auto& index = step.Add("manifest", [bundles](Job& job) { WriteIndex(job, bundles); });
    index.parameters = fmt::format("{}", fmt::join(bundles, "\n"));
}

}  // namespace Bake
