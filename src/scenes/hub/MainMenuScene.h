#pragma once

#include "core/Singletons.h"
#include "data/Enumerations.h"
#include "data/saves/LocalCharacterInfoData.h"
#include "ui/hub/MenuSceneBase.h"

namespace Engine {
class Image;
}

namespace Lumo {

class AppRecommendIcon;
class GradeUI;
class OptionPop;

/// The hub's Main page: the main avatar on its podium, and the buttons around it.
class MainMenuScene : public SceneSingleton<MainMenuScene, MenuSceneBase> {
public:
    void Initialize(Node& parent) override;
    /// Makes this page's rig the current one, and shows or hides the page's controls.
    void DefaultCharacterCaptureSet(bool enable);

    /// Starts the free show.
    void OnClickPlayGame();
    void OnClickOpenSetting();
    /// Asks, then plays on as the other gender's newest saved character.
    void OnClickChangeGender();
    void OnClickOpenAvatarSelectMenu();
    void OnClickRecommendApp();
    void OnClickRanking();
    void OnClickeOpenGrade();

    /// What the doll of that gender wears as the page shows her: the main avatar, else her newest saved character;
    /// no parts for her defaults.
    static LocalCharacter LookOnArrival(Gender gender);

protected:
    void OnDisabled() override;

private:
    /// Prepares the page, then runs the recommended applications' loop until the page is hidden.
    Routine InitMainMenu();
    void Clear();
    void ShowControls(bool visible);
    /// As the main avatar. Without one of this gender, the newest saved character becomes that.
    void DressAvatar();
    void UpdateAdImage();
    Routine ChangeGender();

    Ref<OptionPop> _optionPop;
    Ref<Node> _uiGroup, _subCanvas;
    /// Where the avatar's soles stand.
    Ref<Node> _avatarTransform;
    Ref<GradeUI> _gradeUI;
    Ref<AppRecommendIcon> _appRecommend;
    Ref<Image> _playButtonAdImage;
    /// The skin of a gender's first character, when the gender button makes it.
    int _femaleSkinIndex = 10;
    int _maleSkinIndex = 20;

    REFLECTED(MainMenuScene)
};

}  // namespace Lumo
