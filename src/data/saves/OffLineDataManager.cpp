/*
 * Fills five save records from their files, hands out counts from them, and writes or deletes them
 * again through OffLineDataUtility. The records live in the single instance, so callers change
 * them in memory and a Save method then writes the whole record. Loading replaces a record
 * outright, so pictures and other follow-up work come after it, and unsaved changes are lost.
 */
#include "data/saves/OffLineDataManager.h"

#include "data/TimeUtility.h"
#include "data/saves/OffLineDataUtility.h"
#include "platform/Files.h"

namespace Lumo {
namespace {

template <class Record>
void Load(const char* dataPath, Record& record) {
    // Assigns over the whole record, so nothing of its earlier state survives, even when there is
    // no file.
    record = OffLineDataUtility::LoadData<Record>(dataPath).value_or(Record());
}

template <class Record>
void Delete(const char* dataPath, Record& record) {
    // The file goes first because a record's Clear may save: the user record's does, which writes
    // its file anew with the values that Clear keeps.
    Platform::Files::Delete(OffLineDataUtility::FullPath(dataPath));
    record.Clear();
}

}  // namespace

OffLineDataManager::OffLineDataManager() {
    // Runs within the first Instance() call, so the device and its data folder must be set up by
    // then.
    Platform::Files::CreateFolder(OffLineDataUtility::FullPath(DataFolderPath));
}

OffLineDataManager& OffLineDataManager::Instance() {
    static OffLineDataManager instance;
    return instance;
}

int OffLineDataManager::GetCharacterList(Gender gender) const {
    return static_cast<int>(_characterInfo.CharacterList(gender).size());
}

void OffLineDataManager::LoadOffLineData() {
    LoadUserInfoData();
    LoadCharacterInfoData();
    LoadDecorationInfoData();
    LoadPurchaseInfoData();
    LoadCustomBGInfoData();
}

void OffLineDataManager::LoadUserInfoData() {
    Load(UserInfoPath, _userInfo);
    // Must follow Load, which puts a new record without the stored picture in place.
    _userInfo.LoadProfileImage();
    _userInfo.UpdateContetnsCoolTimeList();
}

void OffLineDataManager::LoadCharacterInfoData() {
    Load(CharacterInfoPath, _characterInfo);
    _characterInfo.LoadCharacterThumbnailAll();
}

void OffLineDataManager::LoadDecorationInfoData() {
    Load(DecorationInfoPath, _decorationInfo);
    _decorationInfo.LoadDecorationThumbnailAll();
}

void OffLineDataManager::LoadPurchaseInfoData() {
    Load(PurchaseInfoPath, _purchaseInfo);
    // Leaves a purchase file behind even when there was none to read.
    SavePurchaseInfoData();
}

void OffLineDataManager::LoadCustomBGInfoData() {
    Load(CustomBGInfoPath, _customBGInfo);
    _customBGInfo.LoadCustomBGSpriteAll();
}

// Call it after LoadUserInfoData: a later load would replace the stamped record with what the file
// holds.
void OffLineDataManager::StampFirstRun() {
    // Despite its name the flag is true once the stamp exists, so later runs keep the first time.
    if (_userInfo.isFirst) return;
    // The clock is read once, so that day number and ticks describe the same moment even around
    // midnight.
    const DateTime now = TimeUtility::GetCurrentTime();
    _userInfo.AppInstallDay = now.DayNumber();
    _userInfo.AppInstall = now.Ticks();
    _userInfo.isFirst = true;
    SaveUserInfoData();
}

void OffLineDataManager::SaveUserInfoData() const {
    OffLineDataUtility::SaveData(UserInfoPath, _userInfo);
}

void OffLineDataManager::SaveCharacterInfoData() const {
    OffLineDataUtility::SaveData(CharacterInfoPath, _characterInfo);
}

void OffLineDataManager::SaveDecorationInfoData() const {
    OffLineDataUtility::SaveData(DecorationInfoPath, _decorationInfo);
}

void OffLineDataManager::SavePurchaseInfoData() const {
    OffLineDataUtility::SaveData(PurchaseInfoPath, _purchaseInfo);
}

void OffLineDataManager::SaveCustomBGInfoData() const {
    OffLineDataUtility::SaveData(CustomBGInfoPath, _customBGInfo);
}

void OffLineDataManager::SaveAll() const {
    SaveUserInfoData();
    SaveCharacterInfoData();
    SaveDecorationInfoData();
    SavePurchaseInfoData();
    SaveCustomBGInfoData();
}

void OffLineDataManager::Clear() {
    _userInfo.Clear();
    _characterInfo.Clear();
    _decorationInfo.Clear();
    _purchaseInfo.Clear();
    _customBGInfo.Clear();
    // Writes the five files only after the five records are reset.
    SaveAll();
}

void OffLineDataManager::DeleteUserInfoData() {
    Delete(UserInfoPath, _userInfo);
}

void OffLineDataManager::DeleteCharacterInfoData() {
    Delete(CharacterInfoPath, _characterInfo);
}

void OffLineDataManager::DeleteDecorationInfoData() {
    Delete(DecorationInfoPath, _decorationInfo);
}

void OffLineDataManager::DeletePurchaseInfoData() {
    Delete(PurchaseInfoPath, _purchaseInfo);
}

void OffLineDataManager::DeleteCustomBGInfoData() {
    Delete(CustomBGInfoPath, _customBGInfo);
}

}  // namespace Lumo
