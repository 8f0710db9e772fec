/*
 * Draws small scenes into an offscreen window and compares single pixels, using Seen for the
 * picture and the renderer's counters for the cost. Flat content goes through Painter nodes, whose
 * callbacks fill a Batcher each time a frame is drawn; meshes, sprites, cameras and particles are
 * built from text or added to nodes. The picture tests follow a texture from file to worker to
 * graphics memory, where PictureLoader::Advance moves it on by one frame's share. The view spans
 * -1 to 1 with y upwards, at 100 pixels a unit.
 */
#include <glm/gtc/matrix_transform.hpp>
#include <thread>

#include "engine/render/Camera.h"
#include "engine/render/PictureLoader.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/render/model/MeshRenderer.h"
#include "engine/render/model/Model.h"
#include "engine/render/model/Shapes.h"
#include "platform/desktop/SdlWindow.h"
#include "tests/engine/render/RenderStage.h"

namespace Engine {
namespace {

// Callbacks run when a frame is drawn, not when the painter is added. Tests that capture by
// reference therefore keep their textures and colours alive until the last Seen.
class Drawing : public RenderStage {
protected:
    // Fills the whole view, with its corner at the lower left.
    static constexpr Rect Everything{-1, -1, 2, 2};

    static Painter& AddPainter(std::function<void(Batcher&)> paint, float z = 0) {
        Painter& painter = Node::Create("Painter").Add<Painter>();
        painter.GetNode().SetLocalPosition({0, 0, z});
        painter.paint = std::move(paint);
        return painter;
    }
    static void Fill(Batcher& batcher, const Rect& rect, Pixel color) {
        batcher.Draw(Quad(rect), Mat4(1), {.tint = color.ToColor()});
    }
    // Captures by value, since the rectangle and colour are gone by the time the sheet is painted.
    // A larger z lies further back.
    static Painter& AddSheet(const Rect& rect, Pixel color, float z) {
        return AddPainter([=](Batcher& batcher) { Fill(batcher, rect, color); }, z);
    }
};

TEST_F(Drawing, ShowsPicturesUprightAndBlendsWithoutDarkFringes) {
    Bitmap picture(8, 8);
    picture.Paste(Bitmap(4, 4, Red), 0, 0);
    // Only the upper left and lower right quarters are filled, which tells an upright picture from
    // a flipped or mirrored one. The other two stay transparent.
    picture.Paste(Bitmap(4, 4, {0, 0, 255, 128}), 4, 4);
    const auto texture = Texture::FromFile(picture.EncodePng());
    AddPainter([&](Batcher& batcher) {
        Fill(batcher, Everything, White);
        batcher.Draw(Quad(Everything), Mat4(1), {.texture = texture.get()});
        Fill(batcher, {-1, -1, 0.4f, 0.4f}, Green);
        batcher.Draw(Quad({-1, -1, 0.4f, 0.4f}), Mat4(1), {.tint = Red.ToColor(), .additive = true});
    });
    EXPECT_EQ(Seen(-0.5f, 0.5f), Red);
    EXPECT_EQ(Seen(0.5f, 0.5f), White);
    // Blue at 128 of 255 over white leaves 127 of red and green.
    EXPECT_THAT(Seen(0.5f, -0.5f), IsAbout(Pixel{127, 127, 255, 255}));
    // On the edge between red and a transparent texel, over white, red has to stay full. Blending
    // in the black that the empty texel holds would darken it.
    EXPECT_EQ(Seen(0, 0.5f).r, 255);
    EXPECT_EQ(Seen(-0.8f, -0.8f), (Pixel{255, 255, 0, 255}));
}

TEST_F(Drawing, HoldsAPictureAtTheSizeThatCoversTheLargestTarget) {
    // Red above, half-transparent blue below, and a line of blue that no covering size can keep whole.
    Bitmap picture(400, 800, {0, 0, 255, 128});
    picture.Paste(Bitmap(400, 400, Red), 0, 0);
    picture.Paste(Bitmap(400, 1, Blue), 0, 200);
    // The limit is shared by all textures, so it is lifted again as soon as this one has been
    // made. The texture keeps the size chosen under it.
    Texture::SetLargestTarget({100, 100});
    const auto texture = Texture::FromFile(picture.EncodePng());
    Texture::SetLargestTarget({});
    AddPainter([&](Batcher& batcher) {
        Fill(batcher, Everything, White);
        batcher.Draw(Quad(Everything), Mat4(1), {.texture = texture.get()});
    });
    EXPECT_EQ(Seen(0, 0.75f), Red);
    // Covering 100 by 100 at a shape of 1 to 2 needs the full width, so 400 by 800 shrinks by 4 to
    // 100 by 200. Width and Height go on giving the file's size, so layout does not change.
    EXPECT_EQ(texture->HeldSize(), glm::ivec2(100, 200));
    EXPECT_EQ(glm::ivec2(texture->Width(), texture->Height()), glm::ivec2(400, 800));
    EXPECT_THAT(Seen(0, -0.5f), IsAbout(Pixel{127, 127, 255, 255}));
    // A quarter of a held pixel: a mean, not a pick.
    EXPECT_THAT(Seen(0, 0.5f), IsAbout(Pixel{191, 0, 64, 255}));
}

TEST_F(Drawing, DrawsASmallCopyOfAPictureFromItsOwnSmallerTexture) {
    Bitmap picture(400, 800, Blue);
    picture.Paste(Bitmap(400, 400, Red), 0, 0);
    const auto texture = Texture::FromFile(picture.EncodePng());
    const auto copy = texture->HeldAtMost({50, 50});
    ASSERT_NE(copy, nullptr);
    AddPainter([&](Batcher& batcher) { batcher.Draw(Quad(Everything), Mat4(1), {.texture = copy.get()}); });
    EXPECT_EQ(Seen(0, 0.5f), Red);
    EXPECT_EQ(Seen(0, -0.5f), Blue);
    // Here the copy must fit inside the limit, not cover it: the height of 800 shrinks by 16 to 50
    // and the width to 25.
    EXPECT_EQ(copy->HeldSize(), glm::ivec2(25, 50));
    EXPECT_EQ(glm::ivec2(copy->Width(), copy->Height()), glm::ivec2(400, 800));
    // The large one is left as it was, and a picture made in memory has no file to copy.
    EXPECT_EQ(texture->HeldSize(), glm::ivec2(400, 800));
    EXPECT_EQ(Texture::FromBitmap(Bitmap(4, 4, Red))->HeldAtMost({2, 2}), nullptr);
}

TEST_F(Drawing, DrawsAPictureDamagedPastItsHeaderAsNothing) {
    std::string file = Bitmap(8, 8, Red).EncodePng();
    // Skips the four letters of the chunk's name and the two bytes of the zlib header, so the
    // flipped bit lands in the compressed data. The PNG header before it stays whole, which is why
    // the width is still known.
    const size_t data = file.find("IDAT") + 6;
    file[data] = static_cast<char>(file[data] ^ 0x20);
    const auto texture = Texture::FromFile(file);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 8);
    AddPainter([&](Batcher& batcher) {
        Fill(batcher, Everything, White);
        batcher.Draw(Quad(Everything), Mat4(1), {.texture = texture.get()});
    });
    EXPECT_EQ(Seen(0, 0), White);
}

/// A picture of a million pixels, red above and blue below, decoded by a worker for the loader.
std::shared_ptr<Texture> QueuedAndDecoded() {
    Bitmap picture(1024, 1024, Red);
    picture.Paste(Bitmap(1024, 512, Blue), 0, 512);
    auto texture = Texture::FromFile(picture.EncodePng());
    PictureLoader::Add(texture);
    PictureLoader::Advance();
    for (int wait = 0; wait < 1000 && !texture->IsReady(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(texture->IsReady());
    EXPECT_FALSE(texture->IsSent());
    return texture;
}

TEST_F(Drawing, SendsAQueuedPictureAFewRowsAFrameAndTheRestWhenItIsDrawn) {
    const auto ahead = QueuedAndDecoded();
    int frames = 0;
    // The limit of 20 only keeps a stuck loader from hanging the test.
    for (; frames < 20 && !ahead->IsSent(); ++frames) PictureLoader::Advance();
    EXPECT_TRUE(ahead->IsSent()) << "sent ahead, without being drawn";
    // 1 frame for the room and 4 for the rows make 5; a quarter of 1024 rows is 256.
    EXPECT_EQ(frames, 5) << "room made in one frame's share, then a quarter of the rows a frame";

    const auto drawn = QueuedAndDecoded();
    // Two frames make the room and send the first quarter, so three quarters are left for the draw
    // to send at once.
    PictureLoader::Advance();
    PictureLoader::Advance();
    EXPECT_FALSE(drawn->IsSent());
    AddPainter([&](Batcher& batcher) { batcher.Draw(Quad(Everything), Mat4(1), {.texture = drawn.get()}); });
    EXPECT_EQ(Seen(0, 0.5f), Red);
    EXPECT_EQ(Seen(0, -0.5f), Blue);
    EXPECT_TRUE(drawn->IsSent());
    // The loader lets go of a picture that was sent by a draw when it is next advanced.
    PictureLoader::Advance();
    EXPECT_EQ(PictureLoader::Waiting(), 0U);
}

TEST_F(Drawing, FinishesSendingAPictureSentInPartWhenTheContextIsReplaced) {
    const auto texture = QueuedAndDecoded();
    // Stops with the picture partly sent. Those rows are lost with the old context, so the whole
    // picture has to reach the new one.
    PictureLoader::Advance();
    PictureLoader::Advance();
    ASSERT_FALSE(texture->IsSent());
    // The context is released while its window still exists. The old window is then dropped first,
    // as the assignment alone would create the new one beside it.
    Renderer::ReleaseContext();
    device.window.reset();
    device.window = std::make_unique<Platform::SdlWindow>(Platform::SdlWindow::Options{.offscreen = true});

    for (int frame = 0; frame < 20 && !texture->IsSent(); ++frame) PictureLoader::Advance();
    EXPECT_TRUE(texture->IsSent());
    PictureLoader::Advance();
    EXPECT_EQ(PictureLoader::Waiting(), 0U) << "the loader's slot is free again";
    AddPainter([&](Batcher& batcher) { batcher.Draw(Quad(Everything), Mat4(1), {.texture = texture.get()}); });
    EXPECT_EQ(Seen(0, 0.5f), Red);
    EXPECT_EQ(Seen(0, -0.5f), Blue);
}

/// Frames as the window draws them, with a pause for the workers between them.
void DrawFrames(int count, int pauseMilliseconds = 0) {
    for (int frame = 0; frame < count; ++frame) {
        Renderer::DrawFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMilliseconds));
    }
}

TEST_F(Drawing, GivesSmallerLevelsToAPictureDrawnReducedForTwelveFramesOnEnd) {
    // Drawn at 20 pixels across its 256, or at 100 across after scaling in.
    const Rect small{-1, -1, 0.2f, 0.2f}, right{0, -1, 1, 2};
    const auto alone = Texture::FromFile(Bitmap(256, 256, Red).EncodePng());
    const auto scaling = Texture::FromFile(Bitmap(256, 256, Blue).EncodePng());
    int frame = 0;
    AddPainter([&](Batcher& batcher) {
        ++frame;
        // As a pop-up that scales in over six frames.
        batcher.Draw(Quad(frame <= 6 ? small : right), Mat4(1), {.texture = scaling.get()});
        batcher.Draw(Quad(small), Mat4(1), {.texture = alone.get()});
    });
    // The pauses give a worker time to deliver, so levels asked for too early would be there by
    // the check after the thirteenth frame.
    DrawFrames(12, 5);
    DrawFrames(1);
    EXPECT_FALSE(alone->HasLevels()) << "a worker is asked for them in the thirteenth frame, and not before";
    // Many frames with pauses let the levels arrive. The other picture was drawn small for only
    // six frames, so it must still have none after all of these.
    DrawFrames(100, 5);
    EXPECT_TRUE(alone->HasLevels());
    EXPECT_FALSE(scaling->HasLevels());
}

TEST_F(Drawing, GivesAnAtlasDrawnReducedAndAtFullSizeItsLevelsAFramesShareAtATime) {
    // Red and blue texels in turn: drawn 25 times smaller without levels, a pixel picks one of them; with, their mean.
    Bitmap checks(512, 512, Red);
    for (int y = 0; y < 512; ++y)
        for (int x = (y + 1) % 2; x < 512; x += 2) checks.At(x, y) = Blue;
    const auto atlas = Texture::FromFile(checks.EncodePng());
    PictureLoader::Add(atlas);
    // The atlas must be wholly sent before counting starts, or its own rows would be taken for
    // those of its levels.
    for (int frame = 0; frame < 1000 && !atlas->IsSent(); ++frame) DrawFrames(1, 2);
    ASSERT_TRUE(atlas->IsSent());
    // As a shared interface atlas: a small sprite at full size, and the whole sheet small, in every frame.
    const Rect small{-1, -1, 0.2f, 0.2f};
    std::vector<QuadVertex> part;
    // A tenth of the sheet, about 51 texels, is spread over 100 pixels, so this draw is not
    // reduced.
    AppendQuad(part, {0, 0, 1, 1}, {0, 0.1f}, {0.1f, 0});
    AddPainter([&](Batcher& batcher) {
        batcher.Draw(part, Mat4(1), {.texture = atlas.get()});
        batcher.Draw(Quad(small), Mat4(1), {.texture = atlas.get()});
    });
    size_t mostSent = 0;
    for (int frame = 0; frame < 300 && !atlas->HasLevels(); ++frame) {
        const size_t before = Texture::PixelsSent();
        DrawFrames(1, 5);
        // Keeps the largest amount sent in any one frame, since a total would not show a single
        // frame going over its share.
        mostSent = std::max(mostSent, Texture::PixelsSent() - before);
    }
    EXPECT_TRUE(atlas->HasLevels());
    // Without this, a counter that never moved would pass the next check.
    EXPECT_GT(mostSent, 0U);
    EXPECT_LE(mostSent, PictureLoader::Share()) << "room for its levels and their rows, in a frame";
    EXPECT_THAT(Seen(-0.9f, -0.9f), IsAbout(Pixel{128, 0, 128, 255}));
    EXPECT_NE(Seen(0.5f, 0.5f), Black) << "the new texture holds the picture at full size too";
}

TEST_F(Drawing, BatchesSmallQuadsOfSeveralTexturesAndSkipsWhatCannotShow) {
    const auto green = Texture::FromBitmap(Bitmap(2, 2, Green)), blue = Texture::FromBitmap(Bitmap(2, 2, Blue));
    const auto glyphs = Texture::ForCoverage(1, 1);
    // Four kinds of paint in turn: a picture, a tinted coverage texture, plain white and another
    // picture. They must share one batch.
    const Paint paints[] = {{green.get()}, {glyphs.get(), Red.ToColor()}, {}, {blue.get()}};
    AddPainter([&](Batcher& batcher) {
        for (int i = 0; i < 20; ++i) batcher.Draw(Quad({-1 + i * 0.1f, 0, 0.1f, 0.1f}), Mat4(1), paints[i % 4]);
        // The first of these lies right of the view and the second is fully transparent, so
        // neither may add triangles.
        Fill(batcher, {2, 0, 1, 1}, Red);
        Fill(batcher, Everything, {255, 0, 0, 0});
    });
    // The second square uses the coverage texture, which is still empty. Writing to it after this
    // frame also shows that later changes reach the next one.
    EXPECT_EQ(Seen(-0.85f, 0.05f), Black);
    glyphs->WriteCoverage(0, 0, 1, 1, std::array<uint8_t, 1>{255});

    const Pixel expected[] = {Green, Red, White, Blue};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Seen(-0.95f + i * 0.1f, 0.05f), expected[i]);
    EXPECT_EQ(Renderer::Drawn().drawCalls, 1u);
    // 20 squares of two triangles each, and nothing for the two that cannot show.
    EXPECT_EQ(Renderer::Drawn().triangles, 40u);
}

