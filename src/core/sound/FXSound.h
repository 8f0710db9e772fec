/*
 * Names the game's sounds by id; the sound manager's path table gives each one but None and Max
 * the asset it loads.
 */
#pragma once

#include "engine/reflect/Enum.h"

namespace Lumo {

enum class FXSound {
    None,
    Btn_Click,
    Capture,
    BGM,
    Walking_Success,
    Walking_Fail,
    Heart_Success,
    Heart_Fail,
    Camera_Success,
    Camera_Fail,
    InGameBGM,
    Level_Up,
    Max
};
DESCRIBE_ENUM(FXSound, None, Btn_Click, Capture, BGM, Walking_Success, Walking_Fail, Heart_Success, Heart_Fail,
              Camera_Success, Camera_Fail, InGameBGM, Level_Up, Max)

}  // namespace Lumo
