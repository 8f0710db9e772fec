#pragma once

#include <functional>
#include <string>

#include "data/Enumerations.h"

namespace Lumo {

enum class MessageBoxType { Type_None, Type_Confirm, Type_ConfirmCancel, Type_Waiting, Type_Confirm_TimeWait };
/// The captions of the two buttons.
enum class BtnStringType { Confirm_Cancel, Yes_No };

/// Asks for a message box. It shows once no fade or scene load runs, also if that is in the next scene;
/// so a callback that touches a scene object holds it by a `Ref` and tests it.
struct MessageBoxUtility {
    using Callback = std::function<void()>;

    static void MessageBoxConfirm(std::string msg, Callback confirm = {}, Callback exit = {},
                                  BtnStringType btnstringType = BtnStringType::Confirm_Cancel);
    static void MessageBoxConfirmCancel(std::string msg, Callback confirm, Callback cancel = {}, Callback exit = {},
                                        BtnStringType btnstringType = BtnStringType::Confirm_Cancel);
    /// Confirms by itself after `waitTime` seconds.
    static void MessageBoxConfirmTimeWait(std::string msg, Callback confirm, int waitTime,
                                          BtnStringType btnstringType = BtnStringType::Confirm_Cancel);
    /// Shows a spinner until `waitEnd` holds.
    static void MessageBoxWaiting(std::string msg, std::function<bool()> waitEnd);

    static void MessageBoxClear();
    /// Looks up the title and the captions again.
    static void RefreshMessageBoxTitleText(LanguageType type);
};

}  // namespace Lumo