TEST_F(Drawing, DrawsOnlyThePartsOfAPictureThatCanShow) {
    // A texel to a pixel, with dots on either side of the edges between blocks and in the corners.
    struct Dot {
        glm::ivec2 place;
        Pixel color, seen;
    };
    // The last dot has an alpha of just 16, which over black gives 16. Even so faint a texel must
    // keep its block from being skipped.
    const Dot dots[] = {{{31, 31}, Red, Red},      {{32, 100}, Green, Green},
                        {{199, 0}, Blue, Blue},    {{0, 199}, Red, Red},
                        {{65, 150}, Green, Green}, {{64, 150}, {255, 255, 255, 16}, {16, 16, 16, 255}}};
    Bitmap picture(200, 200);
    for (const Dot& dot : dots) picture.At(dot.place.x, dot.place.y) = dot.color;
    const auto texture = Texture::FromBitmap(picture);
    AddPainter([&](Batcher& batcher) { batcher.Draw(Quad(Everything), Mat4(1), {texture.get()}); });

    // Aims at the centre of a pixel and turns y round, since bitmap rows count downwards: place
    // (31, 31) becomes (-0.685, 0.685).
    const auto seen = [](glm::ivec2 place) { return Seen(-1 + (place.x + 0.5f) / 100, 1 - (place.y + 0.5f) / 100); };
    for (const Dot& dot : dots) EXPECT_THAT(seen(dot.place), IsAbout(dot.seen)) << dot.place.x << ", " << dot.place.y;
    EXPECT_EQ(seen({33, 100}), Black);
    EXPECT_GT(Renderer::Drawn().triangles, 2u) << "the picture was drawn whole";
    // Six dots need six blocks at most, of two triangles each.
    EXPECT_LE(Renderer::Drawn().triangles, 12u) << "its empty blocks were drawn";
    EXPECT_EQ(Renderer::Drawn().drawCalls, 1u);
}

