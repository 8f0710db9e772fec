/*
 * Passes sign-in calls to the device's game services, which are looked up again for each call, so
 * no sign-in state is kept here.
 */
#include "delivery/login/LoginUtility.h"

#include "platform/Device.h"

namespace Lumo {
namespace {

Platform::GameServices& Services() {
    return *Platform::Device::Current().gameServices;
}

}  // namespace

void LoginUtility::Init() {
    Services().Activate();
}

bool LoginUtility::IsLogin() {
    return Services().IsSignedIn();
}

void LoginUtility::Login(Answer callback) {
    // Success answers false with the user id; failure answers true with GuestId and the error.
    Services().SignIn([callback = std::move(callback)](bool success, const Platform::ErrorText& error) {
        success ? callback(false, Services().UserId(), "") : callback(true, GuestId, error);
    });
}

void LoginUtility::Logout() {
    if (IsLogin()) Services().SignOut();
}

}  // namespace Lumo
