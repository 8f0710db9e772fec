#include "ui/gallery/CommonNative.h"

#include "engine/Console.h"
#include "platform/Device.h"

namespace Lumo {

void CommonNative::ApplicationDetailPop() {
    Platform::Device::Current().launcher->OpenSettingsPage(
        [](const Platform::ErrorText& error) { Engine::Console::Error("ApplicationDetailPop : " + error); });
}

}  // namespace Lumo
