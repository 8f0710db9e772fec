/*
 * Packs files and manifests in memory, opens them again and compares what comes back. The tests
 * also cut, flip and misname the input, where the expected answer is a null pointer or an empty
 * result and not wrong data.
 */
#include <gmock/gmock.h>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleManifest.h"
#include "platform/Bytes.h"

namespace {

using namespace Engine;
using Platform::ToBytes;
using testing::ElementsAre;

// Holds a nested name, a file of repeated bytes, an empty file and one outside the root.
const std::map<std::string, Bytes> Files{
    {"Root/Art/Hat.png", ToBytes("picture")}, {"Root/Table.csv", Bytes(300, 'x')}, {"Root/void", {}}, {"other", {1}}};

TEST(Bundle, FindsItsFilesBelowTheRootInAnyCase) {
    const auto bundle = Bundle::FromMemory(Bundle::Pack(Files), "ROOT/");
    EXPECT_THAT(bundle->Files(), ElementsAre("art/hat.png", "table.csv", "void"));
    EXPECT_EQ(bundle->ReadText("art/HAT.png"), "picture");
    EXPECT_EQ(bundle->Read("void"), Bytes());
    EXPECT_FALSE(bundle->Has("other"));
    EXPECT_TRUE(Bundle::FromMemory(Bundle::Pack({}))->Files().empty());
}

TEST(Bundle, PacksToTheSameBytesInEveryTimeZone) {
    setenv("TZ", "Asia/Seoul", 1);
    const Bytes east = Bundle::Pack(Files);
    setenv("TZ", "America/Sao_Paulo", 1);
    EXPECT_EQ(Bundle::Pack(Files), east);
}

TEST(Bundle, DamageGivesNothingRatherThanWrongContent) {
    const Bytes whole = Bundle::Pack(Files);
    // Each shorter length must be refused outright. A flipped byte may still open, but then each
    // file reads as it was or as nothing, which value_or turns into a match.
    for (size_t i = 0; i < whole.size(); ++i) {
        EXPECT_FALSE(Bundle::FromMemory({whole.begin(), whole.begin() + i}));
        Bytes damaged = whole;
        damaged[i] ^= 0xff;
        const auto bundle = Bundle::FromMemory(damaged);
        if (!bundle) continue;
        for (const auto& [name, content] : Files) EXPECT_EQ(bundle->Read(name).value_or(content), content) << i;
    }
}

// Gives null when the packed manifest is refused on loading, which the last test relies on.
std::shared_ptr<BundleManifest> RoundTrip(const std::vector<BundleManifest::Entry>& entries) {
    BundleManifest manifest;
    for (const auto& entry : entries) manifest.Add(entry);
    return Bundle::FromMemory(manifest.Pack())->Load<BundleManifest>(BundleManifest::AssetName);
}

TEST(BundleManifest, KeepsOrderHashesVariantsAndDependencies) {
    const BundleHash128 hash = BundleHash128::Of(ToBytes("abc"));
    EXPECT_EQ(hash.ToText(), "ba7816bf8f01cfea414140de5dae2223");

    // The names are not in alphabetical order, so sorting them would show.
    const auto manifest = RoundTrip({{"sound", hash}, {"hair.hd", hash, {"sound"}}});
    EXPECT_THAT(manifest->Names(), ElementsAre("sound", "hair.hd"));
    EXPECT_THAT(manifest->NamesWithVariant(), ElementsAre("hair.hd"));
    EXPECT_THAT(manifest->DependenciesOf("hair.hd"), ElementsAre("sound"));
    EXPECT_EQ(manifest->HashOf("sound"), hash);
    // A name without its variant is a different name and gets an invalid hash.
    EXPECT_FALSE(manifest->HashOf("hair").IsValid());
}

TEST(BundleManifest, ANameThatLeavesItsFolderSpoilsTheManifest) {
    const BundleHash128 hash = BundleHash128::Of({});
    EXPECT_FALSE(RoundTrip({{"../escape", hash}}));
    // The entry's own name is fine here; the dependency alone must spoil the manifest.
    EXPECT_FALSE(RoundTrip({{"fine", hash, {"/etc/passwd"}}}));
    EXPECT_FALSE(RoundTrip({{"unhashed"}}));
}

}  // namespace
