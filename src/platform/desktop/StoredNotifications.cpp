/*
 * Holds pending notifications in a map keyed by id and mirrors it to a JSON file. The constructor
 * loads the file, Schedule() and CancelAll() change only the map and mark it changed, and Update()
 * shows what is due. Update() and the destructor then write the file if anything changed, so
 * Update() must be called regularly.
 */
#include "platform/desktop/StoredNotifications.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/Clock.h"
#include "platform/JsonFile.h"

namespace Platform {

StoredNotifications::StoredNotifications(const Clock& clock, std::filesystem::path file, Show show)
    : _clock(clock), _file(std::move(file)), _show(std::move(show)) {
    const nlohmann::json stored = JsonFile::Read(_file);
    try {
        for (const auto& [id, entry] : stored.items()) {
            const Pending pending{entry.at("due"), entry.at("title"), entry.at("message")};
            if (pending.due >= Now()) _pending[id] = pending;
        }
    } catch (const nlohmann::json::exception&) {
        // One malformed entry discards them all, including those already read.
        _pending.clear();
    }
}

StoredNotifications::~StoredNotifications() {
    try {
        Save();
    } catch (const std::exception& error) {
        // A destructor must not throw: that would end the game at once.
        std::fprintf(stderr, "The pending notifications could not be kept: %s\n", error.what());
    }
}

void StoredNotifications::Schedule(const Notification& notification) {
    // An id that is already pending is replaced, not added twice.
    _pending[std::to_string(notification.id)] = {Now() + notification.delay.count(), notification.title,
                                                 notification.message};
    _changed = true;
}

void StoredNotifications::CancelAll() {
    _changed |= !_pending.empty();
    _pending.clear();
}

void StoredNotifications::Update() {
    // The callback runs while the map is being walked, so it must not schedule or cancel.
    const std::size_t shown = std::erase_if(_pending, [&](const auto& entry) {
        const bool due = entry.second.due <= Now();
        if (due) _show(entry.first, entry.second.title, entry.second.message);
        return due;
    });
    _changed |= shown > 0;
    Save();
}

std::int64_t StoredNotifications::Now() const {
    return std::chrono::system_clock::to_time_t(_clock.Now());
}

void StoredNotifications::Save() {
    // Reading the flag also clears it, so a call without changes writes nothing.
    if (!std::exchange(_changed, false)) return;
    nlohmann::json stored = nlohmann::json::object();
    for (const auto& [id, pending] : _pending) {
        stored[id] = {{"due", pending.due}, {"title", pending.title}, {"message", pending.message}};
    }
    JsonFile::Write(_file, stored);
}

}  // namespace Platform
