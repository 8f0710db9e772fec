#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/Enumerations.h"
#include "data/tables/ServiceRows.h"

namespace Lumo {

/// Answers from the content server's preference table. Before it has arrived, for a key that it lacks and for a value
/// that does not parse, the answer is the type's default.
struct PreferenceDataUtility {
    static inline std::shared_ptr<const CSVDictionary<std::string, PreferenceCSVData>> PreferenceData;

    /// Replaces the table by a fetched text. A faulty text, or one whose first line does not name the columns Key and
    /// Value, throws `DataParserException` and changes nothing.
    static void Load(std::string_view text);
    static bool ValidState() { return PreferenceData && !PreferenceData->Empty(); }

    /// For bool, int, `std::string`, `ABTestType` and `UIABTestType`.
    template <class T>
    static T GetValue(const std::string& key);

    /// The service is under maintenance.
    static bool IsInspect();
    /// These three are Korean for a Korean player and English for everybody else.
    static std::string InspectMessage();
    static std::string InspectTitle();
    static std::string NewVersionMessage();

    /// The application is older than the minimum version. Versions compare number by number.
    static bool IsUnderVersion();
    /// This version of the application uses the test servers.
    static bool IsTestEnverment();
    static std::string BundleVersion();
    static std::string MarketUrl();

    static ABTestType GetTestTypeA();
    static ABTestType GetTestTypeB();
    static UIABTestType GetUITestTypeA();
    static UIABTestType GetUITestTypeB();

    static int GetADPackageCount();
    static int GetPushTime();
    static int GetStartRewardTime();
    static int GetEndRewardTime();
};

}  // namespace Lumo