TEST_F(Drawing, DrawsAQuadWithAnEarlierBatchWhenNothingInBetweenOverlapsIt) {
    // Cards of one texture with pictures on them, and a banner between the third and fourth: five textures in all,
    // more than one batch holds.
    const Pixel colors[] = {Green, Blue, White};
    std::vector<std::shared_ptr<Texture>> pictures;
    for (const Pixel color : colors) pictures.push_back(Texture::FromBitmap(Bitmap(2, 2, color)));
    const auto card = Texture::FromBitmap(Bitmap(2, 2, Red)), banner = Texture::FromBitmap(Bitmap(2, 2, Black));
    // Cells are 0.6 wide, three to a row, and end at y 0.2, well below the banner that starts at
    // 0.4. The inset shrinks a cell on each side, so 0.2 leaves a square of 0.2 in its middle.
    const auto cell = [](int i, float inset) {
        const int column = i % 3, row = i / 3;
        return Rect{-1 + static_cast<float>(column) * 0.6f + inset, -1 + static_cast<float>(row) * 0.6f + inset,
                    0.6f - 2 * inset, 0.6f - 2 * inset};
    };
    AddPainter([&](Batcher& batcher) {
        for (int i = 0; i < 6; ++i) {
            if (i == 3) batcher.Draw(Quad({-1, 0.4f, 2, 0.6f}), Mat4(1), {banner.get()});
            batcher.Draw(Quad(cell(i, 0)), Mat4(1), {card.get()});
            // Each picture overlaps its own card, so it may move to the earlier batch only if it
            // stays behind that card in the order.
            batcher.Draw(Quad(cell(i, 0.2f)), Mat4(1), {pictures[i % 3].get()});
        }
        // Over the banner, so they cannot go back to the first batch.
        batcher.Draw(Quad({-1, 0.9f, 0.4f, 0.1f}), Mat4(1), {card.get()});
        Fill(batcher, {0, 0.9f, 1, 0.1f}, Green);
    });
    for (int i = 0; i < 6; ++i) {
        const Vec2 corner = cell(i, 0).Min();
        EXPECT_EQ(Seen(corner.x + 0.05f, corner.y + 0.05f), Red) << i;
        EXPECT_EQ(Seen(corner.x + 0.3f, corner.y + 0.3f), colors[i % 3]) << i;
    }
    EXPECT_EQ(Seen(-0.9f, 0.5f), Black);
    EXPECT_EQ(Seen(-0.9f, 0.95f), Red);
    EXPECT_EQ(Seen(0.5f, 0.95f), Green);
    // The card and the three pictures fill the first batch. The banner opens the second, which
    // also takes the two quads drawn over it.
    EXPECT_EQ(Renderer::Drawn().drawCalls, 2u);
}

