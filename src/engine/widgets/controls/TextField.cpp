/*
 * Edits text through the platform window's text input. `Edit` hands committed text to `Insert` and
 * keys to `Press`, which edit through `Change`: it stores text and caret, refreshes the label and
 * raises `onChanged` if the text differs. Unfinished input-method text stays in `_composition`,
 * shown at the caret but not part of `_text` until it is committed or the editing ends. The focus
 * is held in one system of the world, so at most one field is edited at a time.
 */
#include "engine/widgets/controls/TextField.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/graphics/Text.h"
#include "platform/Device.h"

namespace Engine {
namespace {

using Platform::EditKey;
using Platform::InputEvent;

constexpr float CaretWidth = 2;
constexpr double BlinkSeconds = 1;
/// The bound on a field without a limit, against a paste of any length.
constexpr size_t LongestText = 10000;

struct Keyboard : System {
    Ref<TextField> focused;
};

Platform::Window* CurrentWindow() {
    return Platform::Device::Exists() ? Platform::Device::Current().window.get() : nullptr;
}

Platform::Window::Area AreaOnScreen(const WidgetRect& rect) {
    const Canvas* canvas = rect.GetNode().GetAbove<Canvas>();
    const Camera* camera = canvas ? canvas->GetCamera() : nullptr;
    const auto corners = rect.WorldCorners();
    const Vec2 min = camera ? camera->WorldToScreen(corners[0]) : corners[0];
    const Vec2 max = camera ? camera->WorldToScreen(corners[2]) : corners[2];
    return {min, max - min};
}

}  // namespace

DESCRIBE(TextField, Control) {
    MEMBERS(_text, _label, _placeholder, _limit, _multiline, onChanged, onEndEdit, Focus);
}

TextField* TextField::Focused() {
    return World::Use<Keyboard>().focused;
}

void TextField::Focus() {
    if (TextField* other = Focused(); other && other != this) other->Unfocus();
    // Checked after the other field's `onEndEdit`, whose handlers may themselves have moved the
    // focus or disabled this field.
    if (IsFocused() || !IsUsable()) return;
    World::Use<Keyboard>().focused = this;
    _caret = _text.size();
    Show();
    if (auto* window = CurrentWindow()) window->BeginTextInput(AreaOnScreen(GetRect()));
}

void TextField::Unfocus() {
    if (!IsFocused()) return;
    // Cleared first, so that a handler which calls `Unfocus` again returns at once and `onEndEdit`
    // is not raised twice.
    World::Use<Keyboard>().focused = nullptr;
    if (auto* window = CurrentWindow()) window->EndTextInput();
    if (World::IsEnding()) return;
    // The exchange empties the composition before `Insert` refreshes the label, which would
    // otherwise show it twice.
    if (!_composition.empty()) Insert(std::exchange(_composition, {}));
    onEndEdit.Raise(_text);
}

void TextField::SetText(const std::string& text) {
    std::string accepted = Accepted(text, Capacity());
    // The caret keeps its distance from the end if the text behind it survives: with it after the
    // 1 of "1234", setting "1,234" leaves 3 bytes behind it and puts it at 2. Otherwise it goes to
    // the end.
    const size_t behindCaret = _text.size() - std::min(_caret, _text.size());
    const bool keepsTail =
        std::string_view(accepted).ends_with(std::string_view(_text).substr(_text.size() - behindCaret));
    const size_t caret = accepted.size() - (keepsTail ? behindCaret : 0);
    Change(std::move(accepted), caret);
}

void TextField::SetLimit(int limit) {
    _limit = limit;
    if (Utf8::Length(_text) > Capacity()) SetText(_text);
}

void TextField::Edit(const InputEvent& event) {
    // Committed text replaces the composition. Keys are ignored while one is open.
    if (event.type == InputEvent::Type::Text) {
        _composition.clear();
        Insert(event.text);
    } else if (event.type == InputEvent::Type::Composition) {
        _composition = event.text;
        Show();
    } else if (event.type == InputEvent::Type::Key && _composition.empty()) {
        Press(event.key);
    }
}

void TextField::OnPointerClick(const PointerEvent& event) {
    if (!IsFocused()) return Focus();
    const auto point = _label ? event.LocalPointIn(_label->GetNode()) : std::nullopt;
    // The offset counts bytes of the label's text, so it serves as a caret only while that equals
    // `_text`, not with a composition shown.
    if (point && _label->GetText() == _text) Change(_text, _label->Layout().OffsetAt(*point));
}

void TextField::DrawOver(const WidgetPainter& painter) {
    if (!IsFocused() || !_label) return;
    const TextLayout& layout = _label->Layout();
    const Vec2 start = layout.CaretAt(_caret), caret = layout.CaretAt(_caret + _composition.size());
    const float bottom = caret.y - layout.size * 0.55f;

    _marks.clear();
    if (std::fmod(Time::RealNow() - _blinkStart, BlinkSeconds) < BlinkSeconds / 2) {
        AppendQuad(_marks, {caret.x - CaretWidth / 2, bottom, CaretWidth, layout.size * 1.1f}, {}, {});
    }
    // Underlines the composition; skipped when there is none, or when it wraps onto another line.
    if (start.y == caret.y && start.x < caret.x) {
        AppendQuad(_marks, {start.x, bottom, caret.x - start.x, CaretWidth}, {}, {});
    }
    Color color = _label->GetColor();
    color.a = 1;
    painter.batcher.Draw(_marks, _label->GetNode().WorldMatrix(), {.tint = color * painter.tint});
}

void TextField::ListHandlers(std::vector<std::string>& names) const {
    ListBindings(onEndEdit, names);
    ListBindings(onChanged, names);
}

void TextField::OnCreated() {
    Control::OnCreated();
    _caret = _text.size();
    Show();
}

void TextField::OnDisabled() {
    Control::OnDisabled();
    Unfocus();
}

size_t TextField::Capacity() const {
    return _limit > 0 ? size_t(_limit) : LongestText;
}

std::string TextField::Accepted(std::string_view text, size_t room) const {
    std::string accepted;
    for (size_t next = 0; next < text.size() && room > 0;) {
        const size_t start = next;
        const char32_t character = Utf8::Next(text, next);
        const bool isControl = character < ' ' && !(character == '\n' && _multiline);
        // Dropped characters use up no room. A pasted "a\r\nb" becomes "a\nb" in a multiline field
        // and "ab" in any other.
        if (isControl || character == 0x7F || character == 0xFFFD) continue;
        accepted += text.substr(start, next - start);
        --room;
    }
    return accepted;
}

void TextField::Insert(std::string_view typed) {
    // The `min` keeps the unsigned subtraction from wrapping if the stored text is already over
    // the limit: 12 against 10 leaves room for 0.
    const std::string accepted = Accepted(typed, Capacity() - std::min(Utf8::Length(_text), Capacity()));
    Change(std::string(_text).insert(_caret, accepted), _caret + accepted.size());
}

void TextField::Press(EditKey key) {
    switch (key) {
        case EditKey::Backspace: return Erase(Utf8::PreviousCharacter(_text, _caret), _caret);
        case EditKey::Delete: return Erase(_caret, Utf8::NextCharacter(_text, _caret));
        // Passing the text unchanged moves the caret and restarts its blinking without raising
        // `onChanged`.
        case EditKey::Left: return Change(_text, Utf8::PreviousCharacter(_text, _caret));
        case EditKey::Right: return Change(_text, Utf8::NextCharacter(_text, _caret));
        case EditKey::Home: return Change(_text, 0);
        case EditKey::End: return Change(_text, _text.size());
        case EditKey::Enter: return _multiline ? Insert("\n") : Unfocus();
    }
}

void TextField::Erase(size_t from, size_t to) {
    Change(std::string(_text).erase(from, to - from), from);
}

void TextField::Change(std::string text, size_t caret) {
    const bool changed = text != _text;
    _text = std::move(text);
    _caret = caret;
    Show();
    // Raised last, so that handlers find the text, caret and label already up to date.
    if (changed) onChanged.Raise(_text);
}

void TextField::Show() {
    // Starts the blink in its visible half, so the caret shows right after each change.
    _blinkStart = Time::RealNow();
    if (_label) _label->SetText(std::string(_text).insert(_caret, _composition));
    if (_placeholder) _placeholder->SetEnabled(_text.empty() && _composition.empty());
}

}  // namespace Engine
