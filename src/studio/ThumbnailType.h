#pragma once

#include "core/Lumo.h"
#include "engine/reflect/Enum.h"

namespace Lumo {

/// What a list of thumbnails holds.
enum class ThumbnailType { None, Parts, BG, SpeechBubble, Decoration_2D, Motion, Character, DecorationSave };
DESCRIBE_ENUM(ThumbnailType, None, Parts, BG, SpeechBubble, Decoration_2D, Motion, Character, DecorationSave)

/// A cell of a background list: one of the catalogue, the import cell, or a custom background.
enum class ThumbnailScrollSpecialType { None, BGAdd, CustomBG };

}  // namespace Lumo
