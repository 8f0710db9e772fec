/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into the game's input.
 * The constructor starts the video system before it opens the window, and the destructor undoes
 * both in reverse. Pump() hands each event to a translator for keys, fingers or the mouse, which
 * posts to Input. SDL measures in points from the top left, while posted positions are pixels from
 * the bottom left, so SizeInPoints() and Size() together give the scale between them. A side
 * context has its own hidden window and makes its context only when first made current.
 */
#include "platform/desktop/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "platform/Errors.h"
#include "platform/Input.h"

namespace Platform {
namespace {

using Type = InputEvent::Type;

constexpr int FullHeight = 1280;
/// The window stands for a phone's screen of this width, whatever its size on the monitor.
constexpr float ScreenWidthInches = 2.25f;

// The hints precede SDL_Init, because the video driver is chosen there.
void StartVideo(bool offscreen) {
    // Touches are handled as finger events. Without this SDL would also report them as mouse
    // events, and one tap would be posted twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window focus also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Long compositions then arrive whole as SDL_TEXTEDITING_EXT, whose text the receiver must
    // free.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // Tools and tests should simply die on an interrupt; the game turns it into an orderly quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    if (offscreen) {
        // Only the override priority beats an SDL_VIDEODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!std::getenv("SDL_VIDEODRIVER")) {
        // Left to itself SDL would fall back to a window that nobody can see.
        const bool x11 = std::getenv("DISPLAY");
        const bool wayland = std::getenv("WAYLAND_DISPLAY");
        if (!x11 && !wayland) throw DeviceError("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        // With both displays present, X11 is tried first and Wayland second.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw DeviceError(std::string("cannot open the display: ") + SDL_GetError());
}

// Takes the least of the full height, nine tenths of the usable height and the height that the
// usable width allows at 9:16, then rounds down to a multiple of 16 so that the ratio is exact.
// Usable bounds of 1920 x 1040 give 936, then 58 steps, hence 522 x 928. Unknown bounds give 720 x
// 1280.
glm::ivec2 FittingSize() {
    SDL_Rect bounds{};
    const bool known = SDL_GetDisplayUsableBounds(0, &bounds) == 0;
    const int height = known ? std::min({FullHeight, bounds.h * 9 / 10, bounds.w * 16 / 9}) : FullHeight;
    return glm::ivec2(9, 16) * std::max(height / 16, 1);
}

// Keys that type a character have no entry here, since their text arrives through SDL_TEXTINPUT.
std::optional<EditKey> ToEditKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return EditKey::Backspace;
        case SDLK_DELETE: return EditKey::Delete;
        case SDLK_LEFT: return EditKey::Left;
        case SDLK_RIGHT: return EditKey::Right;
        case SDLK_HOME: return EditKey::Home;
        case SDLK_END: return EditKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::Enter;
        default: return std::nullopt;
    }
}

/// Copies and frees a text that SDL allocated.
std::string Take(char* text) {
    // SDL may return null, which becomes an empty text; SDL_free accepts null as well.
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

// Repeats of a held key are dropped for Back but passed on for editing, so holding Backspace goes
// on deleting. Ctrl+V pastes only while text input is active.
void TranslateKey(const SDL_KeyboardEvent& event, Input& input) {
    const SDL_Keycode key = event.keysym.sym;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        if (!event.repeat) input.Post({.type = Type::Back});
    } else if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL) && SDL_IsTextInputActive()) {
        input.Post({.type = Type::Text, .text = Take(SDL_GetClipboardText())});
    } else if (const std::optional<EditKey> editKey = ToEditKey(key)) {
        input.Post({.type = Type::Key, .key = *editKey});
    }
}

