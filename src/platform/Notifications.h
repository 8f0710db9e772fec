#pragma once

#include <chrono>
#include <glm/glm.hpp>
#include <string>

namespace Platform {

struct Notification {
    int id = 0;
    std::chrono::seconds delay{0};
    std::string title;
    std::string message;
    std::string smallIcon;  ///< A name such as "bell".
    glm::vec4 smallIconColor{1};
    bool sound = true;
    bool vibrate = true;
    bool light = true;
};

/// Reminders that the device shows later.
class Notifications {
public:
    virtual ~Notifications() = default;

    /// Replaces a pending notification of the same id.
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelAll() = 0;
    virtual void Update() {}
};

}  // namespace Platform
