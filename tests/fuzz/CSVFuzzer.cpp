/*
 * Reads one input as several kinds of table and then as the preferences, and uses what was
 * accepted. Each reading has its own try block, so a table that refuses the text does not keep the
 * next from seeing it. DataParserException is the one permitted refusal: another exception leaves
 * Fuzz and ends the run.
 */
#include "data/csv/CSVUtility.h"
#include "data/settings/PreferenceDataUtility.h"
#include "data/tables/CSVDataManager.h"
#include "data/text/LanguageUtility.h"
#include "tests/support/TestDevice.h"

namespace Lumo {
namespace {

/// Maps the text, and uses the rows of a table that is accepted.
template <class Key, class Row>
void Map(std::string_view text, const auto& use) {
    try {
        const auto table = CSVUtility::DeserializeDictionary<Key, Row>(text);
        // Inside the try as well, so a row may still refuse its content when it is used.
        for (const Row* row : *table) use(*row);
    } catch (const DataParserException&) {
    }
}

/// The same for a table that is a list.
template <class Row>
void MapList(std::string_view text, const auto& use) {
    try {
        const auto list = CSVUtility::DeserializeList<Row>(text);
        for (const Row* row : *list) use(*row);
    } catch (const DataParserException&) {
    }
}

void Fuzz(std::string_view text) {
    Map<int, PartsCSVData>(text, [](const auto& row) { return row.IsNew() && row.IsSetParts(); });
    Map<int, DecorationItemCSVData>(text, [](const auto& row) { return row.IsView(); });
    Map<int, PackageItemCSVData>(
        text, [](const auto& row) { return DateTime::Now().AddMinutes(row.AdPackgeDuration).ToBinary(); });
    MapList<LocalPushRewardCSVData>(text, [](const auto& row) { return row.LocalPushTime(); });
    // The cast comes before the sum, so the addition is done in 64 bits at least.
    MapList<NoteTableCSVData>(
        text, [](const auto& row) { return static_cast<int64_t>(row.NoteCreateTime) + row.NotePosition; });
    Map<std::string, LanguageCSVData>(text, [](const auto& row) {
        // The arguments differ in type, so placeholders in the text meet a whole number, a
        // fraction, a string and a date.
        return TextFormat::Format(LanguageUtility::GetDescription(row, LanguageType::English), 1234, 0.5, "a",
                                  DateTime::Now());
    });
    try {
        PreferenceDataUtility::Load(text);
        // Reached only if Load did not throw.
        PreferenceDataUtility::IsUnderVersion();
        PreferenceDataUtility::GetADPackageCount();
    } catch (const DataParserException&) {
    }
}

}  // namespace
}  // namespace Lumo

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Made at the first input and kept for the later ones.
    static Testing::TestDevice device({.graphics = false});
    Lumo::Fuzz(Platform::AsText({data, size}));
    return 0;
}