TEST_F(Drawing, NestsClipsAndMasksAndLeavesNoTraceOfThem) {
    Bitmap upperHalf(2, 16);
    upperHalf.Paste(Bitmap(2, 8, White), 0, 0);
    const auto mask = Texture::FromBitmap(upperHalf);
    AddPainter([&](Batcher& batcher) {
        // Each push narrows what the earlier ones let through, and Pop takes off the latest,
        // whether clip or mask. Here that leaves the upper left quarter, cut by a turned square.
        batcher.PushClip({-1, -1, 1, 2}, Mat4(1));
        batcher.PushMask(Quad(Everything), Mat4(1), mask.get());
        batcher.PushClip({-0.6f, -0.6f, 1.2f, 1.2f}, glm::rotate(Mat4(1), glm::radians(45.f), Vec3(0, 0, 1)));
        Fill(batcher, Everything, Red);
        batcher.Pop();
        // Only the turned clip is gone by now, so this strip is still held to the upper left
        // quarter.
        Fill(batcher, {-1, 0.9f, 2, 0.1f}, Green);
        batcher.Pop();
        batcher.Pop();
        // A mask without a texture lets through the whole of its quad. The spot checked lies
        // outside the first clip, so a clip left behind would hide it.
        batcher.PushMask(Quad({0.8f, -1, 0.2f, 2}), Mat4(1), nullptr);
        Fill(batcher, {-1, -0.1f, 2, 0.2f}, Blue);
        batcher.Pop();
    });
    // Turned by 45 degrees, the square reaches 0.85 along each axis. This point lies inside only
    // because of the turn, and (-0.55, 0.55) is outside for the same reason.
    EXPECT_EQ(Seen(-0.7f, 0.05f), Red);
    EXPECT_EQ(Seen(0.2f, 0.2f), Black) << "outside the clip";
    EXPECT_EQ(Seen(-0.2f, -0.2f), Black) << "outside the mask";
    EXPECT_EQ(Seen(-0.55f, 0.55f), Black) << "outside the turned clip";
    EXPECT_EQ(Seen(-0.9f, 0.95f), Green);
    EXPECT_EQ(Seen(0.9f, 0.05f), Blue);
}

