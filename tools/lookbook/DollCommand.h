#pragma once

#include <string>
#include <vector>

namespace Lookbook {

/// `corvane-lookbook doll`: one outfit from several sides, or through one motion.
struct DollCommand {
    /// Writes the sheet. Throws when a file cannot be read or written.
    void Run() const;

    std::string rig;
    std::vector<std::string> parts;
    std::string skin = "#F6D3BC", background = "#FFE3EA";
    /// A file, with a colon and the clip's name when it holds several.
    std::string clip;
    float time = 0;
    /// More than one spreads that many moments over the clip, a row for each view.
    int frames = 1;
    bool blink = false;
    std::vector<std::string> views{"front", "quarter", "side", "back"};
    std::string size = "480x800";
    std::string output = "sheet.png";
};

}  // namespace Lookbook
