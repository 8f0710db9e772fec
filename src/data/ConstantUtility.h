#pragma once

#include <string>

#include "core/scene/SceneBase.h"
#include "core/time/TimeSpan.h"

namespace Lumo {

/// The limits and fixed values that several features share.
struct ConstantUtility {
    /// The gap in sorting order above the highest order of a layer; the scene root keeps it.
    static constexpr int LayerOrderDistance = SceneBase::LayerOrderDistance;
    /// Character slots that need no rewarded advertisement.
    static constexpr int AD_CHARACTER_COUNT = 3;
    /// For each gender.
    static constexpr int SAVE_CHARACTER_MAX_COUNT = 30;
    static constexpr int DECORATION_MAX_COUNT = 10;
    /// Studio setups that need no rewarded advertisement.
    static constexpr int DECORATION_SAVE_FREE_COUNT = 3;
    static constexpr int CUSTOM_BG_MAX = 5;
    /// In pixels.
    static constexpr int ProfileImageSize = 128;
    static constexpr int LOCAL_PUSH_MAX_COUNT = 50;
    static constexpr int MISSION_CLEAR_MAX_COUNT = 3;
    static constexpr int AD_SKIP_ITEM = 11;
    /// How long a reward item counts as newly acquired.
    static constexpr TimeSpan AcquireCheckTime = TimeSpan::FromDays(1);
    static constexpr int APP_RECOMMEND_CHECK_COUNT = 3;

    /// The store page that the settings name.
    static std::string MARGET_URL();
    /// The store page of the remote table, else that of the settings.
    static std::string Market_URL();
    /// The reward threshold of the advertisement package: the remote table's, else 2.
    static int AD_PACKAGE_REWARD_CHARACTER_DECORATION_COUNT();
};

/// Switches that hold for the whole game.
struct GlobalValueUtility {
    static inline bool ShowInstanceMessage = true;
};

}  // namespace Lumo
