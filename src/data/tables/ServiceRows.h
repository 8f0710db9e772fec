#pragma once

#include <optional>
#include <string>

#include "core/time/DateTime.h"
#include "data/Enumerations.h"
#include "data/csv/CSVTable.h"

namespace Lumo {

/// One text in every language. A language without a cell is absent, which is not the same as empty.
struct LanguageCSVData {
    static CSVColumns<LanguageCSVData> Columns();

    std::string Key;
    std::optional<std::string> Korean, English, Japanese, Indonesia, ChineseSimplified, ChineseTraditional, Portuguese,
        Spanish, Russian, Thai, French, German, Italian, Turkish, Vietnamese;
};

/// One value of the remote preference table.
struct PreferenceCSVData {
    static CSVColumns<PreferenceCSVData> Columns();

    std::string Key;
    std::string Value;
};

/// After how many actions of a kind an interstitial advertisement is shown.
struct ADCountCSVData {
    static CSVColumns<ADCountCSVData> Columns();

    std::string ADType;
    int ViewADCount = 0;
};

/// Another application, whose icon the title and the main page show.
struct AppRecommendCSVData {
    static CSVColumns<AppRecommendCSVData> Columns();

    std::string AppName() const;
    const std::string& AppUrl() const { return _url_AOS; }

    int Index = 0;
    std::string _appNameDescriptionKey;
    std::string _url_AOS;
    std::string _url_iOS;
    std::string ThumbnailFileName;
    bool IsDefaultResource = false;
};

/// A reminder that the device shows.
struct LocalPushRewardCSVData {
    static CSVColumns<LocalPushRewardCSVData> Columns();

    /// When it is due: a fixed date, or some days after the first run or after today, at a time of day.
    DateTime LocalPushTime() const;

    int Index = 0;
    LocalPushType PushType{};
    DateTime LocalPushDateTime;
    int FirstLoginCheckDayCount = 0;
    DateTime FirstLoginPushTime;
    int LastLoginCheckDayCount = 0;
    DateTime LastLoginPushTime;
    std::string PushLanguageKey;
};

}  // namespace Lumo
