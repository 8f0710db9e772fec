#include <fstream>

#include "data/TimeUtility.h"
#include "data/saves/EncryptionUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "data/saves/OffLineDataUtility.h"
#include "engine/Console.h"
#include "tests/support/TestDevice.h"

namespace Lumo {
namespace {

/// Without the flush to the disk of a save, which would take most of the time of a run.
void WriteQuickly(const std::filesystem::path& path, Platform::ByteView content) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
}

/// Loads `file` as a save file. A record that is accepted must be usable, and read back as it is written.
template <class Record>
void Load(Platform::ByteView file, const auto& use) {
    WriteQuickly(OffLineDataUtility::FullPath("/Fuzz.data"), file);
    std::optional<Record> record = OffLineDataUtility::LoadData<Record>("/Fuzz.data");
    std::filesystem::remove(OffLineDataUtility::FullPath("/Fuzz.data.unreadable"));
    if (!record) return;
    use(*record);
    Record again;
    Engine::Read(again, Engine::Value::FromJson(Engine::Write(*record).ToJson()));
}

void UseUser(LocalUserInfoData& user) {
    user.UpdateContetnsCoolTimeList();
    user.IsRewardValidState();
    user.LastLoginTime().AddDays(1).ToBinary();
    OffLineDataManager::Instance().UserInfo() = user;
    TimeUtility::GetFristLoginAddItemTime(3);
    TimeUtility::GetFirstLogin().Year();
}

void Fuzz(Platform::ByteView input) {
    Load<LocalUserInfoData>(input, UseUser);

    // Hardly any input decrypts by chance, so it is also taken as the text inside a file.
    const Platform::Bytes file = *EncryptionUtility::EncryptData(input, EncryptType::File);
    Load<LocalUserInfoData>(file, UseUser);
    Load<LocalCharacterInfoData>(file, [](auto& characters) { characters.LoadCharacterThumbnailAll(); });
    Load<LocalDecorationInfoData>(file, [](auto& setups) { setups.GetNextDecorationIndex(); });
    Load<LocalPurchaseInfoData>(file, [](auto& unlocks) {
        unlocks.AdPartsPackageState(PurchasePartsType::Hair);
        unlocks.IsRewardPurchasePartsItemAcquireOneDay(2);
    });
    Load<LocalCustomBGData>(file,
                            [](auto& backgrounds) { backgrounds.AddCustomBGData(backgrounds.GetNextMinIndex()); });
}

}  // namespace
}  // namespace Lumo

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Testing::TestDevice device({.graphics = false});
    Engine::Console::SetListener([](auto, auto) {});
    Lumo::Fuzz({data, size});
    return 0;
}
