#pragma once

#include "engine/assets/AssetSource.h"

namespace Engine {

/// A mono or stereo sound. It stays compressed and is decoded while it plays, so loading music costs next to nothing.
class AudioClip {
public:
    /// Reads `path` + ".ogg" or ".wav".
    static std::shared_ptr<AudioClip> Load(AssetSource& source, const std::string& path);
    /// Null unless `file` is the content of a sound file.
    static std::shared_ptr<AudioClip> FromFile(Bytes file);

    float Seconds() const { return _seconds; }
    const Bytes& File() const { return _file; }

private:
    Bytes _file;
    float _seconds = 0;
};

}  // namespace Engine
