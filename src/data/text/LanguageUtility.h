#pragma once

#include <string>
#include <string_view>

#include "core/text/TextFormat.h"
#include "data/Enumerations.h"

namespace Lumo {

struct LanguageCSVData;

/// The texts that the player reads, by key.
struct LanguageUtility {
    /// Serves a device whose language the game does not speak.
    static constexpr LanguageType Default_Language_Type = LanguageType::English;

    /// The text in the language of the options, or the key itself when there is none.
    static std::string GetDescription(const std::string& key);
    static std::string GetDescription(const std::string& key, LanguageType type);
    /// A value that names no language gives the English text.
    static std::string GetDescription(const LanguageCSVData& language, LanguageType type);

    /// The text with its placeholders filled by `TextFormat`.
    template <class... Arguments>
    static std::string GetDescriptionFormat(const std::string& key, const Arguments&... arguments) {
        return TextFormat::Format(GetDescription(key), arguments...);
    }

    /// The device's language.
    static LanguageType GetDefaultLanguage();
    /// "ko", "zh-Hant" and so on.
    static std::string_view GetLanguageTag(LanguageType type);
};

}  // namespace Lumo
