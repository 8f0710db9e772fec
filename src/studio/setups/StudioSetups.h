#pragma once

#include <functional>
#include <string>

#include "core/Lumo.h"

namespace Lumo {

struct LocalDecorationInfoData;

/// Carries arrangements between the stage and the saved setups, for both lists that offer that.
struct StudioSetups {
    enum class Avatar { Without, With };

    static LocalDecorationInfoData& Record();
    /// When the record is full, it tells the player so.
    static bool CheckRoom();
    /// Photographs the stage and saves it as the newest setup, then calls `saved`; a failure is shown to the player.
    /// Does nothing while another save runs, which has taken the same index.
    static void Save(Avatar avatar, std::function<void()> saved);
    /// What to ask before loading. It warns of a custom background that is gone.
    static std::string LoadQuestion(int index);
    /// Replaces what is on the stage. Does nothing for an index without a setup.
    static void Load(int index, Avatar avatar);
    static void Delete(int index);
};

}  // namespace Lumo