TEST_F(Drawing, SkipsWhatAnOpaqueSheetHidesWhileItDoes) {
    AddSheet(Everything, Red, 2);
    Pixel front = Green;
    AddPainter([&](Batcher& batcher) { Fill(batcher, Everything, front); }, 1);
    EXPECT_EQ(Seen(0, 0), Green);
    // The cost is checked on the second frame, once the front sheet has been drawn as opaque.
    EXPECT_EQ(Seen(0, 0), Green);
    EXPECT_EQ(Renderer::Drawn().triangles, 2u) << "the hidden sheet was drawn";

    // The painter reads this colour when it paints, so the very next frame must bring the red
    // sheet back and not show a hole.
    front.a = 128;
    EXPECT_THAT(Seen(0, 0), IsAbout(Pixel{127, 128, 0, 255}));
    EXPECT_EQ(Renderer::Drawn().triangles, 4u);
}

TEST_F(Drawing, DropsWhatASheetCoversBeforeItIsDrawn) {
    AddPainter([](Batcher& batcher) {
        // Green hides this whole quad later in the same painter, so it must be dropped in the
        // first frame. Only green and blue remain, at two triangles each.
        Fill(batcher, {-1, -1, 1, 1}, Red);
        Fill(batcher, Everything, Green);
        Fill(batcher, {0, 0, 1, 1}, Blue);
    });
    EXPECT_EQ(Seen(-0.5f, -0.5f), Green);
    EXPECT_EQ(Seen(0.5f, 0.5f), Blue);
    EXPECT_EQ(Renderer::Drawn().triangles, 4u) << "the covered quad was drawn";
}

