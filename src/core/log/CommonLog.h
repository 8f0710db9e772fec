#pragma once

#include <string>

namespace Lumo {

/// Keeps a system log file, opened at first use, and one for the current user.
struct CommonLog {
    /// The user's name.
    static const std::string& SN();
    /// Closes the user's log and, unless the name is empty, opens the new user's.
    static void SetSN(const std::string& name);

    /// Takes a message and writes nothing.
    template <class... Arguments>
    static void Log(const Arguments&...) {}

    /// Closes both logs and the default writer.
    static void Close();
};

}  // namespace Lumo
