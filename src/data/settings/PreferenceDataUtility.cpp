/*
 * Serves settings that the content server sends as a table of keys and text values. Load checks
 * the header and swaps in a new shared table; the public getters then go through GetValue, which
 * finds the row, parses its text and falls back to the type's default. Nothing is cached, so an
 * answer can change as soon as another Load succeeds. Texts also depend on the player's current
 * language, version checks and the market address on the device.
 */
#include "data/settings/PreferenceDataUtility.h"

#include "data/csv/CSVUtility.h"
#include "data/settings/OptionDataManager.h"
#include "data/text/ParseUtility.h"
#include "platform/Device.h"

namespace Lumo {

template <class T>
T PreferenceDataUtility::GetValue(const std::string& key) {
    // The pointer is null until the first successful Load, so it is tested before the lookup.
    const PreferenceCSVData* row = PreferenceData ? PreferenceData->Find(key) : nullptr;
    if (!row) return T{};
    return ParseUtility::TryParse<T>(ParseUtility::WithLineBreaks(row->Value)).value_or(T{});
}

// The template's body is in this source file, so other files can link only to the types listed
// here. A getter elsewhere for a new type needs its own line.
template bool PreferenceDataUtility::GetValue(const std::string&);
template int PreferenceDataUtility::GetValue(const std::string&);
template std::string PreferenceDataUtility::GetValue(const std::string&);
template ABTestType PreferenceDataUtility::GetValue(const std::string&);
template UIABTestType PreferenceDataUtility::GetValue(const std::string&);

namespace {

// The stem "INSPECT_TITLE" becomes "INSPECT_TITLE_KOREAN" or "INSPECT_TITLE_ENGLISH". Neither
// falls back on the other: a missing Korean row gives an empty text.
std::string InPlayersLanguage(const std::string& keyStem) {
    const bool isKorean = OptionDataManager::Instance().LanguageType() == LanguageType::Korean;
    return PreferenceDataUtility::GetValue<std::string>(keyStem + (isKorean ? "_KOREAN" : "_ENGLISH"));
}

/// The numbers between the dots, without zeros at the end: "1.2.0" and "1.2" are the same version.
std::vector<uint64_t> VersionNumbers(const std::string& version) {
    std::vector<uint64_t> numbers;
    // The cell splitter is reused for versions, so the dots become its commas: "1.10.3" is split
    // as "1,10,3".
    const std::string list = ParseUtility::Replace(version, ".", ",");
    for (std::string_view part : CSVCell::Split(list)) {
        part = ParseUtility::Trim(part);
        // Only the leading digits count: "3-beta" gives 3, and a part that starts with no digit
        // gives 0.
        numbers.push_back(ParsingExtensions::Parse(part.substr(0, part.find_first_not_of("0123456789")), uint64_t{0}));
    }
    while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
    return numbers;
}

/// A page that a portal or a server's error answers with is no table of keys and values.
bool NamesItsColumns(std::string_view text) {
    bool hasBoth = false, isFirst = true;
    CSVLoaderBase header;
    header.callback = [&](CSVLoaderBase::Fields names) {
        const auto has = [&](std::string_view name) { return std::ranges::find(names, name) != names.end(); };
        // The exchange lets only the first line decide; later lines would otherwise overwrite the
        // result. A text without lines stays false.
        if (std::exchange(isFirst, false)) hasBoth = has("Key") && has("Value");
    };
    header.Load(text);
    return hasBoth;
}

}  // namespace

void PreferenceDataUtility::Load(std::string_view text) {
    if (!NamesItsColumns(text))
        throw DataParserException("Not the preference table: its columns are not Key and Value");
    // The assignment happens only after the whole text is parsed, so an exception leaves the old
    // table serving.
    PreferenceData = CSVUtility::DeserializeDictionary<std::string, PreferenceCSVData>(text);
}

bool PreferenceDataUtility::IsInspect() {
    return GetValue<bool>("INSPECT");
}

std::string PreferenceDataUtility::InspectMessage() {
    return InPlayersLanguage("INSPECT_MESSAGE");
}

std::string PreferenceDataUtility::InspectTitle() {
    return InPlayersLanguage("INSPECT_TITLE");
}

std::string PreferenceDataUtility::NewVersionMessage() {
    return InPlayersLanguage("NEW_VERSION_MSG");
}

// Vectors compare element by element: 1.9 is under 1.10 because 9 < 10, though as text it would
// sort after it. Without a MIN_VERSION the right side has no numbers, and no version is under
// that.
bool PreferenceDataUtility::IsUnderVersion() {
    return VersionNumbers(Platform::Device::Current().AppVersion()) <
           VersionNumbers(GetValue<std::string>("MIN_VERSION"));
}

// Compares the exact text, unlike IsUnderVersion: "1.2" does not match "1.2.0". The empty check
// keeps a missing row from matching an empty application version.
bool PreferenceDataUtility::IsTestEnverment() {
    const std::string testVersion = GetValue<std::string>("TEST_VERSION");
    return !testVersion.empty() && testVersion == Platform::Device::Current().AppVersion();
}

std::string PreferenceDataUtility::BundleVersion() {
    return GetValue<std::string>("BUNDLE_VERSION");
}

std::string PreferenceDataUtility::MarketUrl() {
    const bool isAndroid = Platform::Device::Current().PlatformName() == "Android";
    return GetValue<std::string>(isAndroid ? "MARKET_URL_ANDROID" : "MARKET_URL_IOS");
}

ABTestType PreferenceDataUtility::GetTestTypeA() {
    return GetValue<ABTestType>("TEST_TYPE_A");
}

ABTestType PreferenceDataUtility::GetTestTypeB() {
    return GetValue<ABTestType>("TEST_TYPE_B");
}

UIABTestType PreferenceDataUtility::GetUITestTypeA() {
    return GetValue<UIABTestType>("UI_TEST_TYPE_A");
}

UIABTestType PreferenceDataUtility::GetUITestTypeB() {
    return GetValue<UIABTestType>("UI_TEST_TYPE_B");
}

int PreferenceDataUtility::GetADPackageCount() {
    return GetValue<int>("adpackage_count");
}

// A result of 0 can mean a stored zero, a missing key or an unreadable number; ValidState only
// tells whether there is a table with rows.
int PreferenceDataUtility::GetPushTime() {
    return GetValue<int>("PUSHTIME");
}

int PreferenceDataUtility::GetStartRewardTime() {
    return GetValue<int>("START_REWARDTIME");
}

int PreferenceDataUtility::GetEndRewardTime() {
    return GetValue<int>("END_REWARDTIME");
}

}  // namespace Lumo
