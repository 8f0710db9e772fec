#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/Errors.h"

namespace Platform {

/// Hands things to other applications. A failure goes to `failed` or, without one, to standard error.
class Launcher {
public:
    struct Sharing {
        std::string subject;
        std::string text;
        std::string title;
        std::string file;
    };
    using Failed = std::function<void(ErrorText)>;

    virtual ~Launcher() = default;

    /// Opens a web or store link. Any other kind is refused, since links come from downloaded tables.
    void OpenLink(const std::string& url, Failed failed = {});
    virtual void Share(const Sharing& sharing, Failed failed = {}) = 0;
    /// Opens the place where the player can grant the storage permission.
    virtual void OpenSettingsPage(Failed failed = {}) = 0;

    /// Told, besides `failed`, when the system has nothing that could take a request, since then nothing at all
    /// opens and the player has to learn why.
    std::function<void(Missing)> unavailable;

protected:
    virtual void OpenCheckedLink(const std::string& url, Failed failed) = 0;
    static void Report(const Failed& failed, const ErrorText& error);
    /// `unavailable`, then `Report`.
    void ReportMissing(Missing what, const Failed& failed, const ErrorText& error) const;
};

}  // namespace Platform
