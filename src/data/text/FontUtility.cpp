#include "data/text/FontUtility.h"

#include "engine/assets/AssetSource.h"
#include "engine/text/Font.h"

namespace Lumo {

std::shared_ptr<Engine::Font> FontUtility::GetFontResource(LanguageType type) {
    static std::shared_ptr<Engine::Font> loadedFont;
    static LanguageType loadedFontType = LanguageType::Max;
    if (type != loadedFontType) {
        loadedFontType = type;
        loadedFont = Engine::Resources().Load<Engine::Font>(GetFontResourceFilePath(type));
    }
    return loadedFont;
}

// One font serves all languages: the engine finds stand-ins for the scripts it lacks.
std::string FontUtility::GetFontResourceFilePath(LanguageType) {
    return "Font/NotoSans-Bold";
}

}  // namespace Lumo
