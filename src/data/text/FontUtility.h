#pragma once

#include <memory>
#include <string>

#include "data/Enumerations.h"
#include "engine/scene/Event.h"

namespace Engine {
class Font;
}

namespace Lumo {

/// The font of each language, and the signal that makes texts follow a change of language.
struct FontUtility {
    /// Null when the font is missing. Only the language asked for last is kept.
    static std::shared_ptr<Engine::Font> GetFontResource(LanguageType type);
    static std::string GetFontResourceFilePath(LanguageType type);
    /// Fonts can be asked for from the start.
    static bool LoadedDone() { return true; }

    /// Tells every listener to apply its font and text again.
    static void ChangeFont() { ChangeFontCallback.Raise(); }
    static inline Engine::Event<> ChangeFontCallback;
};

}  // namespace Lumo
