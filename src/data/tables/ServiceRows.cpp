/*
 * Ties the columns of the language, preference, advertisement, app recommendation and reminder
 * tables to their row members. Most rows only carry data; a recommended app also looks up its
 * name, and a reminder works out when it is due from its type and the player's login times.
 */
#include "data/tables/ServiceRows.h"

#include "data/TimeUtility.h"
#include "data/csv/CSVColumnAttribute.h"
#include "data/text/LanguageUtility.h"

namespace Lumo {

CSVColumns<LanguageCSVData> LanguageCSVData::Columns() {
    return {
        {"Key", &LanguageCSVData::Key, {.PrimaryKey = true}},
        {"Korean", &LanguageCSVData::Korean},
        {"English", &LanguageCSVData::English},
        {"Japanese", &LanguageCSVData::Japanese},
        {"Indonesia", &LanguageCSVData::Indonesia},
        {"ChineseSimplified", &LanguageCSVData::ChineseSimplified},
        {"ChineseTraditional", &LanguageCSVData::ChineseTraditional},
        {"Portuguese", &LanguageCSVData::Portuguese},
        {"Spanish", &LanguageCSVData::Spanish},
        {"Russian", &LanguageCSVData::Russian},
        {"Thai", &LanguageCSVData::Thai},
        {"French", &LanguageCSVData::French},
        {"German", &LanguageCSVData::German},
        {"Italian", &LanguageCSVData::Italian},
        {"Turkish", &LanguageCSVData::Turkish},
        {"Vietnamese", &LanguageCSVData::Vietnamese},
    };
}

// The value stays text, since its type is known only to the caller of
// PreferenceDataUtility::GetValue. Load requires these two names in the header, so a renamed
// column must be changed there as well.
CSVColumns<PreferenceCSVData> PreferenceCSVData::Columns() {
    return {
        {"Key", &PreferenceCSVData::Key, {.PrimaryKey = true}},
        {"Value", &PreferenceCSVData::Value},
    };
}

CSVColumns<ADCountCSVData> ADCountCSVData::Columns() {
    return {
        {"ADType", &ADCountCSVData::ADType, {.PrimaryKey = true}},
        {"ViewADCount", &ADCountCSVData::ViewADCount},
    };
}

// Both store addresses are loaded on every platform.
CSVColumns<AppRecommendCSVData> AppRecommendCSVData::Columns() {
    return {
        {"Index", &AppRecommendCSVData::Index, {.PrimaryKey = true}},
        {"AppNameDescriptionKey", &AppRecommendCSVData::_appNameDescriptionKey},
        {"URL_AOS", &AppRecommendCSVData::_url_AOS},
        {"URL_IOS", &AppRecommendCSVData::_url_iOS},
        {"ThumbnailFileName", &AppRecommendCSVData::ThumbnailFileName},
        {"IsDefaultResource", &AppRecommendCSVData::IsDefaultResource},
    };
}

std::string AppRecommendCSVData::AppName() const {
    return LanguageUtility::GetDescription(_appNameDescriptionKey);
}

// A row has room for three ways to set its time: a fixed moment, or a day count and a clock time
// from the first or the last login. PushType decides which of them LocalPushTime reads.
CSVColumns<LocalPushRewardCSVData> LocalPushRewardCSVData::Columns() {
    return {
        {"Index", &LocalPushRewardCSVData::Index, {.PrimaryKey = true}},
        {"LocalPushType", &LocalPushRewardCSVData::PushType},
        {"LocalPushDateTime", &LocalPushRewardCSVData::LocalPushDateTime},
        {"FirstLoginCheckDayCount", &LocalPushRewardCSVData::FirstLoginCheckDayCount},
        {"FirstLoginPushTime", &LocalPushRewardCSVData::FirstLoginPushTime},
        {"LastLoginCheckDayCount", &LocalPushRewardCSVData::LastLoginCheckDayCount},
        {"LastLoginPushTime", &LocalPushRewardCSVData::LastLoginPushTime},
        {"PushLanguageKey", &LocalPushRewardCSVData::PushLanguageKey},
    };
}

DateTime LocalPushRewardCSVData::LocalPushTime() const {
    switch (PushType) {
        case LocalPushType::FirstLoginDayCheck:
            // Date() cuts the sum back to midnight before the clock time is added. A first login
            // on day 1 at 22:15 with a count of 3 and a push time of 09:00 gives day 4 at 09:00;
            // without the cut it would be day 5 at 07:15. The date in FirstLoginPushTime is
            // ignored.
            return TimeUtility::GetFirstLogin().AddDays(FirstLoginCheckDayCount).Date() +
                   FirstLoginPushTime.TimeOfDay();
        case LocalPushType::LastLoginDayCheck:
            // Counts from the moment of the call, so each later call can move the reminder on.
            // With a count of 0 the result is today and may already have passed.
            return TimeUtility::GetCurrentTime().AddDays(LastLoginCheckDayCount).Date() + LastLoginPushTime.TimeOfDay();
        // Any other type takes the moment from the table unchanged.
        default: return LocalPushDateTime;
    }
}

}  // namespace Lumo