TEST_F(Drawing, StandsAModelBetweenCanvases) {
    Painter& front = AddSheet({-1, -1, 1, 2}, Green, -2);
    Painter& back = AddSheet(Everything, Blue, 2);
    // The shape stands at z 5, behind the blue sheet at 2, yet it must show in front of it: the
    // group takes its place by its own node at z 0, and its content goes along.
    Node& doll = Build(R"([{DrawGroup: {}, children: [
        {position: [0, 0, 5], ShapeRenderer: {surface: {shading: Unlit, color: "#FF0000"}}}]}])");
    EXPECT_EQ(Seen(-0.2f, 0), Green);
    EXPECT_EQ(Seen(0.2f, 0), Red);
    EXPECT_EQ(Seen(0.8f, 0), Blue);

    // The sorting order outweighs z, so the model passes the green sheet in front of it.
    doll.Get<DrawGroup>()->SetSortingOrder(1);
    EXPECT_EQ(Seen(-0.2f, 0), Red);
    // The sorting layer outweighs the order in turn, so blue covers even the sheet with order 100.
    back.SetSortingLayer(SortingLayer::Forward);
    front.SetSortingOrder(100);
    EXPECT_EQ(Seen(-0.2f, 0), Blue);
}

TEST_F(Drawing, StacksCamerasByDepthAndLayer) {
    // Draws after the main camera because of its depth, and sees only its own layer. Clearing just
    // the depth keeps the picture below.
    Build("[{name: Top, position: [0, 0, -10], Camera: {halfHeight: 1, layers: [Top], depth: 1, clear: Depth}}]");
    Build(R"(
- {layer: Top, position: [0.6, 0, 5], ShapeRenderer: {surface: {shading: Unlit, color: "#00FF00"}}}
- {ShapeRenderer: {size: 2, surface: {shading: Unlit, color: "#FF0000"}}})");
    EXPECT_EQ(Seen(-0.5f, 0), Red);
    EXPECT_EQ(Seen(0.5f, 0), Green);
    // With the red shape's depth kept, the green one fails against it.
    Find<Camera>("Top").SetClear(Camera::Clear::Nothing);
    EXPECT_EQ(Seen(0.5f, 0), Red);
    Find<Camera>("Top").SetClear(Camera::Clear::Depth);
    // Drawn first, the green shape is painted over by the main camera.
    Find<Camera>("Top").SetDepth(-1);
    EXPECT_EQ(Seen(0.5f, 0), Red);
    Find("Camera").SetActive(false);
    EXPECT_EQ(Seen(-0.5f, 0), Black);
}

TEST_F(Drawing, RendersIntoATargetWithSmoothEdgesAndStraightAlpha) {
    // At 50 pixels a unit the lower edge falls 49.5 rows from the top, so row 49 is half covered.
    AddSheet({-2, 0.01f, 2, 1}, Red, 0);
    Camera& camera = Find<Camera>("Camera");
    // Without a background colour, whatever the sheet does not cover stays transparent in the
    // target.
    camera.SetClear(Camera::Clear::Depth);
    camera.SetTarget(std::make_shared<RenderTarget>(200, 100));
    camera.Render();
    const Bitmap picture = camera.Target()->Read();
    EXPECT_EQ(picture.At(5, 5), Red);
    EXPECT_EQ(picture.At(5, 95), Pixel{});
    // Straight alpha keeps red at 255 with the coverage in alpha alone; premultiplied, red would
    // be 128 as well.
    EXPECT_THAT(picture.At(5, 49), IsAbout(Pixel{255, 0, 0, 128}));
    EXPECT_EQ(Seen(-0.5f, 0.5f), Black) << "a camera with a target keeps off the screen";
}

TEST_F(Drawing, ConvertsPointsAsItDrawsThem) {
    Camera& camera = Find<Camera>("Camera");
    // Turned about all three axes, so that a wrong sign or order of rotation moves the point.
    camera.GetNode().SetLocalEuler({3, -4, 20});
    const Vec3 ball =
        Build("[{position: [-0.4, -0.3, 1], ShapeRenderer: {shape: Sphere, size: 0.2, surface: {shading: Unlit}}}]")
            .Position();
    for (const bool perspective : {false, true}) {
        if (perspective) camera.SetPerspective(15);
        const Vec3 pixel = camera.WorldToScreen(ball);
        EXPECT_EQ(Seen(pixel.x / 100 - 1, pixel.y / 100 - 1), White);
        // The third part of the pixel has to carry the distance, or the way back could not end at
        // the same point.
        EXPECT_LT(glm::distance(camera.ScreenToWorld(pixel), ball), 1e-3f);
        const Ray ray = camera.RayThrough(pixel);
        // The cross product measures how far the ball lies from the line of the ray.
        EXPECT_LT(glm::length(glm::cross(ball - ray.origin, ray.direction)), 1e-3f);
    }
}