/// A hidden window of a few pixels, which only its thread draws into. Making a context takes the driver tens of
/// milliseconds, so that thread makes it.
class SdlSideContext : public SideContext {
public:
    // Takes over the window, which the destructor destroys after the context made for it.
    explicit SdlSideContext(SDL_Window* window) : _window(window) {}
    ~SdlSideContext() override {
        if (_context) SDL_GL_DeleteContext(_context);
        SDL_DestroyWindow(_window);
    }
    bool MakeCurrent() override {
        // Making a context makes it current.
        if (!_context) return (_context = SDL_GL_CreateContext(_window)) != nullptr;
        // Later calls reuse the context that the first successful call made.
        return SDL_GL_MakeCurrent(_window, _context) == 0;
    }
    // A context can be current on only one thread at a time, so it must be released here before
    // another thread can take it.
    void Release() override { SDL_GL_MakeCurrent(_window, nullptr); }

private:
    SDL_Window* _window;
    SDL_GLContext _context = nullptr;
};

}  // namespace

SdlWindow::SdlWindow(const Options& options) {
    StartVideo(options.offscreen);
    const glm::ivec2 size = options.size ? *options.size : FittingSize();
    // Tries four samples per pixel first, then none. A failed Open() leaves nothing behind, so the
    // second attempt starts afresh.
    if (!Open(options.title, size, 4) && !Open(options.title, size, 0)) {
        // The reason is copied before SDL_Quit, as SDL owns the text. SDL is shut down here
        // because the destructor does not run when a constructor throws.
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw DeviceError("OpenGL ES 3 is not available: " + reason);
    }
    // The minimum never exceeds the size asked for: a window of 100 x 200 keeps that as its
    // minimum, one of 720 x 1280 gets 180 x 320.
    SDL_SetWindowMinimumSize(_window, std::min(size.x, 180), std::min(size.y, 320));
    // Adaptive where possible, so that a late frame does not wait for a second refresh.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    // SDL may start with text input on. Turning it off leaves typing to the span between
    // BeginTextInput() and EndTextInput().
    SDL_StopTextInput();
}

SdlWindow::~SdlWindow() {
    Close();
    SDL_Quit();
}

// The attributes apply to windows and contexts made afterwards, so they are set first. Returns
// false, with both handles null, if either the window or the context fails.
bool SdlWindow::Open(const std::string& title, glm::ivec2 size, int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (!_context) Close();
    return _context != nullptr;
}

void SdlWindow::Close() {
    // Each handle is nulled as it is released, so calling this again does nothing, as when the
    // destructor follows.
    if (_context) SDL_GL_DeleteContext(std::exchange(_context, nullptr));
    if (_window) SDL_DestroyWindow(std::exchange(_window, nullptr));
}

// Only the window is made here, on the caller's thread; the context waits for MakeCurrent().
// Returns null if there is no window.
std::unique_ptr<SideContext> SdlWindow::OpenSideContext() {
    // The attributes that made the window's context still stand, so this surface has its samples and format.
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 4, 4, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) return nullptr;
    return std::make_unique<SdlSideContext>(window);
}

glm::ivec2 SdlWindow::Size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    // At least one pixel each way, because BeginTextInput() divides by this size.
    return glm::max(size, 1);
}

// The window's size in SDL's own units, which on a high-density display are fewer than its pixels.
// At least 1, because ToPixels() divides by it.
glm::vec2 SdlWindow::SizeInPoints() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return glm::max(size, 1);
}

// Uses the shorter side, so a window dragged wider than it is tall still gets a sensible value. A
// width of 720 pixels gives 320 dots per inch.
float SdlWindow::DotsPerInch() const {
    return static_cast<float>(std::min(Size().x, Size().y)) / ScreenWidthInches;
}

void SdlWindow::Present() {
    SDL_GL_SwapWindow(_window);
}

