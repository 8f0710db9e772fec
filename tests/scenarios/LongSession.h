#pragma once

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "data/saves/OffLineDataManager.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "platform/Files.h"
#include "tests/drive/Driver.h"

/// A long session played in rounds, each the same: what the game takes in one round it must give back by the next.
namespace Drive::LongSession {

/// What the game holds now that a leak would make grow.
struct Census {
    size_t textures = 0, renderTargets = 0, nodes = 0;

    static Census Now() { return {Engine::Texture::Live(), Engine::RenderTarget::Live(), Engine::Node::Live()}; }
    bool operator==(const Census&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Census& census) {
        return out << fmt::format("{} textures, {} render targets and {} nodes", census.textures, census.renderTargets,
                                  census.nodes);
    }
};

/// One round, from the main page back to it: a studio visit through every tab with a picture taken, a whole show,
/// two looks saved, one of them worn and both deleted, the language changed, and every page of the hub twice. The
/// language goes from English to Korean in one round and back in the next. A line that begins with "?" is a condition
/// and the lines to play when it holds, split by ";".
inline std::string Round() {
    std::string pages;
    for (int twice = 0; twice < 2; ++twice) {
        for (const int page : {0, 1, 3, 2, 4})
            pages += fmt::format("tap BottomMenuContoller.OnClickSelectMenuButton({})\nwait 0.6\n", page);
        // The studio covers the bar, and has a way home of its own.
        pages +=
            "tap PhotoStudioMenuScene.OnClickBackMain\nwait 0.3\n?popup MessageBox;tap "
            "MessageBox.ClickConfirmBtn\nuntil page Main\n";
    }
    return R"(tap BottomMenuContoller.OnClickSelectMenuButton(4)
until page Deco
tap PhotoStudioMenuScrollItem.OnClickSelect(0)
wait 0.3
tap PhotoStudioMenuScrollItem.OnClickSelect(2)
wait 0.3
tap PhotoStudioMenuScrollItem.OnClickSelect(4)
wait 0.3
tap PhotoStudioMenuScrollItem.OnClickSelect(1)
wait 0.3
tap PhotoStudioBgScrollItemUI.OnClickSelectItem#3
tap PhotoStudioMenuScrollItem.OnClickSelect(3)
wait 0.3
tap PhotoStudioDecoScrollItemUI.OnClickItem
tap PhotoStudioMenuScene.OnClickPhotoMenu
wait 0.3
tap PhotoStudioCaptureUI.OnClickCapture
wait 1
?popup ReviewPop;back;wait 0.5
tap PhotoStudioMenuScene.OnClickToggleMenuEnable
wait 0.3
tap PhotoStudioMenuScene.OnClickBackMain
wait 0.3
?popup MessageBox;tap MessageBox.ClickConfirmBtn
until page Main
tap MainMenuScene.OnClickPlayGame
until popup RunwayResultPop
wait 0.5
tap RunwayResultPop.OnClickClosePop
until popup RankingPop
wait 1
tap RankingPop.OnClickClose
wait 0.5
tap BottomMenuContoller.OnClickSelectMenuButton(1)
until page DressRoom
tap DressRoomCategoryScrollItemUI.OnClickIcon#3
wait 0.3
tap DressRoomPartItemUI.OnClickItem#4
wait 0.3
tap DressRoomUI.OnClickBack
wait 0.3
tap DressRoomUI.OnClickSave
wait 0.5
tap CharacterItemUI.OnClickCharacterPlusBtn
wait 0.6
?popup ReviewPop;back;wait 0.5
tap CharacterItemUI.OnClickCharacterPlusBtn
wait 0.6
?popup ReviewPop;back;wait 0.5
tap CharacterSoltScrollController.OnClickSlotClose
wait 0.3
tap BottomMenuContoller.OnClickSelectMenuButton(2)
until page Main
tap MainMenuScene.OnClickOpenAvatarSelectMenu
tap CharacterItemUI.OnClickCharacterBtn#2
wait 0.3
?popup ReviewPop;back;wait 0.5
tap CharacterSoltScrollController.OnClickSlotClose
wait 0.3
?popup MessageBox;tap MessageBox.ClickConfirmBtn;wait 0.5
tap MainMenuScene.OnClickOpenAvatarSelectMenu
tap CharacterItemUI.OnClickCharacterDeleteBtn#2
tap MessageBox.ClickConfirmBtn
wait 0.5
tap CharacterItemUI.OnClickCharacterDeleteBtn#1
tap MessageBox.ClickConfirmBtn
wait 0.5
tap CharacterSoltScrollController.OnClickSlotClose
wait 0.3
tap MainMenuScene.OnClickOpenSetting
until popup OptionPop
tap OptionPop.OnClickLanguagePop
wait 0.3
# The list leaves out the present language: from English the first is Korean, and from Korean, English.
tap OptionLanguageUIScrollItem.OnClickLanguage#1
tap MessageBox.ClickConfirmBtn
until not scene Main
until page Main
wait 0.5
)" + pages;
}

/// Plays the lines of `script`, and draws a frame to its end whenever it has waited, so that what is shown is decoded,
/// sent and let go as in a window. Until a frame is finished, the graphics driver keeps what its drawing used.
inline void Play(Driver& driver, const std::string& script) {
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        if (!Driver::IsCommand(line)) continue;
        if (line.starts_with('?')) {
            std::istringstream parts(line.substr(1));
            std::string condition;
            std::getline(parts, condition, ';');
            if (driver.Run("expect " + condition)["ok"].AsBool())
                for (std::string then; std::getline(parts, then, ';');) Play(driver, then);
            continue;
        }
        const Engine::Value answer = driver.Run(line);
        if (!answer["ok"].AsBool()) {
            const std::filesystem::path picture =
                Platform::Files::ProgramFolder() / "shots" / "long-session-failure.png";
            driver.Run("shot " + picture.string());
            throw std::runtime_error(fmt::format("{}: {} (see {})", line, answer["error"].AsText(), picture.string()));
        }
        if (line.starts_with("wait") || line.starts_with("until")) {
            Engine::Renderer::DrawFrame();
            glFinish();
        }
    }
}

/// A round as `Play` plays it. The show's guide is left out, as a player who has seen it once sees it no more.
inline void PlayRound(Driver& driver) {
    Lumo::OffLineDataManager::Instance().UserInfo().SetShowRunwayGuide(true);
    Play(driver, Round());
}

}  // namespace Drive::LongSession
