#pragma once

#include <string>
#include <vector>

#include "engine/render/Batcher.h"
#include "engine/widgets/controls/Control.h"

namespace Platform {
struct InputEvent;
enum class EditKey;
}  // namespace Platform

namespace Engine {

class Text;

/// Lets the player type into its `label`. A tap begins the editing; Enter, the back key or a tap elsewhere ends it.
class TextField : public Control {
public:
    TextField() { _pressedTint = Color::White(); }

    /// The field that is being edited, or null.
    static TextField* Focused();
    void Focus();
    /// Ends the editing and raises `onEndEdit`.
    void Unfocus();
    bool IsFocused() const { return Focused() == this; }

    const std::string& GetText() const { return _text; }
    /// Cuts the text to the limit, and raises `onChanged` when that changes it.
    void SetText(const std::string& text);
    /// In code points; 0 for none.
    int Limit() const { return _limit; }
    void SetLimit(int limit);
    Text* Label() const { return _label; }
    /// Enabled only while the field is empty; may be null.
    Graphic* Placeholder() const { return _placeholder; }

    /// Takes typed text, the input method's unfinished text or an editing key.
    void Edit(const Platform::InputEvent& event);

    void OnPointerClick(const PointerEvent& event) override;
    void DrawOver(const WidgetPainter& painter) override;
    void ListHandlers(std::vector<std::string>& names) const override;

    Event<std::string> onChanged, onEndEdit;

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    std::size_t Capacity() const;
    /// At most `room` code points of `text`, less those that cannot be typed.
    std::string Accepted(std::string_view text, std::size_t room) const;
    void Insert(std::string_view typed);
    void Press(Platform::EditKey key);
    void Erase(std::size_t from, std::size_t to);
    void Change(std::string text, std::size_t caret);
    void Show();

    std::string _text;
    Ref<Text> _label;
    Ref<Graphic> _placeholder;
    int _limit = 0;
    /// Enter then begins a new line.
    bool _multiline = false;

    /// A byte offset into `_text`.
    std::size_t _caret = 0;
    std::string _composition;
    double _blinkStart = 0;
    std::vector<QuadVertex> _marks;

    REFLECTED(TextField)
};

}  // namespace Engine
