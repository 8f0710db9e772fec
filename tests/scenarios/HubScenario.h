#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/Enumerations.h"
#include "data/saves/OffLineDataManager.h"
#include "tests/scenarios/Scenario.h"

namespace Drive {

/// A scenario that starts in the hub, with the built-in content only.
class HubScenario : public Scenario {
protected:
    HubScenario() { _options.game.firstScene = "Main"; }

    static Lumo::OffLineDataManager& Saves() { return Lumo::OffLineDataManager::Instance(); }

    /// The lines that go to a page by the bar.
    static std::string ToPage(Lumo::MainType page) {
        return fmt::format("tap BottomMenuContoller.OnClickSelectMenuButton({})\nuntil page {}\n",
                           static_cast<int>(page), Engine::EnumName(page));
    }
    void Enter() { Play("until page Main"); }
    void GoTo(Lumo::MainType page) { Play(ToPage(page)); }
    void Confirm() { Play("tap MessageBox.ClickConfirmBtn\nuntil not popup MessageBox\nwait 0.3"); }
    void SetNow(const std::string& localTime) { Device().Time().SetNow(Testing::ParseLocalTime(localTime)); }

    int TimesLogged(const std::string& event) {
        const std::vector<std::string>& events = Device().recording.events;
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
    /// The calls to a service that asked for this action.
    std::vector<Testing::Call> Calls(const std::string& service, const std::string& action) {
        std::vector<Testing::Call> calls = Device().recording.CallsTo(service);
        std::erase_if(calls, [&](Testing::Call& call) { return call.details["action"] != action; });
        return calls;
    }
};

}  // namespace Drive
