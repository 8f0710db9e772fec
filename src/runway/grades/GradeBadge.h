#pragma once

#include <string>

#include "core/CommonBehaviour.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Lumo {

struct GradeCSVData;

/// The three widgets that show a grade, wherever it appears. A picture that is missing is not drawn.
struct GradeBadge {
    void Show(const GradeCSVData& grade) const;
    void Show(const std::string& imageName, const std::string& numberImageName, const std::string& nameKey) const;

    Ref<Image> Emblem, Number;
    Ref<Text> Name;
};

}  // namespace Lumo
