/*
 * Renders widgets and checks the pixels or the number of triangles that come out. Scenes are built
 * from text, the screen is captured, and chosen points are turned into colour letters that a test
 * compares as a string. The cases cover ways of drawing an image, masks and fading, what is left
 * undrawn, pictures decoded on a worker thread, and text in several scripts. Decoding goes on
 * between frames, so the order of setting sprites and drawing frames matters in that test.
 */
#include <thread>

#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Picture.h"
#include "engine/widgets/graphics/Text.h"
#include "tests/engine/widgets/WidgetStage.h"

namespace Engine {
namespace {

/// Colours are written as a letter: blacK, White, Red, Green, Blue, or ? for anything between.
class WidgetDrawing : public WidgetStage {
protected:
    WidgetDrawing() : WidgetStage(true) {}

    // Each channel becomes 0, 1 or, when in between, 8, and the three make an index with red worth
    // 4, green 2 and blue 1. Pure red gives 4, an R; a single 8 takes the index to 8 or more, so
    // any blend is a question mark. Alpha is ignored.
    static char Letter(Pixel pixel) {
        const auto level = [](uint8_t channel) { return channel < 16 ? 0 : channel > 239 ? 1 : 8; };
        const int code = level(pixel.r) * 4 + level(pixel.g) * 2 + level(pixel.b);
        return code < 8 ? "KBG?R??W"[code] : '?';
    }

    // Points are in canvas units from the middle with y upwards, while bitmap rows run downwards:
    // (-155, 400) is read at column 205, row 240. One capture serves all the points.
    static std::string ColorsAt(std::initializer_list<Vec2> points) {
        const Bitmap screen = Renderer::Capture();
        std::string letters;
        for (const Vec2& point : points) letters += Letter(screen.At(360 + int(point.x), 640 - int(point.y)));
        return letters;
    }

    static int Count(const Bitmap& picture, char letter) {
        const auto pixels = picture.Pixels();
        return int(std::count_if(pixels.begin(), pixels.end(), [&](Pixel pixel) { return Letter(pixel) == letter; }));
    }

    /// 30 by 30: a green middle in a frame of 10.
    static std::shared_ptr<Sprite> Framed(Pixel frame = {255, 0, 0, 255}) {
        Bitmap bitmap(30, 30, frame);
        bitmap.Paste(Bitmap(10, 10, {0, 255, 0, 255}), 10, 10);
        return Sprite::FromBitmap(std::move(bitmap));
    }