TEST_F(Drawing, ShowsEveryShapeFromOutside) {
    Find("Camera").SetLocalEuler({25, 0, 0});
    // Moves back along its own view, so the tilted camera still looks at the origin.
    Find("Camera").SetLocalPosition(Find("Camera").Forward() * -10.f);
    for (const std::string shape : {"Box", "Quad", "Floor", "Disc", "Cylinder", "Tube", "Sphere"}) {
        // Unlit sides are black and there is no rim, so seeing a shape's inner or far side would
        // not give white.
        Node& node = Build("[{ShapeRenderer: {shape: " + shape + ", surface: {shade: black, rim: 0}}}]");
        EXPECT_THAT(Seen(-0.1f, -0.1f), IsAbout(White)) << shape;
        // A negative scale reverses the winding of the triangles, and the outer side must still be
        // the one drawn.
        node.SetLocalScale({-1, 1, 1});
        EXPECT_THAT(Seen(-0.1f, -0.1f), IsAbout(White)) << "mirrored " << shape;
        node.Destroy();
    }
}

TEST_F(Drawing, ShadesOutlinesAndFadesAMesh) {
    Find<Camera>("Camera").SetClear(Camera::Clear::Color, Blue.ToColor());
    Node& ball = Build(R"([{ShapeRenderer: {shape: Sphere, segments: 64,
        surface: {shade: "#808080", rim: 0, outline: 0.05, outlineColor: "#FF0000"}}}])");
    // The four points go from the lit side to the shaded one, then just past the sphere's edge at
    // 0.5 into the outline, then beyond it to the background.
    EXPECT_EQ(Seen(-0.2f, 0.2f), White);
    EXPECT_THAT(Seen(0.32f, -0.32f), IsAbout(Pixel{128, 128, 128, 255}));
    EXPECT_THAT(Seen(0.505f, 0), IsAbout(Red));
    EXPECT_EQ(Seen(0.55f, 0), Blue);

    ball.Get<MeshRenderer>()->SetColor({1, 1, 1, 0.5f});
    // Half white over blue. No red may come through, so fading must not uncover the outline behind
    // the ball.
    EXPECT_THAT(Seen(-0.2f, 0.2f), IsAbout(Pixel{128, 128, 255, 255}));
    ball.SetLocalPosition({3, 0, 0});
    // The ball is now wholly outside the view, so neither it nor its outline may cost a draw call.
    Renderer::Capture();
    EXPECT_EQ(Renderer::Drawn().drawCalls, 0u);
}

TEST_F(Drawing, GivesTheOutlineOfATexturedMeshItsTexturesColour) {
    Find<Camera>("Camera").SetClear(Camera::Clear::Color, Blue.ToColor());
    const auto green = Texture::FromBitmap(Bitmap(2, 2, Green));
    auto model = std::make_shared<Model>();
    model->nodes.push_back(
        {.mesh = std::make_shared<const Mesh>(BuildShape(
             {.shape = Shape::Sphere, .segments = 64},
             {.shading = Shading::Unlit, .texture = green, .outline = 0.05f, .outlineColor = Color::White()}))});
    Node::Create("Ball").Add<MeshRenderer>().SetMesh(model, 0);

    EXPECT_THAT(Seen(0, 0), IsAbout(Green));
    EXPECT_THAT(Seen(0.505f, 0), IsAbout(Green));
    EXPECT_EQ(Seen(0.55f, 0), Blue);
}

TEST_F(Drawing, DrawsSectionsThatFollowOnAndLookAlikeInOneCall) {
    // A sphere in four bands, in the order of its indices: two alike, a red one, and one like the first.
    Mesh sphere = BuildShape({.shape = Shape::Sphere, .size = Vec3(1.6f), .segments = 32},
                             {.shading = Shading::Unlit, .outline = 0.05f});
    // Divides by 12 before multiplying by 3 so that each band ends on a whole triangle: 3006
    // indices give 750. The last band takes what is left, here 756.
    const uint32_t band = sphere.indices.size() / 12 * 3;
    std::vector<Mesh::Section> sections(4, sphere.sections[0]);
    for (uint32_t i = 0; i < 4; ++i) sections[i].firstIndex = i * band, sections[i].indexCount = band;
    sections[3].indexCount = static_cast<uint32_t>(sphere.indices.size()) - 3 * band;
    sections[2].surface.color = Red.ToColor();
    sphere.sections = sections;
    // Has to be counted before the mesh is moved into the model.
    const size_t triangles = sphere.TriangleCount();
    auto model = std::make_shared<Model>();
    model->nodes.push_back({.mesh = std::make_shared<const Mesh>(std::move(sphere))});
    Node::Create("Ball").Add<MeshRenderer>().SetMesh(model, 0);

    EXPECT_EQ(Seen(0, 0.5f), White);
    EXPECT_EQ(Seen(0, -0.3f), Red);
    EXPECT_EQ(Seen(0, -0.7f), White);
    // The first two bands join. The last looks like them but does not follow them in the indices,
    // so with the red one that makes three calls a pass.
    EXPECT_EQ(Renderer::Drawn().drawCalls, 6u) << "three for the solid pass and three for the outline";
    EXPECT_EQ(Renderer::Drawn().triangles, 2 * triangles);
}

