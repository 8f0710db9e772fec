/*
 * Bakes the server's content twice and compares what lies in each platform's folder with the lists
 * that describe it. The names, hash and size in the lists must match the bundle file itself, since
 * all are read back from the baked output.
 */
#include "bake/server/ServerStep.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleManifest.h"
#include "engine/reflect/Value.h"
#include "platform/Bytes.h"
#include "tests/bake/BakeFixture.h"

namespace Bake {
namespace {

using namespace Engine;
using ServerTest = BakeFixture;

TEST_F(ServerTest, TheManifestAndSizeListDescribeTheBundlesBesideThem) {
    Source("assets/remote/PreferenceData.csv", "Key,Value");
    Source("build/bundles/Sound/Sound/BGM/BGM.ogg", "music");
    Source("build/bundles/Old/x", "x");
    ASSERT_EQ(BakeWith(PlanServer), "");
    // The first bake has already put this bundle into the content folders, so the second must drop
    // it from the lists and delete its file.
    std::filesystem::remove_all(_settings.build / "bundles/Old");
    ASSERT_EQ(BakeWith(PlanServer), "");

    for (const std::string folder : {"content/corvane2-live/Android", "content/corvane2-ios/iOS"}) {
        // The manifest's bundle is named after its folder, such as Android/Android.
        const auto index = Bundle::Open(_settings.build / folder / std::filesystem::path(folder).filename());
        ASSERT_TRUE(index);
        const auto manifest = index->Load<BundleManifest>(BundleManifest::AssetName);
        const std::string sound = Baked(folder + "/sound");
        EXPECT_EQ(manifest->Names(), std::vector<std::string>{"sound"});
        // The hash covers the whole bundle file as it was written.
        EXPECT_EQ(manifest->HashOf("sound"), BundleHash128::Of(Platform::AsBytes(sound)));
        // Parsing and writing the list again removes differences of layout before the comparison.
        EXPECT_EQ(
            Value::FromJson(Baked(folder + "/bundlefileInfo.data")).ToJson(),
            R"({"_bundleFileinfoList":[{"_bundlePath":"sound","_bundleSize":)" + std::to_string(sound.size()) + "}]}");

        const auto bundle = Bundle::Open(_settings.build / folder / "sound");
        // Bundle and asset names are in lower case, though the source path has capitals.
        EXPECT_EQ(bundle->ReadText("assets/brisomel2/assetbundles/runtimeloadresource/sound/bgm/bgm.ogg"), "music");
        EXPECT_EQ(Baked(folder + "/PreferenceData.csv"), "Key,Value");
        EXPECT_FALSE(IsBaked(folder + "/old"));
    }
}

}  // namespace
}  // namespace Bake
