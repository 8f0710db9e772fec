#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/tables/CatalogueRows.h"
#include "data/tables/GameTable.h"
#include "data/tables/ServiceRows.h"
#include "data/tables/ShowRows.h"

namespace Lumo {

/// Owns every table for the whole run. No row is freed before the end, so a pointer to one may be kept.
class CSVDataManager {
public:
    /// The downloaded bundle's name, and the folder of the built-in tables.
    static constexpr const char* CSV_BUNDLE_PATH = "CSVData";

    static CSVDataManager& Instance();

    /// Reads the built-in tables. A faulty one throws `DataParserException`.
    void DefaultLoadCSVData();
    /// Reads the downloaded tables; those of the show and ADCount arrive at a later frame. A table that the bundle
    /// lacks, that is faulty or that has no rows stays absent, so that its built-in copy serves; so do all when the
    /// bundle cannot be loaded.
    void LoadCSVData();

    bool DefaultLoadedDone() const { return _defaultResourceLoadedDone; }
    bool LoadedDone() const { return _resourceLoadedDone; }

    static inline GameTable<CSVDictionary<std::string, LanguageCSVData>> LANGUAGE;
    static inline GameTable<CSVDictionary<int, PartsCSVData>> PARTSINFO;
    static inline GameTable<CSVDictionary<int, DecorationItemCSVData>> DECORATIONITEMINFO;
    static inline GameTable<CSVDictionary<int, AvatarAnimationCSVData>> AVATAR_ANIMATION_INFO;
    static inline GameTable<CSVDictionary<int, PackageItemCSVData>> PACKAGE_ITEM_INFO;
    static inline GameTable<CSVList<LocalPushRewardCSVData>> LOCAL_PUSH_REWARD_INFO;
    static inline GameTable<CSVDictionary<int, SkinColorCSVData>> SKINCOLOR;
    static inline GameTable<CSVDictionary<int, GradeCSVData>> GRADE_INFO;
    static inline GameTable<CSVDictionary<int, ContentsListCSVData>> CONTENTS_INFO;
    static inline GameTable<CSVDictionary<int, FanRankCSVData>> FAN_RANKINFO;
    static inline GameTable<CSVList<NoteTableCSVData>> NOTE;
    static inline GameTable<CSVDictionary<int, AppRecommendCSVData>> APP_RECOMMEND_INFO;
    static inline GameTable<CSVDictionary<std::string, ADCountCSVData>> ADCOUNT_INFO;

    /// The rows of their table that are not for the other gender.
    static inline GameTable<CSVList<PartsCSVData>> PARTSINFO_MALE, PARTSINFO_FEMALE;
    static inline GameTable<CSVList<SkinColorCSVData>> SKINCOLOR_MALE, SKINCOLOR_FEMALE;
    /// The decoration items by kind.
    static inline GameTable<CSVDictionary<int, DecorationItemCSVData>> BG_ITEMINFO, UI_ITEMINFO, SPEECH_ITEMINFO;

private:
    bool _defaultResourceLoadedDone = false;
    bool _resourceLoadedDone = false;
};

}  // namespace Lumo
