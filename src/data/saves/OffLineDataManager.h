#pragma once

#include "data/saves/LocalCharacterInfoData.h"
#include "data/saves/LocalCustomBGData.h"
#include "data/saves/LocalDecorationInfoData.h"
#include "data/saves/LocalPurchaseInfoData.h"
#include "data/saves/LocalUserInfoData.h"

namespace Lumo {

/// Owns the player's five save records for the whole run. Whoever changes one saves it, as a rule at once.
class OffLineDataManager {
public:
    static constexpr const char* DataFolderPath = "/Data";
    static constexpr const char* UserInfoPath = "/Data/UserInfo.data";
    static constexpr const char* CharacterInfoPath = "/Data/CharacterInfo.data";
    static constexpr const char* DecorationInfoPath = "/Data/DecorationInfo.data";
    static constexpr const char* PurchaseInfoPath = "/Data/PurchaseInfo.data";
    static constexpr const char* CustomBGInfoPath = "/Data/CustomBG.data";

    static OffLineDataManager& Instance();

    LocalUserInfoData& UserInfo() { return _userInfo; }
    LocalCharacterInfoData& CharacterInfo() { return _characterInfo; }
    LocalDecorationInfoData& DecorationInfo() { return _decorationInfo; }
    LocalPurchaseInfoData& PurchaseInfo() { return _purchaseInfo; }
    LocalCustomBGData& CustomBGInfo() { return _customBGInfo; }
    /// How many characters of that gender are saved.
    int GetCharacterList(Gender gender) const;

    /// Reads the five files in the order below; a missing or unreadable one gives a new record. The texts must be
    /// loaded first.
    void LoadOffLineData();
    /// Each reads one file, then loads the record's pictures; the unlocks are written back at once.
    void LoadUserInfoData();
    void LoadCharacterInfoData();
    void LoadDecorationInfoData();
    void LoadPurchaseInfoData();
    void LoadCustomBGInfoData();
    /// On the very first run, notes its time in the user record and saves that.
    void StampFirstRun();

    void SaveUserInfoData() const;
    void SaveCharacterInfoData() const;
    void SaveDecorationInfoData() const;
    void SavePurchaseInfoData() const;
    void SaveCustomBGInfoData() const;
    void SaveAll() const;

    /// Resets all five records and saves them.
    void Clear();
    /// Each deletes one file and resets its record.
    void DeleteUserInfoData();
    void DeleteCharacterInfoData();
    void DeleteDecorationInfoData();
    void DeletePurchaseInfoData();
    void DeleteCustomBGInfoData();

private:
    OffLineDataManager();

    LocalUserInfoData _userInfo;
    LocalCharacterInfoData _characterInfo;
    LocalDecorationInfoData _decorationInfo;
    LocalPurchaseInfoData _purchaseInfo;
    LocalCustomBGData _customBGInfo;
};

}  // namespace Lumo
