// The files that come from a download or the data folder: its first byte says which kind the rest is read as.
// The seed folders hold one small file of each kind with that byte in front:
//   build-fuzz/fuzz-files build-fuzz/found tests/fuzz/seeds/files -max_total_time=120

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleManifest.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundDecoder.h"
#include "engine/render/Bitmap.h"
#include "engine/render/model/Model.h"

namespace Engine {
namespace {

enum class Kind : uint8_t { Picture, Model, Bundle, Sound };

void ReadPicture(std::span<const uint8_t> file) {
    const std::string_view text(reinterpret_cast<const char*>(file.data()), file.size());
    if (const auto size = Bitmap::Measure(text); size && int64_t{size->x} * size->y > Bitmap::MaxPixels) std::abort();
    if (const auto picture = Bitmap::Decode(text); picture && picture->Pixels().size() > size_t{Bitmap::MaxPixels})
        std::abort();
}

void ReadModel(std::span<const uint8_t> file) {
    try {
        const auto model = Model::FromGlb(file);
        for (const ModelNode& node : model->nodes) (void)node.extras.ToJson();
    } catch (const DataError&) {
    }
}

void ReadBundle(std::span<const uint8_t> file) {
    const auto bundle = Bundle::FromMemory(Bytes(file.begin(), file.end()));
    if (!bundle) return;
    for (const std::string& name : bundle->Files()) (void)bundle->Read(name);
    (void)bundle->Load<BundleManifest>(BundleManifest::AssetName);
}

void ReadSound(std::span<const uint8_t> file) {
    if (!AudioClip::FromFile(Bytes(file.begin(), file.end()))) return;
    SoundDecoder decoder(file);
    for (int piece = 0; piece < 8; ++piece)
        if (decoder.Read(4096, true).size() > 8192) std::abort();
}

}  // namespace
}  // namespace Engine

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::span<const uint8_t> file(data + 1, size - 1);
    switch (static_cast<Engine::Kind>(data[0] % 4)) {
        case Engine::Kind::Picture: Engine::ReadPicture(file); break;
        case Engine::Kind::Model: Engine::ReadModel(file); break;
        case Engine::Kind::Bundle: Engine::ReadBundle(file); break;
        case Engine::Kind::Sound: Engine::ReadSound(file); break;
    }
    return 0;
}