void SdlWindow::SetSleepAllowed(bool allowed) {
    allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

// Tells SDL where the field lies, so that an input method can place its candidates there. The
// field is in pixels from the bottom left and SDL wants points from the top left. With 2560 pixels
// over 1280 points, a field at y 200 and 80 high has its top at (2560 - 200 - 80) / 2 = 1140.
void SdlWindow::BeginTextInput(Area field) {
    const glm::vec2 scale = SizeInPoints() / glm::vec2(Size());
    const glm::ivec2 corner = glm::vec2(field.origin.x, Size().y - field.origin.y - field.size.y) * scale;
    const glm::ivec2 size = glm::vec2(field.size) * scale;
    const SDL_Rect rect{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void SdlWindow::EndTextInput() {
    SDL_StopTextInput();
}

// Empties the event queue. A quit request makes the result false, but the events queued behind it
// are still handled.
bool SdlWindow::Pump(Input& input) {
    bool open = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: open = false; break;
            case SDL_KEYDOWN: TranslateKey(event.key, input); break;
            case SDL_TEXTINPUT: input.Post({.type = Type::Text, .text = event.text.text}); break;
            case SDL_TEXTEDITING: input.Post({.type = Type::Composition, .text = event.edit.text}); break;
            case SDL_TEXTEDITING_EXT: input.Post({.type = Type::Composition, .text = Take(event.editExt.text)}); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: TranslateFinger(event, input); break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) input.Post({.type = Type::Paused});
                if (event.window.event == SDL_WINDOWEVENT_RESTORED) input.Post({.type = Type::Resumed});
                break;
            // Everything else comes here too; TranslateMouse() ignores what is not a mouse event.
            default: TranslateMouse(event, input);
        }
    }
    return open;
}

// Flips y and scales points to pixels. In a window of 720 x 1280 points and 1440 x 2560 pixels,
// the point (180, 320) becomes (360, 1920).
glm::vec2 SdlWindow::ToPixels(int x, int y) const {
    const glm::vec2 points = SizeInPoints();
    return glm::vec2(x, points.y - static_cast<float>(y)) / points * glm::vec2(Size());
}

// Only the left button acts as a pointer, and motion counts only while it is held, so hovering
// posts nothing.
void SdlWindow::TranslateMouse(const SDL_Event& event, Input& input) const {
    const bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
    if ((pressed || event.type == SDL_MOUSEBUTTONUP) && event.button.button == SDL_BUTTON_LEFT) {
        input.Post({.type = pressed ? Type::PointerDown : Type::PointerUp,
                    .position = ToPixels(event.button.x, event.button.y)});
    } else if (event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK)) {
        input.Post({.type = Type::PointerMove, .position = ToPixels(event.motion.x, event.motion.y)});
    } else if (event.type == SDL_MOUSEWHEEL) {
        input.Post({.type = Type::Wheel,
                    .position = ToPixels(event.wheel.mouseX, event.wheel.mouseY),
                    .wheel = event.wheel.preciseY});
    }
}

// Gives each finger the lowest free slot as its pointer number and keeps it until the finger
// lifts. If fingers A and B hold 0 and 1 and A lifts, B stays 1 and the next finger gets 0.
void SdlWindow::TranslateFinger(const SDL_Event& event, Input& input) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touch pad's fingers already move the mouse.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

    auto slot = std::find(_fingers.begin(), _fingers.end(), finger.fingerId);
    if (slot == _fingers.end()) {
        // Motion or a lift from a finger whose press was not seen is dropped.
        if (event.type != SDL_FINGERDOWN) return;
        slot = std::find(_fingers.begin(), _fingers.end(), std::nullopt);
        // The list grows only when every slot is taken.
        if (slot == _fingers.end()) slot = _fingers.emplace(slot);
        *slot = finger.fingerId;
    }
    const bool lifted = event.type == SDL_FINGERUP;
    const Type held = event.type == SDL_FINGERDOWN ? Type::PointerDown : Type::PointerMove;
    // SDL gives finger positions as fractions of the window from the top left, so they are flipped
    // and scaled directly to pixels.
    input.Post({.type = lifted ? Type::PointerUp : held,
                .pointer = static_cast<int>(slot - _fingers.begin()),
                .position = glm::vec2(finger.x, 1 - finger.y) * glm::vec2(Size())});
    // Emptied rather than erased, which would renumber the fingers behind it.
    if (lifted) slot->reset();
}

}  // namespace Platform
