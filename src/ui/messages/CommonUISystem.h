#pragma once

#include "core/Singletons.h"

namespace Lumo {

class LoadingBlockUI;
class MessageBox;

/// Brings the loading block and the message box into the first scene.
class CommonUISystem : public PersistentSingleton<CommonUISystem> {
public:
    /// Gives the scene roots their quit question and what holds their back key up.
    static void ServeScenes();

    Ref<LoadingBlockUI> block;
    Ref<MessageBox> messageBox;

    REFLECTED(CommonUISystem)
};

}  // namespace Lumo
