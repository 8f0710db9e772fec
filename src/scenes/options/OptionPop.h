#pragma once

#include <memory>
#include <string>

#include "data/Enumerations.h"
#include "engine/reflect/TypeInfo.h"
#include "ui/PopUp.h"

namespace Engine {
class Button;
struct Sprite;
class Text;
}  // namespace Engine

namespace Lumo {

class OptionLanguagePop;
class OptionPopLanguageUI;

/// The options: music, effects, notifications, language and quitting. Every change is stored at once.
class OptionPop : public PopUp {
public:
    /// A language on offer.
    struct LanguageInfo {
        Lumo::LanguageType LanguageType{};
        std::shared_ptr<Sprite> LanguageSprite;
        /// The key of its name.
        std::string LanguageCode;

        REFLECTED_RECORD(LanguageInfo)
    };

    /// Makes every text follow the stored language, by loading the scene again behind a fade.
    static void ApplyLanguage();

    /// Sets the three switches as they are stored, so a volume between 0 and 1 becomes 1.
    void OpenePop();
    void ClosePop();
    void ClosePopUp(bool) override { ClosePop(); }

    void OnClickBGMSound();
    void OnClickFxSound();
    void OnClickLocalPush();
    void OnClickLanguagePop();
    /// From the panel of language buttons.
    void OnClickSelectLanguage(LanguageType languageType);
    void OnClickLogout();
    void OnClickClose() { ClosePop(); }

    void SetBGSound(bool isOn);
    void SetFXSound(bool isOn);
    void SetLocalPush(bool isOn);
    void SetLanguageSprite(LanguageType type);
    /// Null and empty for a language that is not on offer.
    std::shared_ptr<Sprite> GetLanguageSprite(LanguageType type) const { return InfoOf(type).LanguageSprite; }
    std::string GetLanguageCode(LanguageType type) const { return InfoOf(type).LanguageCode; }
    const std::vector<LanguageInfo>& LanguageInfoList() const { return _languageInfoList; }

protected:
    void OnCreated() override;

private:
    LanguageInfo InfoOf(LanguageType type) const;
    void ShowSwitch(Image& icon, Image& denied, bool isOn) const;

    Ref<Image> _bgmImage, _bgmDeniedImage, _fxImage, _fxSoundDeniedImage, _localPushImage, _localPushDeniedImage;
    Color _disableColor;
    Ref<Image> _languageSelectImage;
    Ref<Node> _languagePop, _languageUIParent;
    Ref<OptionPopLanguageUI> _languageUI;
    std::vector<LanguageInfo> _languageInfoList;
    Ref<Text> _versionText;
    Ref<OptionLanguagePop> _optionLanguagePop;
    std::vector<Ref<OptionPopLanguageUI>> _laanguageUIList;

    REFLECTED(OptionPop)
};

/// A button of the options' language panel.
class OptionPopLanguageUI : public CommonBehaviour {
public:
    void SetLanguageUI(LanguageType type, LanguageType selectLanguageType, std::shared_ptr<Sprite> languageSprite);
    /// The button of the selected language is marked and cannot be pressed.
    void SetSelect(LanguageType selectLanguageType);
    void OnClickSelect();

    LanguageType CurrentLanguageType{};

private:
    Ref<Image> _languageImage;
    Ref<Node> _selectObject;
    Ref<Button> _selectButton;

    REFLECTED(OptionPopLanguageUI)
};

}  // namespace Lumo
