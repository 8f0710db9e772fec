#pragma once

#include <gmock/gmock.h>

#include <map>

#include "data/csv/CSVAssetLoader.h"
#include "data/saves/OffLineDataManager.h"
#include "data/settings/OptionDataManager.h"
#include "data/tables/CSVDataManager.h"
#include "engine/Console.h"
#include "engine/assets/AssetSource.h"
#include "tests/support/TestDevice.h"

namespace Lumo {

/// A device on 1 March 2027 at 10:00, whose built-in and downloaded tables each test writes for itself.
class DataTest : public testing::Test {
protected:
    using Tables = std::map<std::string, std::string>;

    DataTest() {
        ForgetTables();
        // A hook set by an earlier test may refer to that test's locals, so none may stay.
        LocalUserInfoData::Game = {};
        _earlierListener =
            Engine::Console::SetListener([this](auto, std::string_view text) { console.emplace_back(text); });
        Engine::SetResources(std::make_shared<Engine::FolderSource>(_resources.Path()));
        Options().SetLanguageType(LanguageType::English);
    }
    // The listener holds this, so the earlier one must be back before the members are destroyed.
    ~DataTest() override { Engine::Console::SetListener(_earlierListener); }

    static OffLineDataManager& Saves() { return OffLineDataManager::Instance(); }
    static OptionDataManager& Options() { return OptionDataManager::Instance(); }

    void SetNow(const std::string& localTime) { device.Time().SetNow(Testing::ParseLocalTime(localTime)); }
    std::filesystem::path DataFile(const std::string& name) const { return device.dataFolder->Path() / name; }

    void LoadBuiltIn(const Tables& tables) {
        // All files have to exist before the load below, which reads them through the folder
        // source.
        for (const auto& [name, text] : tables) Testing::WriteFile(_resources / ("CSVData/" + name + ".csv"), text);
        CSVDataManager::Instance().DefaultLoadCSVData();
    }

    /// The asynchronous tables wait for `DeliverLateTables`.
    void Download(const Tables& tables, bool bundleLoads = true) {
        // The tables are captured by value because the bundle functions outlive this call. An
        // asset that is not in the map counts as absent rather than empty.
        const auto load = [tables](const std::string&, const std::string& asset) -> CSVAssetLoader::Text {
            for (const auto& [name, text] : tables) {
                if (asset == "CSVData/" + name + ".csv") return text;
            }
            return std::nullopt;
        };
        // LoadAsync only queues its answer, with copies of what it needs, since the request has
        // returned by the time it runs.
        CSVAssetLoader::Bundles = {
            .CanLoad = [bundleLoads](const std::string& bundle) { return bundleLoads && bundle == "CSVData"; },
            .Load = load,
            .LoadAsync = [this, load](auto bundle, auto asset,
                                      auto done) { _late.push_back([=] { done(load(bundle, asset)); }); },
        };
        CSVDataManager::Instance().LoadCSVData();
    }
    void DeliverLateTables() {
        // The queue is emptied before the first callback runs, so a request made by a callback
        // waits for the next call instead of disturbing this loop.
        for (const auto& deliver : std::exchange(_late, {})) deliver();
    }

    // Declared first, so it exists before the other members and is destroyed after them.
    Testing::TestDevice device{{.graphics = false}};
    std::vector<std::string> console;

private:
    /// The tables are the run's, so one test's would otherwise serve the next.
    static void ForgetTables() {
        using Manager = CSVDataManager;
        const auto forget = [](auto&... tables) {
            ((tables.Replace(TableCopy::BuiltIn, nullptr), tables.Replace(TableCopy::Downloaded, nullptr)), ...);
        };
        // A new table belongs in this list too, or its rows leak into later tests.
        forget(Manager::LANGUAGE, Manager::PARTSINFO, Manager::DECORATIONITEMINFO, Manager::AVATAR_ANIMATION_INFO,
               Manager::PACKAGE_ITEM_INFO, Manager::LOCAL_PUSH_REWARD_INFO, Manager::SKINCOLOR, Manager::GRADE_INFO,
               Manager::CONTENTS_INFO, Manager::FAN_RANKINFO, Manager::NOTE, Manager::APP_RECOMMEND_INFO,
               Manager::ADCOUNT_INFO, Manager::PARTSINFO_MALE, Manager::PARTSINFO_FEMALE, Manager::SKINCOLOR_MALE,
               Manager::SKINCOLOR_FEMALE, Manager::BG_ITEMINFO, Manager::UI_ITEMINFO, Manager::SPEECH_ITEMINFO);
    }

    Testing::TemporaryFolder _resources;
    std::vector<std::function<void()>> _late;
    Engine::Console::Listener _earlierListener;
};

}  // namespace Lumo
