#pragma once

#include <functional>

#include "engine/render/Bitmap.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TemporaryFolder.h"

namespace Drive {

/// An X server of 720 x 1280 pixels without a monitor, for the real program in a real window.
class VirtualDisplay {
public:
    VirtualDisplay();

    /// For a program that is to show itself here, and keep away from the user's desktop and speakers.
    Testing::ChildOptions ClientOptions() const;
    /// Runs xdotool with these arguments, such as "mousemove 10 20 click 1".
    void Operate(const std::string& arguments) const;
    Engine::Bitmap Screenshot() const;

    /// Polls for up to a minute of real time. False when `holds` never did.
    static bool Eventually(const std::function<bool()>& holds);

private:
    Testing::TemporaryFolder _folder;
    Testing::ChildProcess _server;
    std::string _name;
};

}  // namespace Drive
