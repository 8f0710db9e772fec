#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/Census.h"
#include "engine/WhileItLasts.h"
#include "engine/render/Bitmap.h"
#include "engine/render/gl/GlObject.h"

namespace Engine {

class AssetSource;

/// Which parts of a picture can show. It is cut into square blocks, and a block is shown when a pixel in it, or one
/// close enough for filtering to blend it in, is not fully transparent.
struct ShownBlocks {
    static constexpr int Side = 32;
    /// Texels that filtering reaches across the edge of a block, at full size and at half size.
    static constexpr int Reach = 2;

    static ShownBlocks Of(const Bitmap& bitmap);
    bool IsShown(int column, int row) const { return shown[static_cast<size_t>(row) * columns + column] != 0; }

    int columns = 0, rows = 0;
    /// Blocks to a unit of texture coordinate, across and down.
    Vec2 perUv;
    /// Row by row from the top.
    std::vector<uint8_t> shown;
};

/// A picture to draw with. It is decoded and sent to the graphics context when first drawn, so logic needs neither.
/// Or it is decoded beforehand on a worker, so that its first drawing only sends it.
/// Texture coordinates run from (0, 0) at the top left to (1, 1) at the bottom right.
class Texture : public Counted<Texture>, public std::enable_shared_from_this<Texture> {
    // For `DecodingPause`, `WorkersHeld` and `LevelsAtOnce`.
    static void PauseDecoding(int change);
    static void HoldWorkers(int change);
    static void CountLevelsAtOnce(int change);

public:
    /// Drawn at more texels a pixel than this, a picture is sampled from its smaller levels.
    static constexpr float MostTexelsPerPixel = 3;

    /// The file `<path>.png`; null when it is missing or no picture.
    static std::shared_ptr<Texture> Load(AssetSource& source, const std::string& path);
    /// From the bytes of a PNG or JPEG file; null when the header is damaged. Damage further in, which only the
    /// decoding finds, draws as nothing.
    static std::shared_ptr<Texture> FromFile(std::string file);
    static std::shared_ptr<Texture> FromBitmap(Bitmap bitmap);
    /// A transparent sheet of one byte a pixel, drawn as white of that coverage: for glyphs.
    static std::shared_ptr<Texture> ForCoverage(int width, int height);

    /// The picture's own size, which sprites are cut from.
    int Width() const { return _width; }
    int Height() const { return _height; }
    /// The size at which it is held: smaller than its own where less covers the largest target.
    glm::ivec2 HeldSize() const { return _held; }
    /// The largest that anything is drawn into: the screen, or a picture taken of it. A picture made after this, and
    /// larger than it takes to cover it, is held at the size that just covers it. Nothing is reduced while it is zero.
    static void SetLargestTarget(glm::ivec2 size);
    static glm::ivec2 LargestTarget();
    /// The same picture, held at no more than `most` texels across and down: for a small copy of a large picture, such
    /// as a list's thumbnail, so that drawing it small does not hold the large one. Null for one that is no file.
    std::shared_ptr<Texture> HeldAtMost(glm::ivec2 most) const;
    /// The picture's pixels; empty for a coverage sheet or a damaged file.
    Bitmap ToBitmap() const;
    /// Overwrites a block of a coverage sheet with `height` rows of `width` bytes, the top one first.
    void WriteCoverage(int x, int y, int width, int height, std::span<const uint8_t> rows);
    /// Whether coordinates outside 0 to 1 tile the picture; otherwise they take its edge.
    void SetRepeats(bool repeats) { _repeats = repeats; }
    bool Repeats() const { return _repeats; }

    /// Starts decoding the picture on a worker, with its smaller levels when it is to be drawn reduced. Nothing
    /// unless it is still to be decoded.
    void Prepare(bool reduced = false) const;
    /// Whether drawing it would not decode it: it has been sent, its decoding has ended, or it needs none.
    bool IsReady() const;
    /// Whether a drawing may show it now without decoding it on this thread: it is ready, or pictures are drawn all at
    /// once. Otherwise its decoding is asked of the loader, after what is sent ahead of a scene and before what is only
    /// sent while the screen rests, and the drawing leaves it out until it has arrived.
    bool ShowsNow(bool reduced) const;
    /// For tests: while one lasts, the workers start on nothing, and what was to be prepared is decoded when drawn.
    using DecodingPause = WhileItLasts<&PauseDecoding>;
    /// For tests, as workers that are slow to start: while one lasts they start on nothing, and what is drawn meanwhile
    /// waits for them as it would for a worker.
    using WorkersHeld = WhileItLasts<&HoldWorkers>;
    /// For tests: how many pictures have been decoded on the thread that draws, because a drawing needed them.
    static size_t DecodedWhenDrawn();
    /// For tests: the pixels sent to the graphics context so far, the room made for them included.
    static size_t PixelsSent();

