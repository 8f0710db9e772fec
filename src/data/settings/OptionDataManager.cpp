/*
 * Keeps the player's options and sign-in state in memory and mirrors them in the device's settings
 * store. LoadOptionData and LoadSignInState fill the two groups separately, and neither touches
 * the other's values. Setters update the member and the store together, while SaveOptionData
 * writes the options once more and commits. Language and volume changes also reach the fonts, the
 * text formatting and the sound manager.
 */
#include "data/settings/OptionDataManager.h"

#include "core/sound/SoundManager.h"
#include "core/text/TextFormat.h"
#include "data/text/LanguageUtility.h"
#include "data/text/ParseUtility.h"
#include "engine/text/Font.h"
#include "platform/Device.h"

namespace Lumo {
namespace {

// These names address values already stored on devices; a renamed key would read as its default.
constexpr const char* LanguageKey = "LanguageType";
constexpr const char* BgmVolumeKey = "BgmVolume";
constexpr const char* SfxVolumeKey = "SfxVolume";
constexpr const char* MasterVolumeKey = "MasterVolume";
constexpr const char* DefaultCharacterKey = "DefaultCharacterCreate";
constexpr const char* PushAgreeKey = "PushAgreePopState";
constexpr const char* LocalPushKey = "LocalPushState";
constexpr const char* FirstOpenKey = "FirstOpen";
// Holds whether the player is a guest, as a true or false text, under a key that speaks of a type.
constexpr const char* GuestKey = "LoginType";
constexpr const char* UserIdKey = "UserId";

Platform::SettingsStore& Store() {
    return *Platform::Device::Current().settings;
}

}  // namespace

OptionDataManager& OptionDataManager::Instance() {
    static OptionDataManager instance;
    return instance;
}

void OptionDataManager::LoadOptionData() {
    const int deviceLanguage = static_cast<int>(LanguageUtility::GetDefaultLanguage());
    // Goes through UseLanguage, not SetLanguageType, so that loading does not store the device's
    // language as if the player had chosen it.
    UseLanguage(static_cast<Lumo::LanguageType>(Store().GetInt(LanguageKey, deviceLanguage)));

    // The music and effect setters pass the master volume on, so it needs a neutral value until
    // its own is read. With 0.5, 0.8 and 0.4 stored, the sound manager gets (1, 0.5), then (1,
    // 0.8), and last (0.5, 0.8, 0.4). The master comes last because its call needs the other two.
    _masterVolume = 1;
    SetBGMVolume(Store().GetFloat(BgmVolumeKey, 1));
    SetSFXVolume(Store().GetFloat(SfxVolumeKey, 1));
    SetMasterVolume(Store().GetFloat(MasterVolumeKey, 1));

    // Only a stored 1 counts as true; the setters write a bool, which becomes 1 or 0.
    _defaultCharacterCreate = Store().GetInt(DefaultCharacterKey) == 1;
    _isPushAgreePopState = Store().GetInt(PushAgreeKey) == 1;
    _isLocalPushState = Store().GetInt(LocalPushKey) == 1;
}

void OptionDataManager::SaveOptionData() {
    Store().SetInt(LanguageKey, static_cast<int>(_languageType));
    Store().SetFloat(BgmVolumeKey, _bgmVolume);
    Store().SetFloat(SfxVolumeKey, _sfxVolume);
    Store().SetFloat(MasterVolumeKey, _masterVolume);
    Store().SetInt(DefaultCharacterKey, _defaultCharacterCreate);
    Store().SetInt(LocalPushKey, _isLocalPushState);
    Store().SetInt(PushAgreeKey, _isPushAgreePopState);
    Store().Commit();
}

// The sign-in values are left alone, both here and in the store.
void OptionDataManager::Clear() {
    UseLanguage(LanguageUtility::GetDefaultLanguage());
    _bgmVolume = _sfxVolume = _masterVolume = 1;
    _defaultCharacterCreate = _isPushAgreePopState = _isLocalPushState = false;
    SaveOptionData();
}

// Applies a language without storing it, which leaves that decision to the caller. Fonts and text
// formatting get the same tag, so they cannot disagree.
void OptionDataManager::UseLanguage(Lumo::LanguageType language) {
    _languageType = language;
    const std::string tag(LanguageUtility::GetLanguageTag(language));
    Engine::Font::SetLanguage(tag);
    TextFormat::SetLocale(tag);
}

void OptionDataManager::SetLanguageType(Lumo::LanguageType language) {
    UseLanguage(language);
    Store().SetInt(LanguageKey, static_cast<int>(language));
}

void OptionDataManager::SetBGMVolume(float volume) {
    SoundManager::Instance().ChangeBGMVolume(_masterVolume, volume);
    _bgmVolume = volume;
    Store().SetFloat(BgmVolumeKey, volume);
}

void OptionDataManager::SetSFXVolume(float volume) {
    SoundManager::Instance().ChangeSFXVolume(_masterVolume, volume);
    _sfxVolume = volume;
    Store().SetFloat(SfxVolumeKey, volume);
}

void OptionDataManager::SetMasterVolume(float volume) {
    // Both partial volumes go along because the master affects music and effects alike.
    SoundManager::Instance().ChangeMasterVolume(_bgmVolume, _sfxVolume, volume);
    _masterVolume = volume;
    Store().SetFloat(MasterVolumeKey, volume);
}

void OptionDataManager::SetDefaultCharacterCreate(bool isCreated) {
    _defaultCharacterCreate = isCreated;
    Store().SetInt(DefaultCharacterKey, isCreated);
}

void OptionDataManager::SetIsPushAgreePopState(bool isAnswered) {
    _isPushAgreePopState = isAnswered;
    Store().SetInt(PushAgreeKey, isAnswered);
}

void OptionDataManager::SetIsLocalPushState(bool isOn) {
    _isLocalPushState = isOn;
    Store().SetInt(LocalPushKey, isOn);
}

// The two flags are stored as text, unlike the options' numbers, so they must be written with
// ToString and read with IsTrue.
void OptionDataManager::LoadSignInState() {
    _firstOpen = ParseUtility::IsTrue(Store().GetText(FirstOpenKey));
    _isGuest = ParseUtility::IsTrue(Store().GetText(GuestKey));
    _userId = Store().GetText(UserIdKey);
}

void OptionDataManager::SetFirstOpen(bool wasTried) {
    _firstOpen = wasTried;
    Store().SetText(FirstOpenKey, TextFormat::ToString(wasTried));
}

void OptionDataManager::SetIsGuest(bool isGuest) {
    _isGuest = isGuest;
    Store().SetText(GuestKey, TextFormat::ToString(isGuest));
}

void OptionDataManager::SetUserId(const std::string& id) {
    _userId = id;
    Store().SetText(UserIdKey, id);
}

}  // namespace Lumo
