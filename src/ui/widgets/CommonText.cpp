/*
 * Loads a text's string and font when it is created and breaks into lines every string that is set
 * on it. InitializeText waits for the tables and fonts, then goes through SetText like a caller
 * from outside. SetText stores the unbroken string in _originalText and shows what Break makes of
 * it, so that the inserted line breaks and dots never enter the stored string.
 */
#include "ui/widgets/CommonText.h"

#include "core/Waits.h"
#include "data/settings/OptionDataManager.h"
#include "data/tables/CSVDataManager.h"
#include "data/text/FontUtility.h"
#include "data/text/LanguageUtility.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/WidgetRect.h"
#include "engine/text/Utf8.h"

namespace Lumo {

DESCRIBE(CommonText, Text) {
    MEMBERS(_useCurrentFont, _useChangeFontCallback, _language, _wrapMode, _ellipsisMode, _originalText);
}

void CommonText::OnCreated() {
    Text::OnCreated();
    // The text already on the component is taken over only when no original was stored. A key in
    // _language replaces either one later.
    if (_originalText.empty()) _originalText = GetText();
    StartRoutine(InitializeText());
}

Routine CommonText::InitializeText() {
    const CSVDataManager& tables = CSVDataManager::Instance();
    if (!_language.empty()) {
        while (!tables.LoadedDone() && !tables.DefaultLoadedDone()) co_await WaitSecond::Get(0.1f);
        _originalText = LanguageUtility::GetDescription(_language);
    }
    if (!_useCurrentFont) {
        while (!FontUtility::LoadedDone()) co_await WaitSecond::Get(0.1f);
        // The font has to be in place before the SetText below, because Break measures characters
        // with it.
        ChangeFontCallback();
        if (_useChangeFontCallback) FontUtility::ChangeFontCallback.Add(this, [this] { ChangeFontCallback(); });
    }
    SetText(_originalText);
}

void CommonText::ChangeFontCallback() {
    // Without a font for the language, the current one stays.
    if (auto font = FontUtility::GetFontResource(OptionDataManager::Instance().LanguageType()))
        SetFont(std::move(font));
}

void CommonText::SetText(const std::string& text) {
    // InitializeText passes _originalText itself, in which case this assignment changes nothing.
    _originalText = text;
    std::string broken;
    Text::SetText(TextChangedOption(text, broken) ? broken : text);
}

bool CommonText::TextChangedOption(const std::string& value, std::string& outText) const {
    outText.clear();
    return (_wrapMode || _ellipsisMode) && Break(value, _ellipsisMode, outText);
}

bool CommonText::Break(std::string_view text, bool withDots, std::string& outText) const {
    outText.clear();
    // SetText shows the unbroken string when this returns false.
    if (!IsAlive()) return false;
    const float fontSize = FittedSize(text);
    const Vec2 limit = GetRect().Size(), dot = Measure(".", fontSize);
    float lineWidth = 0, usedHeight = dot.y;
    for (size_t at = 0, next = 0; at < text.size(); at = next) {
        next = Utf8::NextCharacter(text, at);
        const std::string_view character = text.substr(at, next - at);
        const float width = character == "\n" ? 0 : Measure(character, fontSize).x, lineHeight = dot.y + LineSpacing();
        // True when this character plus three dots would overrun the line and no further line fits
        // below. With a limit of 100, dots 4 wide, a line at 80 and a character of 10, the sum is
        // 102.
        const bool nearsTheEnd =
            withDots && lineWidth + width + 3 * dot.x > limit.x && usedHeight + lineHeight > limit.y;
        // If the whole rest still fits on the last line, it is written out without dots.
        if (nearsTheEnd && character != "\n" && lineWidth + Measure(text.substr(at), fontSize).x > limit.x) {
            // Adds as many of the three dots as fit: from 80, they end at 84, 88 and 92.
            for (int dots = 1; dots <= 3 && lineWidth + static_cast<float>(dots) * dot.x <= limit.x; ++dots)
                outText += '.';
            break;
        }
        const bool breaks = character == "\n" || lineWidth + width > limit.x;
        if (breaks) {
            outText += '\n';
            usedHeight += lineHeight;
            lineWidth = 0;
        }
        lineWidth += width;
        // A space that would overrun the line gives way to the break, so no line starts with it.
        if (!breaks || (character != " " && character != "\n")) outText += character;
    }
    return true;
}

}  // namespace Lumo
