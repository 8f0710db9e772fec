#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Window.h"

struct SDL_Window;
union SDL_Event;

namespace Platform {

/// A portrait window on the desktop, or the same context without a display.
class SdlWindow : public Window {
public:
    struct Options {
        std::string title;
        /// Without one, the largest 9:16 up to 720 x 1280 that fits the display.
        std::optional<glm::ivec2> size;
        bool offscreen = false;
    };

    /// Throws DeviceError without a display or without OpenGL ES 3.
    explicit SdlWindow(const Options& options);
    ~SdlWindow() override;

    glm::ivec2 Size() const override;
    float DotsPerInch() const override;
    void Present() override;
    void SetSleepAllowed(bool allowed) override;
    void BeginTextInput(Area field) override;
    void EndTextInput() override;
    bool Pump(Input& input) override;
    std::unique_ptr<SideContext> OpenSideContext() override;

private:
    bool Open(const std::string& title, glm::ivec2 size, int samples);
    void Close();
    glm::vec2 SizeInPoints() const;
    glm::vec2 ToPixels(int x, int y) const;
    void TranslateMouse(const SDL_Event& event, Input& input) const;
    void TranslateFinger(const SDL_Event& event, Input& input);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    /// The finger behind each pointer number.
    std::vector<std::optional<std::int64_t>> _fingers;
};

}  // namespace Platform
