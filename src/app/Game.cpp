#include "app/Game.h"

#include <algorithm>
#include <thread>

#include "app/Wiring.h"
#include "core/GameManager.h"
#include "core/Lumo.h"
#include "core/scene/SceneControllManager.h"
#include "engine/assets/AssetSource.h"
#include "engine/render/Batcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Preparing.h"
#include "engine/scene/Scenes.h"
#include "platform/Device.h"
#include "platform/Window.h"
#include "ui/capture/CaptureScreenShotUtility.h"

namespace Lumo {

namespace {

/// How long a frame may spend preparing drawing states: a few of them with the cache warm, one on a first start.
constexpr double PreparingPerFrame = 3;

/// The logo, the questions and download of a first start, the title and the Loading scene. Elsewhere a state that the
/// cache lacks would stall a frame that the player watches, so the few that are left are built where they are drawn.
bool IsWaitedThrough() {
    if (!GameManager::SceneCtr) return true;
    // The scene on screen: while the Loading scene holds the next one back, the next is already the current one.
    const SceneType scene = GameManager::SceneCtr->GetSceneType(World::Use<Scenes>().ActiveName());
    return scene == SceneType::None || scene == SceneType::Logo || scene == SceneType::Title ||
           scene == SceneType::Loading;
}

/// Every state that the flat things are drawn with; the models' are added as they are read. Workers build them in
/// contexts of their own, one state at a time each, on a core each.
void StartPreparing(Platform::Window& window) {
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 1u);
    const unsigned workers = std::clamp(cores / 5, 2u, 3u);
    std::vector<std::unique_ptr<Platform::SideContext>> contexts;
    for (unsigned i = 0; i < workers; ++i) {
        if (std::unique_ptr<Platform::SideContext> context = window.OpenSideContext()) {
            contexts.push_back(std::move(context));
        }
    }
    const std::vector<Engine::DrawState> states = Engine::Batcher::States();
    Engine::Preparing::Add(states);
    Engine::Preparing::Start(std::move(contexts));
}

}  // namespace

Game::Game(Platform::Device& device, const GameOptions& options)
    : _device(device), _world(options.seed), _lastFrameTime(device.clock->Seconds()) {
    MeasureScreen();
    WireFloors();
    if (options.firstScene.empty()) return;
    if (!Resources().Has("scenes/" + options.firstScene + ".nodes")) {
        throw Platform::DeviceError("the scene " + options.firstScene + " is not baked; ./play builds it");
    }
    World::Use<Scenes>().Load(options.firstScene);
}

Game::~Game() {
    Renderer::ReleaseContext();
}

void Game::Frame(Drawing drawing) {
    Console::Guard([&] { _device.Update(); });
    if (_framesBeforePreparing >= 0 && _framesBeforePreparing-- == 0) StartPreparing(*_device.window);
    if (IsWaitedThrough()) Engine::Preparing::Advance(PreparingPerFrame);
    MeasureScreen();
    const double now = _device.clock->Seconds();
    const auto seconds = static_cast<float>(now - std::exchange(_lastFrameTime, now));
    if (drawing == Drawing::Off) return _world.Step(seconds);
    _world.Step(seconds, Renderer::DrawFrame);
    _device.window->Present();
}

void Game::Run() {
    using Clock = std::chrono::steady_clock;
    for (Clock::time_point due = Clock::now(); !_device.IsQuitting();) {
        Frame();
        // A late frame is not made up for by hurrying the next ones.
        due = std::max(due + Clock::duration(std::chrono::seconds(1)) / _device.frameRate, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void Game::MeasureScreen() const {
    const Platform::Window& window = *_device.window;
    const Platform::Window::Area safe = window.SafeArea();
    const Vec2 origin = safe.origin;
    const Vec2 size = safe.size;
    Screen::Set(window.Size().x, window.Size().y, window.DotsPerInch(), {origin.x, origin.y, size.x, size.y});
    // A gallery picture is drawn larger than most screens.
    Engine::Texture::SetLargestTarget(glm::max(window.Size(), CaptureScreenShotUtility::CapturePictureRect));
}

}  // namespace Lumo
