/*
 * Signs the player in through LoginUtility and copies the answer into the stored options and the
 * static Userdata. An answer runs through OnAnswer, which decides what is kept, to Record, which
 * ends the wait in LoginComplte.
 */
#include "delivery/login/Login.h"

#include "data/settings/OptionDataManager.h"
#include "delivery/login/LoginUtility.h"
#include "engine/reflect/Describe.h"

namespace Lumo {

DESCRIBE(Login, Component) {
    MEMBERS(Signin, Logout);
}

void Login::OnCreated() {
    GetNode().KeepAcrossScenes();
    LoginUtility::Init();
}

void Login::OnStarted() {
    OptionDataManager::Instance().LoadSignInState();
}

void Login::Signin() {
    // The answer may come after this component is gone, so the callback holds a Ref and tests it.
    LoginUtility::Login([self = Ref<Login>(this)](bool isGuest, const std::string& id, const std::string&) {
        if (self) self->OnAnswer(!isGuest, id);
    });
}

void Login::OnAnswer(bool isSignedIn, const std::string& id) {
    OptionDataManager& options = OptionDataManager::Instance();
    if (!isSignedIn) {
        // FirstOpen turns true after the first answer. A guest answer is therefore recorded as it
        // comes the first time, while a later one keeps the stored state.
        Record(options.FirstOpen() ? UserData{options.IsGuest(), options.UserId()} : UserData{true, id});
    } else if (!options.IsGuest()) {
        Record({false, id});
    }
    options.SetFirstOpen(true);
}

void Login::Record(UserData answer) {
    OptionDataManager& options = OptionDataManager::Instance();
    if (options.IsGuest() != answer.isGuest) options.SetIsGuest(answer.isGuest);
    if (options.UserId() != answer.Id) options.SetUserId(answer.Id);
    Userdata = std::move(answer);
    // Set last, so whoever waited finds options and Userdata filled in.
    _isComplete = true;
}

Routine Login::LoginComplte() {
    while (!_isComplete) co_await Wait::EndOfFrame();
}

bool Login::AuthState() const {
    return LoginUtility::IsLogin();
}

void Login::Logout() {
    LoginUtility::Logout();
}

}  // namespace Lumo
