#pragma once

#include <filesystem>
#include <memory>

#include "platform/Launcher.h"
#include "platform/PicturePicker.h"

namespace Platform {

class Mailbox;

/// The desktop portal: its file chooser, opener and notifications. It connects on first use, and where there is
/// no portal every request fails with a line that says so.
class Portal {
public:
    explicit Portal(Mailbox& mailbox);
    ~Portal();

    void ChoosePicture(std::function<void(PicturePicker::Result)> answer);
    /// With `ask` the player chooses the application. `failed` also learns whether nothing could take the request.
    void Open(const std::string& uri, bool ask, std::function<void(ErrorText, bool isUnavailable)> failed);
    void Notify(const std::string& id, const std::string& title, const std::string& message);

private:
    struct Connection;

    bool Connect();
    /// Keeps listening, frame by frame, until every request has its reply.
    void AwaitReplies();

    Mailbox& _mailbox;
    std::unique_ptr<Connection> _connection;
};

/// The portal's file chooser, which cannot crop.
class PortalPicker : public PicturePicker {
public:
    explicit PortalPicker(std::shared_ptr<Portal> portal) : _portal(std::move(portal)) {}

    void Pick(bool cropSquare, std::function<void(const Result&)> answer) override;

private:
    std::shared_ptr<Portal> _portal;
};

/// Sharing is the portal's "open with"; the settings page is the gallery's folder, whose rights are the permission.
class PortalLauncher : public Launcher {
public:
    PortalLauncher(std::shared_ptr<Portal> portal, std::filesystem::path galleryRoot)
        : _portal(std::move(portal)), _galleryRoot(std::move(galleryRoot)) {}

    void Share(const Sharing& sharing, Failed failed) override;
    void OpenSettingsPage(Failed failed) override;
    /// Shows a file of the game's own in the player's viewer.
    void OpenFile(const std::filesystem::path& file);

private:
    void OpenCheckedLink(const std::string& url, Failed failed) override;
    /// `what` is what the player is told is missing when there is no portal.
    void Open(const std::string& uri, bool ask, Missing what, Failed failed);

    std::shared_ptr<Portal> _portal;
    std::filesystem::path _galleryRoot;
};

}  // namespace Platform
