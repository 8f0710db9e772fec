/*
 * Runs the options pop-up, whose switches and language picture mirror the stored settings. Opening
 * it pushes the stored values through the same setters that the buttons use, and each switch
 * setter logs, stores and redraws in one go. The click handlers keep no flag of their own: they
 * read the setting and pass on its opposite. A change of language ends in a reload of the current
 * scene, which the language list's question also uses as its yes.
 */
#include "scenes/options/OptionPop.h"

#include "core/GameManager.h"
#include "core/scene/SceneControllManager.h"
#include "core/scene/SceneLoader.h"
#include "data/settings/OptionDataManager.h"
#include "data/text/FontUtility.h"
#include "data/text/LanguageUtility.h"
#include "delivery/analytics/AnalyticsEventLog.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "platform/Device.h"
#include "scenes/LocalNotificationUtility.h"
#include "scenes/options/OptionLanguagePop.h"
#include "ui/messages/FadeInOut.h"
#include "ui/messages/MessageBoxUtility.h"

namespace Lumo {
namespace {

OptionDataManager& Settings() {
    return OptionDataManager::Instance();
}

}  // namespace

DESCRIBE_RECORD(OptionPop::LanguageInfo) {
    MEMBERS(LanguageType, LanguageSprite, LanguageCode);
}

DESCRIBE(OptionPop, PopUp) {
    MEMBERS(_bgmImage, _bgmDeniedImage, _fxImage, _fxSoundDeniedImage, _localPushImage, _localPushDeniedImage,
            _disableColor, _languageSelectImage, _languagePop, _languageUIParent, _languageUI, _languageInfoList,
            _versionText, _optionLanguagePop);
    MEMBERS(OnClickBGMSound, OnClickFxSound, OnClickLocalPush, OnClickLanguagePop, OnClickSelectLanguage, OnClickLogout,
            OnClickClose);
}

DESCRIBE(OptionPopLanguageUI, CommonBehaviour) {
    MEMBERS(_languageImage, _selectObject, _selectButton, OnClickSelect);
}

// Builds one button for each language on offer by cloning a template that sits in the scene.
void OptionPop::OnCreated() {
    PopUp::OnCreated();
    for (const LanguageInfo& info : _languageInfoList) {
        auto* button = _languageUI->GetNode().Clone(_languageUIParent).Get<OptionPopLanguageUI>();
        button->SetLanguageUI(info.LanguageType, Settings().LanguageType(), info.LanguageSprite);
        _laanguageUIList.emplace_back(button);
    }
    // The template is hidden only after the loop, so that the clones are taken from it while it is
    // still active.
    _languageUI->GetNode().SetActive(false);
    _versionText->SetText(
        LanguageUtility::GetDescriptionFormat("APPLICATION_VERSION", Platform::Device::Current().AppVersion()));
}

// Has to run before the pop-up is seen, since the pictures are not kept in step with settings that
// change elsewhere.
void OptionPop::OpenePop() {
    SetBGSound(Settings().BGMVolume() > 0);
    SetFXSound(Settings().SFXVolume() > 0);
    SetLocalPush(Settings().IsLocalPushState());
    SetLanguageSprite(Settings().LanguageType());
    _languagePop->SetActive(false);
    Show();
}

void OptionPop::ClosePop() {
    AnalyticsEventLog::LogEvent(AnalyticsEvent::main_pop_setting_btn_close);
    Hide();
}

void OptionPop::OnClickBGMSound() {
    // Silence is the only state that turns on: 0 becomes 1, and any other volume becomes 0.
    SetBGSound(Settings().BGMVolume() == 0);
}

void OptionPop::OnClickFxSound() {
    SetFXSound(Settings().SFXVolume() == 0);
}

void OptionPop::OnClickLocalPush() {
    SetLocalPush(!Settings().IsLocalPushState());
    // Everything scheduled is cancelled in both directions. Switching off needs no more than that,
    // and switching on then starts from an empty schedule, so nothing is set twice.
    LocalNotificationUtility::CancelAll();
    // SetLocalPush has already stored the new state, so this reads the state after the click, not
    // the one before it.
    if (!Settings().IsLocalPushState()) return;
    StartRoutine(LocalNotificationUtility::SetNotification());
    LocalNotificationUtility::SetFreeShowNotification();
}

void OptionPop::OnClickLanguagePop() {
    AnalyticsEventLog::LogEvent(AnalyticsEvent::main_pop_setting_btn_language);
    _optionLanguagePop->OpenPop();
}

// Nothing is stored until the player agrees, so a refusal needs no undo. The question is therefore
// still asked in the old language, unlike the one from the list of languages.
void OptionPop::OnClickSelectLanguage(LanguageType languageType) {
    _languagePop->SetActive(false);
    const std::string name = LanguageUtility::GetDescription(GetLanguageCode(languageType));
    MessageBoxUtility::MessageBoxConfirmCancel(LanguageUtility::GetDescriptionFormat("MSG_POP_LANGUAGE_CHANGE", name),
                                               [self = Ref<OptionPop>(this), languageType] {
                                                   // The pop-up may be gone by the time of the answer.
                                                   // Only its picture depends on it; the setting and
                                                   // the reload go ahead without it.
                                                   if (self) self->SetLanguageSprite(languageType);
                                                   // Must come before ApplyLanguage, which reads the
                                                   // language from the settings.
                                                   Settings().SetLanguageType(languageType);
                                                   ApplyLanguage();
                                               });
}

// Expects the new language to be stored already. It is static and uses no pop-up, so it can be
// handed over as a plain callback.
void OptionPop::ApplyLanguage() {
    MessageBoxUtility::RefreshMessageBoxTitleText(Settings().LanguageType());
    FontUtility::ChangeFont();
    // The target has to be set before the fade begins, because the loader reads it once the fade
    // is over. Naming the current scene makes the loader build the same one again.
    SceneLoader::Instance()->LoadsceneType = GameManager::SceneCtr->CurrentScene();
    // The end of the fade starts the loader.
    FadeInOut::Instance()->FadeOut();
}

void OptionPop::OnClickLogout() {
    // Agreeing quits the application and does nothing else here; no callback is given for a
    // refusal.
    MessageBoxUtility::MessageBoxConfirmCancel(LanguageUtility::GetDescription("OPTION_LOG_OUT"),
                                               [] { Platform::Device::Current().Quit(); });
}

void OptionPop::SetBGSound(bool isOn) {
    AnalyticsEventLog::LogEvent(isOn ? AnalyticsEvent::main_pop_setting_btn_bgsound_on
                                     : AnalyticsEvent::main_pop_setting_btn_bgsound_off);
    Settings().SetBGMVolume(isOn ? 1 : 0);
    ShowSwitch(*_bgmImage, *_bgmDeniedImage, isOn);
}

void OptionPop::SetFXSound(bool isOn) {
    AnalyticsEventLog::LogEvent(isOn ? AnalyticsEvent::main_pop_setting_btn_fxsound_on
                                     : AnalyticsEvent::main_pop_setting_btn_fxsound_off);
    Settings().SetSFXVolume(isOn ? 1 : 0);
    ShowSwitch(*_fxImage, *_fxSoundDeniedImage, isOn);
}

void OptionPop::SetLocalPush(bool isOn) {
    AnalyticsEventLog::LogEvent(isOn ? AnalyticsEvent::main_pop_setting_btn_push_on
                                     : AnalyticsEvent::main_pop_setting_btn_push_off);
    Settings().SetIsLocalPushState(isOn);
    ShowSwitch(*_localPushImage, *_localPushDeniedImage, isOn);
}

void OptionPop::SetLanguageSprite(LanguageType type) {
    _languageSelectImage->SetSprite(GetLanguageSprite(type));
    // A language that is not on offer yields a null sprite. The image is then switched off, so
    // that no empty rectangle is drawn.
    _languageSelectImage->SetEnabled(_languageSelectImage->GetSprite() != nullptr);
    _languageSelectImage->SizeToSprite();
}

// Searches in list order, so the first of two entries for the same language wins. The result is a
// copy, and a miss gives an entry with default values instead of an error.
OptionPop::LanguageInfo OptionPop::InfoOf(LanguageType type) const {
    for (const LanguageInfo& info : _languageInfoList)
        if (info.LanguageType == type) return info;
    return {};
}

// On shows the icon in its own colours without the denied mark; off tints it and adds the mark.
void OptionPop::ShowSwitch(Image& icon, Image& denied, bool isOn) const {
    icon.SetColor(isOn ? Color::White() : _disableColor);
    denied.GetNode().SetActive(!isOn);
}

void OptionPopLanguageUI::SetLanguageUI(LanguageType type, LanguageType selectLanguageType,
                                        std::shared_ptr<Sprite> languageSprite) {
    CurrentLanguageType = type;
    _languageImage->SetSprite(std::move(languageSprite));
    _languageImage->SizeToSprite();
    SetSelect(selectLanguageType);
}

void OptionPopLanguageUI::SetSelect(LanguageType selectLanguageType) {
    _selectObject->SetActive(CurrentLanguageType == selectLanguageType);
    _selectButton->SetInteractable(CurrentLanguageType != selectLanguageType);
}

void OptionPopLanguageUI::OnClickSelect() {
    // The owner is looked up through the parents, so a button works only while it sits below the
    // options pop-up in the node tree.
    GetNode().GetAbove<OptionPop>()->OnClickSelectLanguage(CurrentLanguageType);
}

}  // namespace Lumo
