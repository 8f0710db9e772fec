#pragma once

#include <deque>
#include <functional>

namespace Platform {

/// Keeps the services' answers for the start of the next frame, so that none arrives inside the call that asked.
class Mailbox {
public:
    void Post(std::function<void()> answer) { _answers.push_back(std::move(answer)); }

    /// Posts `callback(arguments...)`, unless the callback is empty.
    template <class Callback, class... Arguments>
    void Answer(Callback callback, Arguments... arguments) {
        if (callback) Post([=] { callback(arguments...); });
    }

    /// Runs what was posted before this call. When one throws, the rest stay for the next call.
    void Deliver();

private:
    std::deque<std::function<void()>> _answers;
};

}  // namespace Platform
