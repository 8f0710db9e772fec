#pragma once

#include <string>

#include "data/Enumerations.h"

namespace Lumo {

/// The player's settings on this device. Every setter writes through to the settings store.
class OptionDataManager {
public:
    static OptionDataManager& Instance();

    /// Reads the language, the volumes and the three flags, and applies them. The sign-in state is read at sign-in.
    void LoadOptionData();
    /// Writes those seven and commits the store.
    void SaveOptionData();
    /// Puts those seven back to a first run's values. The sound that is playing does not hear of it.
    void Clear();

    Lumo::LanguageType LanguageType() const { return _languageType; }
    void SetLanguageType(Lumo::LanguageType language);

    /// Factors from 0 to 1. A setter applies its volume at once.
    float BGMVolume() const { return _bgmVolume; }
    void SetBGMVolume(float volume);
    float SFXVolume() const { return _sfxVolume; }
    void SetSFXVolume(float volume);
    float MasterVolume() const { return _masterVolume; }
    void SetMasterVolume(float volume);

    bool DefaultCharacterCreate() const { return _defaultCharacterCreate; }
    void SetDefaultCharacterCreate(bool isCreated);
    /// The question about notifications has been answered.
    bool IsPushAgreePopState() const { return _isPushAgreePopState; }
    void SetIsPushAgreePopState(bool isAnswered);
    /// Notifications are switched on.
    bool IsLocalPushState() const { return _isLocalPushState; }
    void SetIsLocalPushState(bool isOn);

    /// Reads the three values below from the store.
    void LoadSignInState();
    /// A sign-in has been tried before.
    bool FirstOpen() const { return _firstOpen; }
    void SetFirstOpen(bool wasTried);
    bool IsGuest() const { return _isGuest; }
    void SetIsGuest(bool isGuest);
    /// Empty when there is none.
    const std::string& UserId() const { return _userId; }
    void SetUserId(const std::string& id);

private:
    void UseLanguage(Lumo::LanguageType language);

    Lumo::LanguageType _languageType{};
    float _bgmVolume = 0;
    float _sfxVolume = 0;
    float _masterVolume = 0;
    bool _defaultCharacterCreate = false;
    bool _isPushAgreePopState = false;
    bool _isLocalPushState = false;
    bool _firstOpen = false;
    bool _isGuest = false;
    std::string _userId;
};

}  // namespace Lumo
