#pragma once

#include <optional>
#include <string>

#include "core/Lumo.h"
#include "engine/scene/Component.h"

namespace Lumo {

struct UserData {
    bool isGuest = false;
    std::string Id;
};

/// A player's serial number.
class UserInfoData {
public:
    int64_t SN() const { return _sn; }
    void Clear() { _sn = 0; }

private:
    int64_t _sn = 0;
};

/// A sign-in as a lasting component, which keeps its result in the stored settings and not in the user record.
class Login : public Component {
public:
    /// The last answer that was recorded.
    static inline std::optional<UserData> Userdata;

    void Signin();
    /// Waits until an answer has been recorded.
    Routine LoginComplte();
    bool AuthState() const;
    void Logout();

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void OnAnswer(bool isSignedIn, const std::string& id);
    void Record(UserData answer);

    bool _isComplete = false;

    REFLECTED(Login)
};

}  // namespace Lumo
