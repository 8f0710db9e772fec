/*
 * Checks the project's real language files against the English one, so it fails when a translation
 * is missing, not when code is wrong. The test goes through the languages and lets UntranslatedIn
 * name the keys each still lacks.
 */
#include <gmock/gmock.h>
#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Bake {
namespace {

const std::filesystem::path Folder = std::filesystem::path(ASSETS_FOLDER) / "tables/Language";

/// The keys of English that a language's file leaves out or leaves empty.
std::vector<std::string> UntranslatedIn(const std::string& language) {
    const YAML::Node english = YAML::LoadFile(Folder / "English.yaml");
    const YAML::Node texts = YAML::LoadFile(Folder / (language + ".yaml"));
    std::vector<std::string> keys;
    for (const auto& entry : english) {
        // The node is const, so looking up a missing key gives an undefined node and adds nothing.
        const YAML::Node text = texts[entry.first.Scalar()];
        // A key with nothing behind it is null, not a scalar, and counts as untranslated. An empty
        // text passes only where the English is empty too.
        if (!text || !text.IsScalar() || (text.Scalar().empty() && !entry.second.Scalar().empty()))
            keys.push_back(entry.first.Scalar());
    }
    return keys;
}

TEST(Languages, EveryLanguageHasATextForEveryKeyOfEnglish) {
    for (const std::string language :
         {"Korean", "Japanese", "Indonesian", "ChineseSimplified", "ChineseTraditional", "Portuguese", "Spanish",
          "Russian", "Thai", "French", "German", "Italian", "Turkish", "Vietnamese"}) {
        ASSERT_TRUE(std::filesystem::exists(Folder / (language + ".yaml"))) << language;
        EXPECT_THAT(UntranslatedIn(language), testing::IsEmpty()) << language;
    }
}

}  // namespace
}  // namespace Bake