    Bitmap RenderInto(int width, int height) const {
        const auto target = std::make_shared<RenderTarget>(width, height);
        auto& camera = Find<Camera>("Camera");
        // The target is taken off again after rendering, so later captures use the screen. The
        // local pointer keeps it alive for the read.
        camera.SetTarget(target);
        camera.Render();
        camera.SetTarget(nullptr);
        return target->Read();
    }
};

TEST_F(WidgetDrawing, SlicesTilesAndKeepsAspect) {
    Build(R"(
  - {name: Sliced, rect: {at: [0, 400], size: [300, 100]}, Image: {}}
  - {name: Tiled, rect: {size: [90, 30]}, Image: {tiled: true}}
  - {name: Kept, rect: {at: [0, -200], size: [300, 90]}, Image: {keepAspect: true}}
  - {name: Window, rect: {at: [0, -400]}, Picture: {window: [0.1, 0.1, 0.5, 0.5]}})");
    const auto sliced = Framed();
    // With a slice of 10 the frame stays 10 wide at any size. Stretched as a whole it would be 100
    // wide here, and the point at -120 would be red.
    sliced->slice = Vec4(10);
    Find<Image>("Sliced").SetSprite(sliced);
    Find<Image>("Tiled").SetSprite(Framed());
    Find<Image>("Kept").SetSprite(Framed());
    Find<Picture>("Window").SetTexture(Framed()->texture);

    EXPECT_EQ(ColorsAt({{-155, 400}, {-145, 400}, {-120, 400}, {0, 445}, {0, 430}}), "KRGRG");
    // Three tiles of 30 have their green middles at -30, 0 and 30 and meet in red at -15 and 15.
    EXPECT_EQ(ColorsAt({{-30, 0}, {-15, 0}, {0, 0}, {15, 0}, {30, 0}}), "GRGRG");
    // The square sprite shrinks to 90 by 90 inside 300 by 90, so green ends at 15 and red at 45.
    EXPECT_EQ(ColorsAt({{0, -200}, {35, -200}, {55, -200}}), "GRK");
    // The window starts near the texture's lower left corner, so only the upper right of the
    // picture reaches the green middle.
    EXPECT_EQ(ColorsAt({{30, -370}, {-30, -370}, {30, -430}}), "GRR");
}

TEST_F(WidgetDrawing, FillsInEveryDirection) {
    // The four quarters, clockwise from the top right.
    const std::tuple<const char*, float, const char*> cases[] = {{"Right", 0.5f, "KKWW"},
                                                                 {"Left", 0.5f, "WWKK"},
                                                                 {"Up", 0.5f, "KWWK"},
                                                                 {"Down", 0.5f, "WKKW"},
                                                                 {"Clockwise", 0.2f, "WKKK"},
                                                                 {"Clockwise", 0.7f, "WWWK"},
                                                                 {"Clockwise", 0.f, "KKKK"},
                                                                 {"CounterClockwise", 0.5f, "KKWW"},
                                                                 {"CounterClockwise", 0.8f, "KWWW"}};
    // The loop begins by destroying a stage, so there has to be one for its first pass.
    Build(" []");
    for (const auto& [direction, fill, colors] : cases) {
        Find("Camera").Destroy();
        Find("Canvas").Destroy();
        Build(fmt::format("\n  - {{name: Gauge, rect: {{}}, Image: {{fillDirection: {}}}}}", direction));
        Find<Image>("Gauge").SetFill(fill);
        EXPECT_EQ(ColorsAt({{25, 25}, {25, -25}, {-25, -25}, {-25, 25}}), colors) << direction << " " << fill;
    }
}

TEST_F(WidgetDrawing, MasksGroupsAndNestedCanvasesApplyToAllBelow) {
    Build(R"(
  - name: Clip
    rect: {at: [0, 400]}
    RectClip: {}
    children: [{name: Lifted, rect: {size: [300, 50]}, Canvas: {sortingOrder: 1}, Image: {color: "#0000FF"}}]
  - {name: Later, rect: {at: [0, 400], size: [20, 200]}, Image: {color: "#FF0000"}}
  - name: Shape
    rect: {size: [300, 300]}
    Image: {}
    ShapeMask: {show: false}
    children: [{name: Half, rect: {at: [100, 0], size: [200, 400]}, Image: {}}]
  - {name: Fade, rect: {at: [0, -400]}, FadeGroup: {alpha: 0.5}, children: [{name: Faded, rect: fill, Image: {}}]})");
    // Only the middle, 100 wide on the screen, lets Half through. The mask's own green must not
    // appear, as it is not shown.
    Find<Image>("Shape").SetSprite(Framed({}));

    // Lifted draws above Later through its own canvas, yet Clip still cuts it off at 50. At 440 it
    // has ended and Later shows.
    EXPECT_EQ(ColorsAt({{0, 400}, {0, 440}, {45, 400}, {55, 400}}), "BRBK");
    EXPECT_EQ(ColorsAt({{20, 0}, {-20, 0}, {100, 0}}), "WKK");
    // White at half alpha over black gives about 128.
    EXPECT_NEAR(Renderer::Capture().At(360, 1040).r, 128, 2);
}

TEST_F(WidgetDrawing, DrawsNothingThatCannotBeSeen) {
    Build(R"(
  - {name: Clear, rect: fill, Image: {color: clear}}
  - {name: Faded, rect: fill, FadeGroup: {alpha: 0}, Text: {text: a}}
  - {name: Away, rect: {at: [900, 0]}, Image: {}, Text: {text: a}}
  - {name: Clip, rect: {}, RectClip: {}, children: [{name: Outside, rect: {at: [200, 0]}, Image: {}}]})");
    Renderer::Capture();
    // No triangles at all means these widgets are dropped before drawing, not drawn unseen.
    EXPECT_EQ(Renderer::Drawn().triangles, 0u);
}

TEST_F(WidgetDrawing, APictureIsDrawnOnceAWorkerHasDecodedItAndWholeInAPictureOfTheScreen) {
    Build(R"(
  - {name: Waits, rect: {at: [-100, 0]}, Image: {keepsLastPicture: true}}
  - {name: Keeps, rect: {at: [100, 0]}, Image: {keepsLastPicture: true}})");
    const auto picture = [] {
        // Each call makes a new texture from encoded bytes, so none has been decoded by an earlier
        // use.
        return Sprite::FromTexture(Texture::FromFile(Bitmap(4, 4, {255, 0, 0, 255}).EncodePng()));
    };
    const auto trianglesDrawn = [] {
        // Counting draws a frame, so each call also moves decoding along. An image here is two
        // triangles.
        Renderer::DrawFrame();
        return Renderer::Drawn().triangles;
    };
    // Without a sprite, an image shows its colour.
    Find<Image>("Keeps").SetSprite(Framed());
    EXPECT_EQ(trianglesDrawn(), 4u);

    // Nothing has started decoding them before the frame that first draws them.
    Find<Image>("Waits").SetSprite(picture());
    Find<Image>("Keeps").SetSprite(picture());
    EXPECT_EQ(trianglesDrawn(), 2u) << "the one shows the picture it had, the other its colour no more";
    // Gives the worker up to 1000 frames with short sleeps, then goes on so that the check below
    // fails instead of hanging.
    for (int frame = 0; frame < 1000 && trianglesDrawn() < 4; ++frame)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(trianglesDrawn(), 4u);
    EXPECT_EQ(ColorsAt({{-100, 0}, {100, 0}}), "RR");

    // A picture of the screen, and a frame while decoding pauses, draw what is not ready all the same.
    Find<Image>("Waits").SetSprite(picture());
    EXPECT_EQ(ColorsAt({{-100, 0}}), "R");
    Find<Image>("Keeps").SetSprite(picture());
    // It has a name so that it lasts to the end of the test; an unnamed one would end on this
    // line.
    const Texture::DecodingPause paused;
    EXPECT_EQ(trianglesDrawn(), 4u);
    // Four triangles could also come from the picture kept before, so this shows that the new one
    // was made ready.
    EXPECT_TRUE(Find<Image>("Keeps").GetSprite()->texture->IsSent());
}

TEST_F(WidgetDrawing, ShowsEveryScriptWithOutlineAndShadow) {
    Build(R"(
  - name: Label
    rect: {size: [700, 120]}
    Text: {size: 56, color: white, outline: 4, outlineColor: "#FF0000", shadow: [0, -8], shadowColor: "#0000FF"})");
    std::set<int> inks;
    for (const char* text : {"옷을 입어요", "ห้องแต่งตัว", "Гардеробная", "Phòng thử đồ", "着せ替え"}) {
        Find<Text>("Label").SetText(text);
        const Bitmap screen = Renderer::Capture();
        // The label is 700 by 120 around the middle, so its corner is at 360 - 350 and 640 - 60.
        const Bitmap label = screen.Cropped(10, 580, 700, 120);
        for (const char letter : {'W', 'R', 'B'}) EXPECT_GT(Count(label, letter), 500) << text << " " << letter;
        // White anywhere outside the label's box would make the two counts differ.
        EXPECT_EQ(Count(screen, 'W'), Count(label, 'W')) << text;
        inks.insert(Count(label, 'W'));
    }
    EXPECT_EQ(inks.size(), 5u);
}

TEST_F(WidgetDrawing, ACaptureHasItsOwnLayoutAndSharpText) {
    Build(R"(
  - {name: Corner, rect: {anchor: top-left, pivot: top-left}, Image: {color: "#FF0000"}}
  - {name: Label, rect: {size: [600, 200]}, scale: 2, Text: {text: HILL, size: 40, color: white}})");
    // Measures soft edge pixels against solid white ones. At twice the size edges double while
    // areas grow fourfold, so text drawn afresh comes to about half the ratio, and text merely
    // enlarged would not fall like that.
    const auto blur = [](const Bitmap& picture) { return float(Count(picture, '?')) / float(Count(picture, 'W')); };
    const float onScreen = blur(Renderer::Capture());
    EXPECT_LT(blur(RenderInto(1440, 2560)), onScreen * 0.65f);

    // Corner sits in the target's own top left corner, so the canvas was laid out for 512 by 512;
    // the next line checks that the screen's size is back afterwards.
    EXPECT_EQ(Letter(RenderInto(512, 512).At(5, 5)), 'R');
    EXPECT_EQ(Find<WidgetRect>("Canvas").Size(), Vec2(720, 1280));
}

}  // namespace
}  // namespace Engine