    /// Sends at most `pixels` more of a picture that has been prepared, without waiting for its decoding, and takes
    /// what it sent from `pixels`, the room made for it included: true once it is all sent (or there is nothing to
    /// send), false while its decoding goes on or rows are left. Drawing it meanwhile sends the rest at once.
    bool SendAhead(size_t& pixels) const;
    /// The pixels of the room that the next `SendAhead` makes for it at once, in one call that cannot be split.
    size_t RoomToMake() const;
    /// Whether drawing it would neither decode nor send anything.
    bool IsSent() const;

    /// While one lasts, a picture drawn reduced before a worker has made its smaller levels has them made at once:
    /// for pictures taken of the screen, which are seen just as they are drawn. Otherwise it is drawn as it is until
    /// the worker is done.
    using LevelsAtOnce = WhileItLasts<&CountLevelsAtOnce>;

    /// Whether pictures are drawn whole and at once, decoded and given their levels where need be: while a
    /// `LevelsAtOnce` or a `DecodingPause` lasts. Otherwise what draws a picture that is not ready may leave it out
    /// until a worker has decoded it.
    static bool DrawsAllAtOnce();
    /// Whether it is sampled from its smaller levels where it is drawn reduced.
    bool HasLevels() const { return _hasLevels; }
    /// For the loader, once a frame for a picture that asked it to: sends at most `pixels` more of the smaller levels
    /// that a worker has made for it, room made included, into a second texture that takes the place of the first
    /// once it has them all; takes what it sent from `pixels`. Room is made a level at a time: one larger than
    /// `pixels` only when `pixels` is a whole `share`. True once nothing is left to send.
    bool SendLevels(size_t& pixels, size_t share) const;

    /// For the renderer, at the start of each frame.
    static void CountFrame();

    /// For the renderer: puts the texture, premultiplied, on a texture unit. `reduced` adds its smaller levels.
    void Bind(int unit, bool reduced) const;
    /// For the renderer: whether no pixel is transparent. It decodes the picture.
    bool IsOpaque() const;
    /// A sheet of coverage, which is never drawn from smaller levels.
    bool IsCoverage() const { return !_coverage.empty(); }
    /// For the renderer: where a picture with transparent parts can show; empty for any other. It decodes the picture.
    const ShownBlocks& Shown() const;

private:
    /// A picture ready to be sent: premultiplied, at the size at which it is held.
    struct Decoded {
        /// From the size at which it is held, down to one pixel where it is drawn reduced; otherwise that size alone.
        std::vector<Bitmap> levels;
        bool isOpaque = false;
        ShownBlocks shown;
    };
    class Decoding;
    class Decoders;
    /// A picture that is being sent a few rows at a time.
    struct Sending {
        std::vector<Bitmap> levels;
        size_t level = 0;
        int row = 0;
        /// How many levels have room made for them: for levels sent into the second texture, which are made a level
        /// at a time.
        size_t withRoom = 0;
    };

    Texture(int width, int height);
    /// Safe on any thread.
    static Decoded Decode(Bitmap bitmap, glm::ivec2 held, bool withLevels);

    void Upload(bool reduced) const;
    void UploadPicture(bool reduced) const;
    /// Decodes the picture again, with its smaller levels, on a worker; the next drawing after that sends them.
    void AskForLevels() const;
    /// Makes room for each level in the bound texture, to be filled by `SendRows`.
    void StartSending(Decoded decoded) const;
    /// Sends about `pixels` more into the bound texture; true once it has all.
    bool SendRows(size_t& pixels) const;
    void UploadCoverageRows() const;
    /// Starts sending again what was sent in part to a context that has gone.
    void RestartLostSending() const;
    /// Counts a reduced drawing without levels; once it has been drawn reduced in each of enough frames on end, asks a
    /// worker for its levels.
    void CountReducedDrawing() const;
    /// The texture that is drawn from, and the one that its smaller levels are sent into.
    GlObject& Object() const { return _objects[_current]; }
    GlObject& Spare() const { return _objects[1 - _current]; }

    int _width, _height;
    glm::ivec2 _held;
    bool _repeats = false;
    // Exactly one of these three holds the pixels.
    std::string _file;
    Bitmap _bitmap;
    std::vector<uint8_t> _coverage;

    /// From `Prepare` until the picture is sent.
    mutable std::shared_ptr<Decoding> _decoding;
    mutable std::unique_ptr<Sending> _sending;
    /// The smaller levels on their way into `Spare()`, with the level they came with.
    mutable std::unique_ptr<Sending> _sendingLevels;
    mutable ShownBlocks _shown;
    mutable GlObject _objects[2] = {GlObject(GlObject::Kind::Texture), GlObject(GlObject::Kind::Texture)};
    mutable int _current = 0;
    mutable int _changedTop = 0, _changedBottom = 0;
    mutable bool _isOpaque = false, _hasLevels = false;
    /// The frame since which it has been drawn reduced in every frame, without its smaller levels, and the last such.
    /// Drawings at full size meanwhile, as of a shared atlas, do not count.
    mutable std::optional<int64_t> _reducedSince;
    mutable int64_t _reducedLast = 0;
};

}  // namespace Engine