TEST_F(Drawing, HidesSpritesAndLightBehindMeshes) {
    Build(R"(
- {ShapeRenderer: {size: 0.5, surface: {shading: Glossy, color: "#0000FF"}}}
- {position: [0, 0, 1], ShapeRenderer: {shape: Quad, surface: {shading: Additive, color: "#00FF00"}}}
- {name: Crowd, position: [0, 0, 2], SpriteRenderer: {size: [2, 2]}})");
    Find<SpriteRenderer>("Crowd").SetSprite(Sprite::FromBitmap(Bitmap(2, 2, Red)));
    EXPECT_EQ(Seen(0, 0), Blue);
    EXPECT_EQ(Seen(0.4f, 0), (Pixel{255, 255, 0, 255}));
    EXPECT_EQ(Seen(0.8f, 0), Red);
}

TEST_F(Drawing, ATaperedSpriteKeepsItsPictureAndDropsTheUpperCorners) {
    Build("[{name: Beam, SpriteRenderer: {size: [2, 2], taper: 0.5}}]");
    Bitmap stripes(4, 1);
    const Pixel colors[] = {Red, Green, Blue, White};
    for (int x = 0; x < 4; ++x) stripes.At(x, 0) = colors[x];
    Find<SpriteRenderer>("Beam").SetSprite(Sprite::FromBitmap(std::move(stripes)));
    for (int x = 0; x < 4; ++x) {
        // A lower point is used because the sprite is almost at its full width there, so the outer
        // stripes still show.
        EXPECT_THAT(Seen(-0.75f + x * 0.5f, -0.9f), IsAbout(colors[x])) << "stripe " << x << " along the bottom";
    }
    EXPECT_THAT(Seen(-0.25f, 0.9f), IsAbout(Green)) << "the stripes stay where they were under the narrow top";
    EXPECT_THAT(Seen(0.25f, 0.9f), IsAbout(Blue));
    // The width falls from 2 at the bottom to 1 at the top, so at this height the sprite ends
    // about 0.53 from the middle.
    EXPECT_EQ(Seen(-0.9f, 0.9f), Black) << "a corner cut away";
    EXPECT_EQ(Seen(0.9f, 0.9f), Black);
}

TEST_F(Drawing, ParticlesFlyOverTheirCanvasAndDieOut) {
    Painter& canvas = AddSheet(Everything, Blue, 0);
    canvas.SetSortingOrder(50);
    Node& sparks =
        Build(R"([{layer: Elsewhere, ParticleEmitter: {burst: 3, rate: 20, duration: 0.32, colors: ["#FF0000"],
        direction: 0, spread: 0, speed: 1, size: 0.2}}])");
    // The sparks are on another layer and their canvas has order 50; as its child they must still
    // be drawn over it.
    sparks.SetParent(&canvas.GetNode());
    auto& emitter = *sparks.Get<ParticleEmitter>();
    Wait(0.5f);
    // 3 at once and 20 a second for 0.32 s, which is 6.4 and so 6 more.
    EXPECT_EQ(emitter.ParticleCount(), 9u);
    // The first three have flown 0.5 to the right, and a size of 0.2 makes them reach from 0.4 to
    // 0.6.
    EXPECT_EQ(Seen(0.55f, 0), Red);
    EXPECT_EQ(Seen(-0.5f, 0), Blue);
    Wait(1);
    EXPECT_FALSE(emitter.IsPlaying());

    emitter.SetStartRotation(glm::radians(45.f));
    emitter.Play();
    Wait(0.5f);
    // Turned by 45 degrees, the half-width of 0.1 becomes 0.14, so the corner reaches 0.64 where
    // an unturned square would end at 0.6.
    EXPECT_EQ(Seen(0.62f, 0), Red) << "the corner of a turned square";
    sparks.SetActive(false);
    EXPECT_EQ(emitter.ParticleCount(), 0u);
}

TEST_F(Drawing, GoesOnInANewContext) {
    const auto texture = Texture::FromBitmap(Bitmap(2, 2, Green));
    AddPainter([&](Batcher& batcher) { batcher.Draw(Quad(Everything), Mat4(1), {texture.get()}); }, 1);
    Build("[{ShapeRenderer: {surface: {shading: Unlit}}}]");
    // Draws once first, so that the texture and the mesh already exist in the context about to be
    // lost.
    Renderer::Capture();
    Renderer::ReleaseContext();
    device.window.reset();
    device.window = std::make_unique<Platform::SdlWindow>(Platform::SdlWindow::Options{.offscreen = true});
    EXPECT_EQ(Seen(0, 0), White);
    // This texture came from a bitmap and not from a file, and has to appear in the new context
    // too.
    EXPECT_EQ(Seen(0.8f, 0), Green);
}

}  // namespace
}  // namespace Engine
