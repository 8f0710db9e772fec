#pragma once

#include <filesystem>

#include "platform/Gallery.h"

namespace Platform {

class Mailbox;

/// Albums as folders. The permission is granted when their root can be written.
class FolderGallery : public Gallery {
public:
    FolderGallery(Mailbox& mailbox, std::filesystem::path root) : _mailbox(mailbox), _root(std::move(root)) {}

    bool HasPermission() const override;
    void RequestPermission(std::function<void(Permission)> answer) override;
    void Save(ByteView picture, const std::string& album, const std::string& fileName,
              std::function<void(ErrorText)> answer) override;

private:
    ErrorText Store(ByteView picture, const std::string& album, const std::string& fileName) const;

    Mailbox& _mailbox;
    std::filesystem::path _root;
};

}  // namespace Platform
