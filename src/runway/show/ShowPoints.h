#pragma once

#include <vector>

#include "data/Enumerations.h"

namespace Lumo {

struct ContentsListCSVData;

/// How near the top of its flight a note was tapped.
enum class Judgment { None, Perfect, Great, Cool, Bad, Miss };

/// What a show pays for.
struct ShowPoints {
    static int ForNote(NoteTypeEnum noteType, Judgment judgment);
    /// For each worn item by how it is obtained, and more for those that `show`, if any, recommends.
    static int ForOutfit(const std::vector<int>& worn, const ContentsListCSVData* show);
};

}  // namespace Lumo
