/*
 * Writes pictures into album folders below a root folder and gives the outcome through the
 * mailbox. Store does the work before Save queues its answer, and it checks the permission anew
 * for each picture.
 */
#include "platform/desktop/FolderGallery.h"

#include <fmt/format.h>
#include <unistd.h>

#include "platform/Files.h"
#include "platform/Mailbox.h"

namespace Platform {

bool FolderGallery::HasPermission() const {
    // The empty last part adds a slash, so a plain file at this path fails the test. Making
    // entries in a folder takes both the write and the search right.
    return access((_root / "").c_str(), W_OK | X_OK) == 0;
}

void FolderGallery::RequestPermission(std::function<void(Permission)> answer) {
    // There is nobody to ask: a missing folder can be made, anything else the player must mend outside the game.
    Files::CreateFolder(_root);
    _mailbox.Answer(std::move(answer), HasPermission() ? Permission::Granted : Permission::DeniedAndDontAsk);
}

void FolderGallery::Save(ByteView picture, const std::string& album, const std::string& fileName,
                         std::function<void(ErrorText)> answer) {
    _mailbox.Answer(std::move(answer), Store(picture, album, fileName));
}

ErrorText FolderGallery::Store(ByteView picture, const std::string& album, const std::string& fileName) const {
    if (!HasPermission()) return "No permission to write to " + _root.string();
    const std::optional<Files::Path> wanted = Files::Below(_root, (Files::Path(album) / fileName).string());
    if (!wanted) return "Not a valid album or file name";

    Files::Path path = *wanted;
    for (int number = 1; Files::Exists(path); ++number) {
        // Each try starts from the wanted name, so numbers do not pile up: with "a.png" and "a
        // (1).png" taken, the picture becomes "a (2).png".
        path.replace_filename(fmt::format("{} ({}){}", wanted->stem().string(), number, wanted->extension().string()));
    }
    return Files::Write(path, picture);
}

}  // namespace Platform
