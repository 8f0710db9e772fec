/*
 * Owns the system and user log writers in one object, which the first call to any method here
 * creates, opening the system file with it. The user's writer has no file until SetSN gets a name
 * that is not empty.
 */
#include "core/log/CommonLog.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/log/LogSystem.h"

namespace Lumo {
namespace {

struct OpenLogs {
    LogSystem System{"Qzt_log_System.txt"};
    LogSystem User;
    std::string UserName;
};

OpenLogs& Logs() {
    static OpenLogs logs;
    return logs;
}

/// A user's name must not lead out of the log folder.
std::string AsFileNamePart(std::string name) {
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '/' || c == '\\' || c == '\0'; }, '_');
    return name;
}

}  // namespace

const std::string& CommonLog::SN() {
    return Logs().UserName;
}

void CommonLog::SetSN(const std::string& name) {
    Logs().UserName = name;
    Logs().User.End();
    // The name "a/b" opens "Qzt_log_(a_b).txt", while SN still returns "a/b".
    if (!name.empty()) Logs().User.Begin(fmt::format("Qzt_log_({}).txt", AsFileNamePart(name)));
}

void CommonLog::Close() {
    Logs().System.End();
    Logs().User.End();
    LogSystem::Instance().End();
}

}  // namespace Lumo
