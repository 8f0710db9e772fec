#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/assets/AssetSource.h"

namespace Engine {
namespace {

uint8_t Scaled(uint8_t channel, uint8_t alpha) {
    return static_cast<uint8_t>((channel * alpha + 127) / 255);
}

void Premultiply(Bitmap& bitmap) {
    for (Pixel& p : bitmap.Pixels()) {
        if (p.a != 255) p = {Scaled(p.r, p.a), Scaled(p.g, p.a), Scaled(p.b, p.a), p.a};
    }
}

Pixel Mean(Pixel a, Pixel b, Pixel c, Pixel d) {
    // Every other channel at a time, so that each sum has sixteen bits to itself.
    constexpr uint32_t Alternate = 0x00FF00FF, Rounding = 0x00020002;
    uint32_t even = Rounding, odd = Rounding;
    for (const Pixel pixel : {a, b, c, d}) {
        even += std::bit_cast<uint32_t>(pixel) & Alternate;
        odd += std::bit_cast<uint32_t>(pixel) >> 8 & Alternate;
    }
    return std::bit_cast<Pixel>((even >> 2 & Alternate) | (odd >> 2 & Alternate) << 8);
}

/// The next smaller level of a premultiplied picture. An odd side loses its middle line, so that its ends stay put.
Bitmap NextLevel(const Bitmap& level) {
    const int width = level.Width(), height = level.Height();
    Bitmap next(std::max(width / 2, 1), std::max(height / 2, 1));
    const auto firstOfPair = [](int i, int size) { return 2 * i + (size > 1 && 4 * i > size ? size % 2 : 0); };
    const int across = width > 1, down = height > 1;
    for (int y = 0; y < next.Height(); ++y) {
        const Pixel* upper = &level.At(0, firstOfPair(y, height));
        const Pixel* lower = &level.At(0, firstOfPair(y, height) + down);
        for (int x = 0; x < next.Width(); ++x) {
            const int from = firstOfPair(x, width);
            next.At(x, y) = Mean(upper[from], upper[from + across], lower[from], lower[from + across]);
        }
    }
    return next;
}

/// Read by the workers, set by the main thread before any picture is drawn.
std::atomic<int> largestWidth{0}, largestHeight{0};
/// On the main thread.
int levelsAtOnce = 0;
int64_t framesDrawn = 0;
/// Longer than the tween that scales a pop-up in or out (0.15 s).
constexpr int64_t FramesBeforeLevels = 12;
/// The frame in which a picture last took the levels that a worker made for it.
int64_t levelsTakenIn = -1;

/// The size at which a picture of `size` just covers the largest target, if that is smaller.
glm::ivec2 HeldSizeOf(glm::ivec2 size) {
    const glm::ivec2 target(largestWidth.load(), largestHeight.load());
    if (target.x <= 0 || target.y <= 0 || size.x <= 0 || size.y <= 0) return size;
    const float scale = std::max(float(target.x) / float(size.x), float(target.y) / float(size.y));
    if (scale >= 1) return size;
    return glm::max(glm::ivec2(glm::ceil(Vec2(size) * scale)), glm::ivec2(1));
}

glm::ivec2 Size(const Bitmap& bitmap) {
    return {bitmap.Width(), bitmap.Height()};
}

GLuint SamplerFor(bool repeats, bool reduced) {
    constexpr auto Kind = GlObject::Kind::Sampler;
    static GlObject samplers[] = {GlObject(Kind), GlObject(Kind), GlObject(Kind), GlObject(Kind)};
    GlObject& sampler = samplers[repeats * 2 + reduced];
    if (sampler.Create()) {
        glSamplerParameteri(sampler.Name(), GL_TEXTURE_MIN_FILTER, reduced ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        glSamplerParameteri(sampler.Name(), GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        glSamplerParameteri(sampler.Name(), GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    return sampler.Name();
}

}  // namespace

/// A decoding that `Prepare` asked for. Whoever claims it first does it: a worker, or the drawing that needs the
/// picture before a worker has started on it.
class Texture::Decoding {
public:
    Decoding(std::string file, glm::ivec2 held, bool withLevels)
        : _file(std::move(file)), _held(held), _withLevels(withLevels) {}

    /// On a worker.
    void Run() {
        if (!Claim()) return;
        Decoded decoded = Decode(Bitmap::Decode(_file).value_or(Bitmap()), _held, _withLevels);
        // Told while locked, because the drawing may let go of this as soon as it has the result.
        const std::lock_guard lock(_mutex);
        _result = std::move(decoded);
        _done.notify_all();
    }

    bool IsDone() {
        const std::lock_guard lock(_mutex);
        return _result.has_value();
    }

    /// Those of all its levels, once it is done.
    size_t Pixels() {
        const std::lock_guard lock(_mutex);
        size_t pixels = 0;
        if (_result)
            for (const Bitmap& level : _result->levels) pixels += static_cast<size_t>(level.Width()) * level.Height();
        return pixels;
    }

    /// Waits for a worker that has started; decodes at once where none has.
    Decoded Take() {
        if (Claim()) return Decode(Bitmap::Decode(_file).value_or(Bitmap()), _held, _withLevels);
        std::unique_lock lock(_mutex);
        _done.wait(lock, [&] { return _result.has_value(); });
        return std::move(*_result);
    }

private:
    bool Claim() {
        const std::lock_guard lock(_mutex);
        return !std::exchange(_isClaimed, true);
    }

    const std::string _file;
    const glm::ivec2 _held;
    const bool _withLevels;
    std::mutex _mutex;
    std::condition_variable _done;
    bool _isClaimed = false;
    std::optional<Decoded> _result;
};

/// Runs decodings away from the frame, in the order they were asked for. Two threads, because the renderer keeps the
/// other cores busy. What is still queued at the end of the program is dropped.
class Texture::Decoders {
public:
    static Decoders& Instance() {
        static Decoders decoders;
        return decoders;
    }

    void Add(std::shared_ptr<Decoding> decoding) {
        {
            const std::lock_guard lock(_mutex);
            _queue.push_back(std::move(decoding));
        }
        _wake.notify_one();
    }

    bool IsPaused() {
        const std::lock_guard lock(_mutex);
        return _pauses > 0;
    }

    void Pause(int change) {
        {
            const std::lock_guard lock(_mutex);
            _pauses += change;
        }
        _wake.notify_all();
    }

private:
    Decoders() {
        for (std::jthread& thread : _threads)
            thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
    }

    void Serve(const std::stop_token& stop) {
        for (;;) {
            std::shared_ptr<Decoding> decoding;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, stop, [&] { return !_queue.empty() && _pauses == 0; });
                if (stop.stop_requested()) return;
                decoding = std::move(_queue.front());
                _queue.pop_front();
            }
            // Unless its picture has gone meanwhile.
            if (decoding.use_count() > 1) decoding->Run();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<std::shared_ptr<Decoding>> _queue;
    int _pauses = 0;
    // Last, so that the threads have ended before the rest goes.
    std::jthread _threads[2];
};

ShownBlocks ShownBlocks::Of(const Bitmap& bitmap) {
    const int width = bitmap.Width(), height = bitmap.Height();
    ShownBlocks blocks{.columns = (width + Side - 1) / Side, .rows = (height + Side - 1) / Side};
    blocks.perUv = Vec2(width, height) / static_cast<float>(Side);
    blocks.shown.resize(static_cast<size_t>(blocks.columns) * blocks.rows);
    // Each row of texels marks the blocks whose reach it lies in.
    for (int y = 0; y < height; ++y) {
        const Pixel* row = &bitmap.At(0, y);
        const int firstRow = std::max(y - Reach, 0) / Side, lastRow = std::min(y + Reach, height - 1) / Side;
        for (int column = 0; column < blocks.columns; ++column) {
            const int from = std::max(column * Side - Reach, 0), to = std::min((column + 1) * Side + Reach, width);
            if (std::none_of(row + from, row + to, [](Pixel pixel) { return pixel.a > 0; })) continue;
            for (int block = firstRow; block <= lastRow; ++block) blocks.shown[block * blocks.columns + column] = 1;
        }
    }
    return blocks;
}

Texture::Texture(int width, int height) : _width(width), _height(height), _held(HeldSizeOf({width, height})) {}

std::shared_ptr<Texture> Texture::Load(AssetSource& source, const std::string& path) {
    auto file = source.ReadText(path + ".png");
    return file ? FromFile(std::move(*file)) : nullptr;
}

std::shared_ptr<Texture> Texture::FromFile(std::string file) {
    const auto size = Bitmap::Measure(file);
    if (!size) return nullptr;
    std::shared_ptr<Texture> texture(new Texture(size->x, size->y));
    texture->_file = std::move(file);
    return texture;
}

std::shared_ptr<Texture> Texture::FromBitmap(Bitmap bitmap) {
    std::shared_ptr<Texture> texture(new Texture(bitmap.Width(), bitmap.Height()));
    texture->_bitmap = std::move(bitmap);
    return texture;
}

std::shared_ptr<Texture> Texture::ForCoverage(int width, int height) {
    std::shared_ptr<Texture> texture(new Texture(std::max(width, 1), std::max(height, 1)));
    texture->_held = {texture->_width, texture->_height};
    texture->_coverage.resize(static_cast<size_t>(texture->_width) * texture->_height);
    return texture;
}

Bitmap Texture::ToBitmap() const {
    return _file.empty() ? _bitmap : Bitmap::Decode(_file).value_or(Bitmap());
}

void Texture::WriteCoverage(int x, int y, int width, int height, std::span<const uint8_t> rows) {
    if (_coverage.empty() || x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > _width ||
        y + height > _height || rows.size() < static_cast<size_t>(width) * height) {
        return;
    }
    for (size_t row = 0; row < static_cast<size_t>(height); ++row) {
        std::copy_n(&rows[row * width], width, &_coverage[(y + row) * _width + x]);
    }
    _changedTop = _changedTop < _changedBottom ? std::min(_changedTop, y) : y;
    _changedBottom = std::max(_changedBottom, y + height);
}

bool Texture::IsOpaque() const {
    if (!_object.Exists() || _sending) Upload(false);
    return _isOpaque;
}

const ShownBlocks& Texture::Shown() const {
    if (!_object.Exists() || _sending) Upload(false);
    return _shown;
}

void Texture::SetLargestTarget(glm::ivec2 size) {
    largestWidth = size.x;
    largestHeight = size.y;
}

glm::ivec2 Texture::LargestTarget() {
    return {largestWidth.load(), largestHeight.load()};
}

std::shared_ptr<Texture> Texture::HeldAtMost(glm::ivec2 most) const {
    if (_file.empty() || most.x <= 0 || most.y <= 0) return nullptr;
    std::shared_ptr<Texture> copy(new Texture(_width, _height));
    copy->_file = _file;
    copy->_repeats = _repeats;
    const float scale = std::min(float(most.x) / float(_held.x), float(most.y) / float(_held.y));
    if (scale < 1) copy->_held = glm::max(glm::ivec2(glm::ceil(Vec2(_held) * scale)), glm::ivec2(1));
    return copy;
}

void Texture::Bind(int unit, bool reduced) const {
    // Glyphs are made at the size at which they are drawn, so a sheet of them is drawn smaller only while a text
    // scales in or out; making its levels anew for each glyph added would stall those very frames.
    reduced &= _coverage.empty();
    // Writing into a sheet that the frame has drawn from would wait for all that is drawn so far; a new sheet, sent
    // whole, waits for nothing.
    if (_changedTop < _changedBottom) _object.Release();
    glActiveTexture(GL_TEXTURE0 + unit);
    if (_object.Exists() && !_sending && _decoding && _decoding->IsDone() &&
        std::exchange(levelsTakenIn, framesDrawn) != framesDrawn) {
        // The levels asked for below. Making room for them anew takes a software renderer about as long as sending
        // them, so one picture a frame takes its levels; the others are drawn as they are until their turn.
        glBindTexture(GL_TEXTURE_2D, _object.Name());
        StartSending(std::exchange(_decoding, nullptr)->Take());
    }
    if (!_object.Exists() || _sending) Upload(reduced);
    glBindTexture(GL_TEXTURE_2D, _object.Name());
    if (_changedTop < _changedBottom) UploadCoverageRows();
    if (!reduced || _hasLevels) _reducedSince.reset();
    if (reduced && !_hasLevels && !_file.empty() && levelsAtOnce == 0) {
        // A software renderer takes a frame's time to make them, so a worker does; and only for a picture that stays
        // reduced, not one that scales in or out. Until then it is drawn as it is. A full-size draw starts the count
        // again, so a shared atlas drawn both ways in one frame waits: sending its levels whole would take a frame of
        // its own.
        if (!_reducedSince) _reducedSince = framesDrawn;
        if (framesDrawn - *_reducedSince >= FramesBeforeLevels) AskForLevels();
        reduced = false;
    } else if (reduced && !_hasLevels) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1000);
        glGenerateMipmap(GL_TEXTURE_2D);
        _hasLevels = true;
    }
    glBindSampler(unit, SamplerFor(_repeats, reduced));
}

void Texture::Upload(bool reduced) const {
    RestartLostSending();
    if (_sending) {
        // Begun ahead of need: the rest is sent now.
        glBindTexture(GL_TEXTURE_2D, _object.Name());
        size_t all = SIZE_MAX;
        SendRows(all);
        return;
    }
    _object.Create();
    _hasLevels = false;
    glBindTexture(GL_TEXTURE_2D, _object.Name());
    if (_coverage.empty()) return UploadPicture(reduced);

    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, _width, _height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
    _changedTop = 0;
    _changedBottom = _height;
}

void Texture::Prepare(bool reduced) const {
    if (_file.empty() || _object.Exists() || _decoding) return;
    _decoding = std::make_shared<Decoding>(_file, _held, reduced);
    Decoders::Instance().Add(_decoding);
}

void Texture::CountFrame() {
    ++framesDrawn;
}

void Texture::CountLevelsAtOnce(int change) {
    levelsAtOnce += change;
}

bool Texture::DrawsAllAtOnce() {
    return levelsAtOnce > 0 || Decoders::Instance().IsPaused();
}

void Texture::AskForLevels() const {
    if (_decoding) return;
    _decoding = std::make_shared<Decoding>(_file, _held, true);
    Decoders::Instance().Add(_decoding);
}

bool Texture::IsReady() const {
    return _file.empty() || (_object.Exists() && !_sending) || (_decoding && _decoding->IsDone()) || _sending;
}

Texture::Decoded Texture::Decode(Bitmap bitmap, glm::ivec2 held, bool withLevels) {
    if (bitmap.Empty()) bitmap = Bitmap(1, 1);
    Decoded decoded{.isOpaque = bitmap.IsOpaque()};
    if (!decoded.isOpaque) Premultiply(bitmap);
    if (held.x < bitmap.Width() || held.y < bitmap.Height()) bitmap = bitmap.Reduced(glm::min(held, Size(bitmap)));
    if (!decoded.isOpaque) decoded.shown = ShownBlocks::Of(bitmap);
    // The levels are made here, because a software renderer takes a whole frame's time to make them.
    decoded.levels.push_back(std::move(bitmap));
    while (withLevels && (decoded.levels.back().Width() > 1 || decoded.levels.back().Height() > 1))
        decoded.levels.push_back(NextLevel(decoded.levels.back()));
    return decoded;
}

void Texture::PauseDecoding(int change) {
    Decoders::Instance().Pause(change);
}

void Texture::UploadPicture(bool reduced) const {
    StartSending(_decoding ? std::exchange(_decoding, nullptr)->Take() : Decode(ToBitmap(), _held, reduced));
    size_t all = SIZE_MAX;
    SendRows(all);
}

void Texture::StartSending(Decoded decoded) const {
    _isOpaque = decoded.isOpaque;
    _shown = std::move(decoded.shown);
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    while (decoded.levels.size() > 1 &&
           std::max(decoded.levels[0].Width(), decoded.levels[0].Height()) > std::max(largest, 1)) {
        decoded.levels.erase(decoded.levels.begin());
    }
    _hasLevels = decoded.levels.size() > 1;
    // Otherwise room would be made for levels that may never be drawn.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, _hasLevels ? 1000 : 0);
    for (size_t level = 0; level < decoded.levels.size(); ++level) {
        const Bitmap& bitmap = decoded.levels[level];
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA8, bitmap.Width(), bitmap.Height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
    }
    _sending = std::make_unique<Sending>(Sending{.levels = std::move(decoded.levels)});
}

bool Texture::SendRows(size_t& pixels) const {
    while (_sending && pixels > 0) {
        Sending& sending = *_sending;
        const Bitmap& bitmap = sending.levels[sending.level];
        const int rows = static_cast<int>(std::clamp<size_t>(pixels / static_cast<size_t>(bitmap.Width()), 1,
                                                             static_cast<size_t>(bitmap.Height() - sending.row)));
        glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(sending.level), 0, sending.row, bitmap.Width(), rows, GL_RGBA,
                        GL_UNSIGNED_BYTE, &bitmap.At(0, sending.row));
        pixels -= std::min(pixels, static_cast<size_t>(rows) * bitmap.Width());
        sending.row += rows;
        if (sending.row < bitmap.Height()) continue;
        sending.row = 0;
        // The decoded copy goes as soon as the texture has it all.
        if (++sending.level == sending.levels.size()) _sending.reset();
    }
    return !_sending;
}

bool Texture::IsSent() const {
    return !_coverage.empty() || _file.empty() || (_object.Exists() && !_sending);
}

size_t Texture::RoomToMake() const {
    if (_sending && !_object.Exists()) {
        size_t pixels = 0;
        for (const Bitmap& level : _sending->levels) pixels += static_cast<size_t>(level.Width()) * level.Height();
        return pixels;
    }
    return !_object.Exists() && _decoding && _decoding->IsDone() ? _decoding->Pixels() : 0;
}

void Texture::RestartLostSending() const {
    if (!_sending || _object.Exists()) return;
    // Sent in part to a context that has gone: the decoded levels go again from the top, into a texture of this one.
    Decoded again{.levels = std::move(_sending->levels), .isOpaque = _isOpaque, .shown = std::move(_shown)};
    _sending.reset();
    _object.Create();
    glBindTexture(GL_TEXTURE_2D, _object.Name());
    StartSending(std::move(again));
}

bool Texture::SendAhead(size_t& pixels) const {
    if (IsSent()) return true;
    // Making room for a picture takes a software renderer about as long as sending as many pixels.
    pixels -= std::min(pixels, RoomToMake());
    RestartLostSending();
    if (!_object.Exists()) {
        if (!_decoding || !_decoding->IsDone()) return false;
        _object.Create();
        glBindTexture(GL_TEXTURE_2D, _object.Name());
        StartSending(std::exchange(_decoding, nullptr)->Take());
    }
    glBindTexture(GL_TEXTURE_2D, _object.Name());
    return SendRows(pixels);
}

void Texture::UploadCoverageRows() const {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _changedTop, _width, _changedBottom - _changedTop, GL_RED, GL_UNSIGNED_BYTE,
                    &_coverage[static_cast<size_t>(_changedTop) * _width]);
    _changedTop = _changedBottom = 0;
    _hasLevels = false;
}

}  // namespace Engine
