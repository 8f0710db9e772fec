/*
 * Checks that bitmaps survive encoding and decoding, that damaged or oversized pictures are
 * refused or kept within limits, and that sprites load from a shared atlas. Marked gives a picture
 * whose red corner tells which way up it is, and Photograph turns it into a JPEG with an
 * orientation tag. The tests pass such bytes, whole or damaged, to Bitmap::Decode and
 * Bitmap::Measure, and need no graphics device.
 */
#include <turbojpeg.h>

#include <random>

#include "engine/assets/AssetSource.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "platform/Files.h"
#include "tests/engine/render/RenderStage.h"

namespace Engine {
namespace {

/// 32 x 16 and blue, with red in its top-left quarter.
Bitmap Marked() {
    // Neither square nor symmetric, so that a turn and a mirroring both show.
    Bitmap bitmap(32, 16, Blue);
    bitmap.Paste(Bitmap(16, 8, Red), 0, 0);
    return bitmap;
}

// Full quality without chroma subsampling keeps the colors close enough for IsAbout. The encoder
// allocates the bytes itself, as it is given a null pointer, and they have to go back through
// tjFree.
std::string Photograph(const Bitmap& bitmap, char orientation) {
    tjhandle encoder = tjInitCompress();
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    tjCompress2(encoder, &bitmap.At(0, 0).r, bitmap.Width(), 0, bitmap.Height(), TJPF_RGBA, &bytes, &size, TJSAMP_444,
                100, 0);
    std::string file(bytes, bytes + size);
    tjFree(bytes);
    tjDestroy(encoder);
    using namespace std::string_literals;
    // The Exif segment goes in right after the two bytes that open a JPEG. Its length, hex 22 or
    // 34, counts itself (2), the "Exif" mark (6), the header (8), the entry count (2), one entry
    // (12) and the closing offset (4). The s suffix keeps the zero bytes, and the literal is split
    // before "Exif" because the E would be read as another hex digit.
    return file.insert(2,
                       "\xFF\xE1\0\x22"s
                       "Exif\0\0MM\0\x2A\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0"s +
                           orientation + std::string(6, '\0'));
}

TEST(Bitmap, SurvivesPngUnchanged) {
    Bitmap bitmap = Marked();
    // The last pixel, with four different channels, shows up swapped channels and a lost or
    // multiplied alpha.
    bitmap.At(31, 15) = {10, 20, 30, 40};
    const auto decoded = Bitmap::Decode(bitmap.EncodePng());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Width(), 32);
    EXPECT_TRUE(std::ranges::equal(decoded->Pixels(), bitmap.Pixels()));
    EXPECT_EQ(Bitmap().EncodePng(), "");
}

TEST(Bitmap, TurnsAPhotographUpright) {
    const struct {
        char orientation;
        glm::ivec2 size, redCorner;
    } cases[] = {{1, {32, 16}, {0, 0}}, {2, {32, 16}, {1, 0}}, {3, {32, 16}, {1, 1}}, {4, {32, 16}, {0, 1}},
                 {5, {16, 32}, {0, 0}}, {6, {16, 32}, {1, 0}}, {7, {16, 32}, {1, 1}}, {8, {16, 32}, {0, 1}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(int{each.orientation});
        const std::string file = Photograph(Marked(), each.orientation);
        const auto decoded = Bitmap::Decode(file);
        ASSERT_TRUE(decoded);
        ASSERT_EQ(glm::ivec2(decoded->Width(), decoded->Height()), each.size);
        EXPECT_EQ(Bitmap::Measure(file), each.size);
        // Turns a corner given as 0 or 1 into a pixel: for orientation 6, {1, 0} in 16 x 32
        // becomes (15, 0), the top right.
        const glm::ivec2 red = each.redCorner * (each.size - 1);
        EXPECT_THAT(decoded->At(red.x, red.y), IsAbout(Red));
    }
}

TEST(Bitmap, KeepsWithinItsLimits) {
    const Bitmap tooWide(Bitmap::MaxSide + 8, 8, Red);
    EXPECT_FALSE(Bitmap::Decode(tooWide.EncodePng()));
    // A JPEG that is too wide is halved rather than refused: (MaxSide + 8) / 2 is MaxSide / 2 + 4.
    EXPECT_EQ(Bitmap::Decode(Photograph(tooWide, 1)).value().Width(), Bitmap::MaxSide / 2 + 4);
}

TEST(Bitmap, RefusesOrSurvivesDamage) {
    std::mt19937 random(1);
    for (const std::string& file : {Marked().EncodePng(), Photograph(Marked(), 6)}) {
        // Files that lack 20 bytes or fewer are left out. The sum stands on the left because a
        // subtraction from an unsigned size could wrap.
        for (size_t length = 0; length + 20 < file.size(); ++length) {
            EXPECT_FALSE(Bitmap::Decode(file.substr(0, length))) << length;
        }
        for (int round = 0; round < 500; ++round) {
            std::string damaged = file;
            damaged[random() % file.size()] = static_cast<char>(random());
            // Damage to a header may claim a huge size. A refused picture counts as zero pixels.
            EXPECT_LE(Bitmap::Decode(damaged).value_or(Bitmap()).Pixels().size(), size_t{Bitmap::MaxPixels});
        }
    }
}

TEST(Bitmap, RefusesAPngWhoseChunkDoesNotMatchItsChecksumAndMeasuresFromTheHeaderAlone) {
    const std::string file = Marked().EncodePng();
    int chunks = 0;
    // Walks the chunks after the signature of 8 bytes. Each has 12 bytes besides its data: length,
    // type and checksum. Reading the low two bytes of the length is enough for a picture this
    // small.
    for (size_t at = 8; at + 12 <= file.size(); ++chunks) {
        const size_t length = static_cast<unsigned char>(file[at + 2]) << 8 | static_cast<unsigned char>(file[at + 3]);
        SCOPED_TRACE(file.substr(at + 4, 4));
        // The last byte of its data (or of its type) and of its checksum.
        for (const size_t damaged : {at + 7 + length, at + 11 + length}) {
            std::string copy = file;
            copy[damaged] = static_cast<char>(copy[damaged] ^ 0x20);
            EXPECT_FALSE(Bitmap::Decode(copy));
            // Damage past the header is left to the decoding, which a worker does.
            EXPECT_EQ(Bitmap::Measure(copy).has_value(), chunks > 0);
        }
        at += 12 + length;
    }
    EXPECT_GE(chunks, 3) << "IHDR, IDAT and IEND";
}

TEST(Sprite, LoadsFromASharedAtlasWithoutAGraphicsContext) {
    const Testing::TemporaryFolder folder;
    const auto write = [&](const std::string& name, const std::string& text) {
        EXPECT_EQ(Platform::Files::Write(folder.Path() / name, Platform::AsBytes(text)), "");
    };
    write("atlas.png", Marked().EncodePng());
    write("ui/card.sprite", R"({"texture": "atlas", "rect": [8, 0, 16, 4], "scale": 2, "slice": [1, 0, 1, 0]})");
    write("broken.png", "no picture");
    const auto source = std::make_shared<FolderSource>(folder.Path());

    const auto card = source->Load<Sprite>("ui/card"), whole = source->Load<Sprite>("atlas");
    ASSERT_TRUE(card && whole);
    EXPECT_EQ(card->texture, whole->texture);
    EXPECT_EQ(card->size, Vec2(8, 2));
    // The rectangle starts at x 8 of 32 and is 16 wide, so u runs from 0.25 to 0.75; its 4 rows of
    // 16 give v from 0 at the top to 0.25. Scale 2 halves its size to 8 x 2.
    EXPECT_EQ(card->UvAt({0, 1}), Vec2(0.25f, 0));
    EXPECT_EQ(card->UvAt({1, 0}), Vec2(0.75f, 0.25f));
    EXPECT_TRUE(card->IsSliced());
    EXPECT_EQ(whole->size, Vec2(32, 16));
    EXPECT_FALSE(source->Load<Sprite>("broken"));
    EXPECT_FALSE(source->Load<Sprite>("missing"));
}

}  // namespace
}  // namespace Engine
