#pragma once

#include "core/Lumo.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/widgets/graphics/Text.h"

namespace Lumo {
inline namespace UI {

/// A text in the player's language and font, which can break its lines between any two characters.
class CommonText : public Text {
public:
    /// Applies the wrap or ellipsis mode.
    void SetText(const std::string& text) override;
    const std::string& OriginalText() const { return _originalText; }
    /// The key that it shows when it is created; empty for none.
    const std::string& Language() const { return _language; }
    void SetLanguage(const std::string& key) { _language = key; }

    /// Each is true when it has put a text into `outText`.
    bool TextChangedOption(const std::string& value, std::string& outText) const;
    bool WordWrap(const std::string& text, std::string& outText) const { return Break(text, false, outText); }
    /// Also ends the last line that fits with dots.
    bool WordEllipsis(const std::string& text, std::string& outText) const { return Break(text, true, outText); }

    void ChangeFontCallback();

protected:
    void OnCreated() override;

private:
    bool Break(std::string_view text, bool withDots, std::string& outText) const;
    Routine InitializeText();

    bool _useCurrentFont = false;
    bool _useChangeFontCallback = false;
    TextKey _language;
    bool _wrapMode = false;
    bool _ellipsisMode = false;
    std::string _originalText;

    REFLECTED(CommonText)
};

}  // namespace UI
}  // namespace Lumo
