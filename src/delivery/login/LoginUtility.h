#pragma once

#include <functional>
#include <string>

namespace Lumo {

/// Signs the player in to the device's game services.
struct LoginUtility {
    using Answer = std::function<void(bool isGuest, const std::string& id, const std::string& errorMsg)>;

    /// The id of a player who is not signed in.
    static constexpr const char* GuestId = "Guest";

    static void Init();
    static bool IsLogin();
    /// Answers once, in a later frame. A failure answers as a guest.
    static void Login(Answer callback);
    static void Logout();
};

}  // namespace Lumo
