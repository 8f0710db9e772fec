#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>

#include "platform/Notifications.h"

namespace Platform {

class Clock;

/// Keeps pending notifications in a file and shows each when it falls due while the game runs.
/// One that fell due while the game was closed is dropped: the player it should have called back is here.
class StoredNotifications : public Notifications {
public:
    using Show = std::function<void(const std::string& id, const std::string& title, const std::string& message)>;

    StoredNotifications(const Clock& clock, std::filesystem::path file, Show show);
    ~StoredNotifications() override;

    void Schedule(const Notification& notification) override;
    void CancelAll() override;
    void Update() override;

private:
    struct Pending {
        std::int64_t due;  ///< Seconds since 1970.
        std::string title;
        std::string message;
    };

    std::int64_t Now() const;
    void Save();

    const Clock& _clock;
    std::filesystem::path _file;
    Show _show;
    std::map<std::string, Pending> _pending;
    bool _changed = false;
};

}  // namespace Platform
