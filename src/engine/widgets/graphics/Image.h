#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/reflect/Enum.h"
#include "engine/widgets/graphics/Graphic.h"
#include "engine/widgets/graphics/SpriteQuads.h"
#include "engine/widgets/layout/Measurable.h"

namespace Engine {

DESCRIBE_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, CounterClockwise)

/// Shows a sprite over its rectangle, in nine slices if the sprite has them; without a sprite, its plain colour.
class Image : public Graphic, public Measurable {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    /// Gives the rectangle the sprite's own size.
    void SizeToSprite();
    /// Whether its rectangle, at a pixel a unit, draws the sprite's picture reduced: then it needs smaller levels.
    bool IsDrawnReduced() const;

    /// The share that shows, held between 0 and 1.
    float Fill() const { return _fill; }
    void SetFill(float amount);
    void SetKeepAspect(bool keep);

    /// For pictures of the screen: while one lasts, an image draws a picture that is still being decoded, decoding it
    /// at once.
    class WaitingPause {
    public:
        WaitingPause() { ++_waitingPauses; }
        ~WaitingPause() { --_waitingPauses; }
        WaitingPause(const WaitingPause&) = delete;
        WaitingPause& operator=(const WaitingPause&) = delete;
    };

    Vec2 PreferredSize() override;
    void Draw(const WidgetPainter& painter) override;
    /// Confines what is drawn next to this image's shape.
    void PushAsMask(Batcher& batcher);

private:
    const std::vector<QuadVertex>& Quads();
    Rect ShownArea() const;
    bool IsWaitingForPicture() const;
    /// Starts decoding the picture on a worker.
    void PreparePicture() const;

    std::shared_ptr<Sprite> _sprite;
    bool _keepAspect = false;
    bool _tiled = false;
    /// Scales the tiles, or the edges of a sliced sprite.
    float _spriteScale = 1;
    float _fill = 1;
    FillDirection _fillDirection = FillDirection::Right;
    /// Whether a picture that it is given is decoded on a worker, starting at once, and nothing drawn of it until
    /// then: so that a list that brings new pictures into view never stops for one.
    bool _waitsForPicture = false;
    /// Whether a picture that it is given is decoded on a worker, starting when it is first drawn, while the image
    /// goes on showing the picture it showed before, where it was: for a large picture that replaces another.
    bool _keepsLastPicture = false;
    static inline int _waitingPauses = 0;
    /// What `_keepsLastPicture` shows.
    std::shared_ptr<Sprite> _lastSprite;
    std::vector<QuadVertex> _lastQuads;

    std::vector<QuadVertex> _quads;
    /// The rectangle that `_quads` cover; none when they are out of date.
    std::optional<Rect> _builtFor;

    REFLECTED(Image)
};

}  // namespace Engine
