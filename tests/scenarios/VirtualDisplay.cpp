/*
 * Starts an Xvfb server, runs xdotool against it and reads its screen from the file that the
 * server keeps in the temporary folder. The server chooses a free display number itself; the
 * constructor waits for that number, and ClientOptions passes it on to the programs that connect.
 */
#include "tests/scenarios/VirtualDisplay.h"

#include <iterator>
#include <sstream>
#include <thread>

namespace Drive {

namespace {

// Must agree with the screen size in the server's arguments, since Screenshot computes its offsets
// from these.
constexpr int Width = 720, Height = 1280;

}  // namespace

VirtualDisplay::VirtualDisplay()
    : _server({"Xvfb", "-displayfd", "1", "-screen", "0", "720x1280x24", "-fbdir", _folder.Path(), "-nolisten", "tcp",
               "-noreset"},
              {.output = _folder / "number"}) {
    std::string number;
    // The line break marks the number as complete; without this check "1" could be taken while
    // "12" is being written. "12\n" then becomes ":12".
    if (!Eventually([&] { return (number = Testing::ReadFile(_folder / "number")).ends_with('\n'); }))
        throw std::runtime_error("Xvfb did not start");
    _name = ":" + number.substr(0, number.size() - 1);
}

Testing::ChildOptions VirtualDisplay::ClientOptions() const {
    return {.environment = {{"DISPLAY", _name},
                            {"SDL_VIDEODRIVER", "x11"},
                            {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
                            {"ALSOFT_DRIVERS", "null"}}};
}

void VirtualDisplay::Operate(const std::string& arguments) const {
    std::istringstream words("xdotool " + arguments);
    // Splits at white space only, so an argument cannot contain a space, even in quotes.
    const std::vector<std::string> command{std::istream_iterator<std::string>(words), {}};
    if (Testing::ChildProcess(command, ClientOptions()).Wait() != 0)
        throw std::runtime_error("xdotool failed: " + arguments);
}

Engine::Bitmap VirtualDisplay::Screenshot() const {
    // The server keeps its screen in this file: a header, then blue, green, red and a spare byte for each pixel.
    const std::string file = Testing::ReadFile(_folder / "Xvfb_screen0");
    Engine::Bitmap picture(Width, Height);
    // Counted back from the end, 720 * 1280 * 4 = 3686400 bytes, so the header's length need not
    // be known.
    size_t at = file.size() - static_cast<size_t>(Width) * Height * 4;
    for (Engine::Pixel& pixel : picture.Pixels()) {
        pixel = {uint8_t(file.at(at + 2)), uint8_t(file.at(at + 1)), uint8_t(file.at(at)), 255};
        at += 4;
    }
    return picture;
}

bool VirtualDisplay::Eventually(const std::function<bool()>& holds) {
    // The condition is tested before the deadline, so it is tried at least once.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

}  // namespace Drive
