/*
 * Checks a link by its scheme before OpenLink passes it to the derived class's OpenCheckedLink.
 * Failures end in Report, which picks the callback or standard error.
 */
#include "platform/Launcher.h"

#include <fmt/format.h>
#include <strings.h>

#include <algorithm>
#include <array>

#include "platform/Web.h"

namespace Platform {
namespace {

bool IsWebOrStoreLink(const std::string& url) {
    // Taken as unsigned because a UTF-8 byte such as 0xC3 may be negative as a plain char and
    // would then count as a control character.
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < ' '; })) return false;
    constexpr std::array<std::string_view, 4> schemes{"http://", "https://", "market://", "itms-apps://"};
    return std::ranges::any_of(schemes, [&](std::string_view scheme) {
        return url.size() > scheme.size() && strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
    });
}

}  // namespace

void Launcher::OpenLink(const std::string& url, Failed failed) {
    if (IsWebOrStoreLink(url)) {
        OpenCheckedLink(url, std::move(failed));
    } else {
        // Encoding keeps the message on one line: a line break in the link shows as %0A.
        Report(failed, "Not a web or store link: " + PercentEncode(url, ":/?&=# "));
    }
}

void Launcher::ReportMissing(Missing what, const Failed& failed, const ErrorText& error) const {
    if (unavailable) unavailable(what);
    Report(failed, error);
}

void Launcher::Report(const Failed& failed, const ErrorText& error) {
    if (failed) {
        failed(error);
    } else {
        fmt::print(stderr, "{}\n", error);
    }
}

}  // namespace Platform
