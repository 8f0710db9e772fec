#pragma once

#include <functional>
#include <string>

#include "platform/Errors.h"

namespace Platform {

/// The system's dialog for choosing one picture.
class PicturePicker {
public:
    struct Result {
        /// Unavailable: the system has no chooser, so nothing was shown.
        enum class Outcome { Picked, Cancelled, Failed, Unavailable };

        Outcome outcome = Outcome::Cancelled;
        std::string path;
        /// A square was asked for and the dialog cannot crop: the caller takes the picture's central square.
        bool needsCrop = false;
        ErrorText error;
    };

    virtual ~PicturePicker() = default;

    virtual void Pick(bool cropSquare, std::function<void(const Result&)> answer) = 0;
};

}  // namespace Platform
