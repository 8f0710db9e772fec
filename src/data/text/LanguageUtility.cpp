/*
 * Finds the text for a key in the chosen language and works out which language suits the device.
 * Both directions go through the `Languages` array, which ties each `LanguageType` to a tag and to
 * a column of the language table. A lookup by key finds the row, picks the column, falls back to
 * the key and finally turns written line breaks into real ones.
 */
#include "data/text/LanguageUtility.h"

#include <unicode/locid.h>

#include <array>

#include "data/settings/OptionDataManager.h"
#include "data/tables/CSVDataManager.h"
#include "data/text/ParseUtility.h"
#include "platform/Device.h"

namespace Lumo {
namespace {

// The member pointer lets one expression read whichever column belongs to the language, without a
// switch.
struct Language {
    std::string_view Tag;
    std::optional<std::string> LanguageCSVData::*Text;
};

/// In the order of `LanguageType`.
constexpr std::array<Language, static_cast<size_t>(LanguageType::Max)> Languages = {{
    {"ko", &LanguageCSVData::Korean},
    {"en", &LanguageCSVData::English},
    {"ja", &LanguageCSVData::Japanese},
    {"id", &LanguageCSVData::Indonesia},
    {"zh-Hans", &LanguageCSVData::ChineseSimplified},
    {"zh-Hant", &LanguageCSVData::ChineseTraditional},
    {"pt", &LanguageCSVData::Portuguese},
    {"es", &LanguageCSVData::Spanish},
    {"ru", &LanguageCSVData::Russian},
    {"th", &LanguageCSVData::Thai},
    {"fr", &LanguageCSVData::French},
    {"de", &LanguageCSVData::German},
    {"it", &LanguageCSVData::Italian},
    {"tr", &LanguageCSVData::Turkish},
    {"vi", &LanguageCSVData::Vietnamese},
}};

// A negative value becomes a huge index through the cast, so it falls back to English just as
// `Max` does.
const Language& LanguageOf(LanguageType type) {
    const auto index = static_cast<size_t>(type);
    return Languages[index < Languages.size() ? index : static_cast<size_t>(LanguageType::English)];
}

/// Chinese counts only with a script, or with a region that implies one.
std::string DeviceLanguageTag() {
    icu::Locale locale(Platform::Device::Current().language.c_str());
    std::string language = locale.getLanguage();
    // Other languages drop their region, so "pt-BR" gives "pt". A bare "zh" matches no tag, and
    // `GetDefaultLanguage` then returns its default.
    if (language != "zh" || (!*locale.getScript() && !*locale.getCountry())) return language;
    UErrorCode status = U_ZERO_ERROR;
    // Fills in the script that the region implies: "zh-TW" becomes "zh-Hant" and "zh-CN" becomes
    // "zh-Hans".
    locale.addLikelySubtags(status);
    return language + "-" + locale.getScript();
}

}  // namespace

std::string LanguageUtility::GetDescription(const std::string& key) {
    return GetDescription(key, OptionDataManager::Instance().LanguageType());
}

std::string LanguageUtility::GetDescription(const std::string& key, LanguageType type) {
    if (key.empty()) return {};
    const LanguageCSVData* row = CSVDataManager::LANGUAGE.Find(key);
    return ParseUtility::WithLineBreaks(row ? GetDescription(*row, type) : key);
}

// An absent cell gives the key, but a cell that is present and empty stays empty. Line breaks are
// still in their written form here; the overload that takes a key converts them.
std::string LanguageUtility::GetDescription(const LanguageCSVData& language, LanguageType type) {
    return (language.*LanguageOf(type).Text).value_or(language.Key);
}

LanguageType LanguageUtility::GetDefaultLanguage() {
    const std::string tag = DeviceLanguageTag();
    for (size_t index = 0; index < Languages.size(); ++index) {
        // The position in the array is the enumeration value, which is why the array must keep the
        // order of `LanguageType`.
        if (Languages[index].Tag == tag) return static_cast<LanguageType>(index);
    }
    return Default_Language_Type;
}

std::string_view LanguageUtility::GetLanguageTag(LanguageType type) {
    return LanguageOf(type).Tag;
}

}  // namespace Lumo
