#pragma once

#include <functional>
#include <string>

#include "platform/Bytes.h"
#include "platform/Errors.h"

namespace Platform {

enum class Permission { Granted, Denied, DeniedAndDontAsk };

/// The player's picture albums and the permission to write them.
class Gallery {
public:
    virtual ~Gallery() = default;

    virtual bool HasPermission() const = 0;
    virtual void RequestPermission(std::function<void(Permission)> answer) = 0;

    /// Adds a picture file to an album such as "Pictures/Holiday/". A name that is taken gets a number.
    virtual void Save(ByteView picture, const std::string& album, const std::string& fileName,
                      std::function<void(ErrorText)> answer) = 0;
};

}  // namespace Platform
