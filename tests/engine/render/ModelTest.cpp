/*
 * Builds a small binary glTF model in memory and checks how it is loaded, drawn, animated, rebound
 * and refused. CardFile joins the JSON description to its binary data, Model::FromGlb reads the
 * bytes, and AddCard places the result in the fixture's world, where the tests judge it mostly by
 * single pixels. The offsets in the JSON and the order in which CardFile writes its data have to
 * agree. The damage tests replace one piece of the JSON or one random byte.
 */
#include <chrono>
#include <random>
#include <thread>

#include "engine/anim/ClipPlayer.h"
#include "engine/assets/AssetSource.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/model/Model.h"
#include "engine/render/model/SkinnedMeshRenderer.h"
#include "tests/engine/render/RenderStage.h"

namespace Engine {
namespace {

/// A card from (0.2, 0) to (0.6, 0.8) that faces +z and hangs on the bone "Arm". Its upper edge is skin, its picture
/// is white and its blink blue. The clip "lift" turns the arm a quarter about z.
constexpr std::string_view Description = R"({"asset": {"version": "2.0"},
"scenes": [{"nodes": [0, 2], "extras": {"heel": 0.5}}],
"nodes": [{"name": "Arm", "translation": [0.2, 0, 0], "children": [1], "extras": {"spring": {"colliders": ["Hip"]}}},
          {"name": "Hand", "translation": [0, 1, 0], "extras": {"collider": {"radius": 0.25, "to": [1, 0, 0]}}},
          {"name": "Card", "mesh": 0, "skin": 0}],
"skins": [{"joints": [0], "inverseBindMatrices": 6}],
"meshes": [{"primitives": [{"attributes": {"POSITION": 0, "_SKIN": 1, "JOINTS_0": 2, "WEIGHTS_0": 3},
                            "indices": 4, "material": 0}]}],
"materials": [{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}, "extras": {"skin": true, "blinkTexture": 1}}],
"textures": [{"source": 0}, {"source": 1}],
"images": [{"bufferView": 2, "mimeType": "image/png"}, {"bufferView": 3, "mimeType": "image/png"}],
"animations": [{"name": "lift", "extras": {"loop": true}, "samplers": [{"input": 5, "output": 7}],
                "channels": [{"sampler": 0, "target": {"node": 0, "path": "rotation"}}]}],
"accessors": [{"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
              {"bufferView": 0, "byteOffset": 48, "componentType": 5126, "count": 4, "type": "SCALAR"},
              {"bufferView": 1, "byteOffset": 8, "componentType": 5121, "count": 4, "type": "VEC4"},
              {"bufferView": 1, "byteOffset": 24, "componentType": 5121, "normalized": true, "count": 4, "type": "VEC4"},
              {"bufferView": 1, "componentType": 5121, "count": 6, "type": "SCALAR"},
              {"bufferView": 0, "byteOffset": 52, "componentType": 5126, "count": 2, "type": "SCALAR"},
              {"bufferView": 0, "byteOffset": 64, "componentType": 5126, "count": 1, "type": "MAT4"},
              {"bufferView": 0, "byteOffset": 128, "componentType": 5126, "count": 2, "type": "VEC4"}],
"bufferViews": [{"buffer": 0, "byteLength": 160}, {"buffer": 0, "byteOffset": 160, "byteLength": 40},
                {"buffer": 0, "byteOffset": 200, "byteLength": 100}, {"buffer": 0, "byteOffset": 300, "byteLength": 100}],
"buffers": [{"byteLength": 400}]})";

/// The card's file, with one piece of its description replaced.
Bytes CardFile(std::string_view piece = "", std::string_view replacement = "") {
    // Forty floats fill the 160 bytes of bufferView 0: four corners, the skin marks 0, 0, 1, 1 at
    // byte 48, the inverse bind matrix at 64 and two rotations at 128. The clip's times start at
    // byte 52, so they are the middle two skin marks, 0 and 1; changing one changes the other.
    const float numbers[] = {0.2f, 0, 0, 0.6f, 0, 0, 0.6f, 0.8f,  0, 0.2f, 0.8f, 0, 0, 0, 1, 1, 1, 0,      0,     0, 0,
                             1,    0, 0, 0,    0, 1, 0,    -0.2f, 0, 0,    1,    0, 0, 0, 1, 0, 0, 0.707f, 0.707f};
    std::string data(reinterpret_cast<const char*>(numbers), sizeof numbers);
    // Six indices at byte 160 make two triangles. The resize fills up with zeros, and bytes 168 to
    // 183 of them are the joints, so each corner hangs on joint 0.
    data += {0, 1, 2, 2, 3, 0};
    data.resize(184);
    for (int point = 0; point < 4; ++point) data += {'\xFF', 0, 0, 0};
    for (const Pixel color : {White, Blue}) {
        // Each picture must take exactly the 100 bytes that its bufferView names; a longer
        // encoding would be cut.
        const size_t end = data.size() + 100;
        data += Bitmap(1, 1, color).EncodePng();
        data.resize(end);
    }
    std::string json(Description);
    // Replaces the first occurrence only. An empty piece is found at 0 and changes nothing; a
    // piece that does not occur makes replace throw std::out_of_range, so it must match the
    // description to the letter.
    json.replace(json.find(piece), piece.size(), replacement);
    // The minus acts on an unsigned size and gives the distance to the next multiple of four: for
    // 10 bytes, 2 spaces. glTF wants its chunks aligned so.
    json.append(-json.size() % 4, ' ');
    const auto word = [](size_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    // The 28 bytes are the file header of 12 and two chunk headers of 8. "BIN" needs its length
    // given, or its zero byte would be lost.
    const std::string file = "glTF" + word(2) + word(28 + json.size() + data.size()) + word(json.size()) + "JSON" +
                             json + word(data.size()) + std::string("BIN\0", 4) + data;
    return {file.begin(), file.end()};
}

class Models : public RenderStage {
protected:
    /// Turned to face the camera, so that it shows as in its file.
    static Node& AddCard(const Model& model) {
        // Loading mirrors x, as the collider test shows, and the half turn about y mirrors it
        // back: what lies at 0.4 in the file is seen at 0.4.
        Node& holder = Build("[{rotation: [0, 180, 0], ClipPlayer: {}}]");
        model.Instantiate(holder);
        return holder;
    }

    // Loaded anew for each test, after the base class has set up the device and the world.
    std::shared_ptr<Model> card = Model::FromGlb(CardFile());
};

TEST_F(Models, ShowAndMoveAsInTheirFile) {
    auto& player = *AddCard(*card).Get<ClipPlayer>();
    EXPECT_EQ(Seen(0.4f, 0.4f), White);
    EXPECT_EQ(Seen(-0.4f, 0.4f), Black);

    player.AddClip(card->clips.at(0));
    player.Play("lift");
    // The clip loops after one second, so 0.99 stops just short of its start. Turned about the arm
    // at (0.2, 0), the corner (0.6, 0.8) has nearly reached (-0.6, 0.4).
    Wait(0.99f);
    EXPECT_EQ(Seen(0.4f, 0.6f), Black);
    EXPECT_EQ(Seen(-0.4f, 0.2f), White);
    EXPECT_TRUE(card->clips[0]->loops);
}

TEST_F(Models, BringSpringsCollidersAndExtras) {
    AddCard(*card);
    EXPECT_THAT(Find<SpringChain>("Arm").Settings().colliders, testing::ElementsAre("Hip"));
    EXPECT_EQ(Find<CapsuleCollider>("Hand").GetShape().to, Vec3(-1, 0, 0));
    EXPECT_EQ(card->extras["heel"].AsFloat(), 0.5f);
}

TEST_F(Models, TintOnlyTheirSkinAndBlinkEachByItself) {
    Node& first = AddCard(*card);
    // Cloned before the material changes, and moved so that its card spans -0.8 to -0.4, clear of
    // the first.
    first.Clone().SetLocalPosition({-1, 0, 0});
    Material& material = first.GetBelow<MeshRenderer>()->GetMaterial();
    EXPECT_EQ(material.GetFloat("_USE_SKIN_COLOR"), 1);
    material.SetColor("_Color", Red.ToColor());
    // The skin mark rises from 0 at the lower edge to 1 at the upper, so the tint is almost full
    // here and almost absent at 0.005; IsAbout allows for the rest.
    EXPECT_THAT(Seen(0.4f, 0.795f), IsAbout(Red));
    EXPECT_THAT(Seen(0.4f, 0.005f), IsAbout(White));
    material.SetFloat("_Blink", 0);
    EXPECT_THAT(Seen(0.4f, 0.005f), IsAbout(Blue));
    EXPECT_EQ(Seen(-0.6f, 0.795f), White) << "the clone";
}

TEST_F(Models, DecodeTheirPicturesBeforehandAndStayOutOfSightWhileHeld) {
    auto paused = std::make_unique<Texture::DecodingPause>();
    Node& holder = AddCard(*card);
    MeshRenderer& early = *holder.GetBelow<MeshRenderer>();
    EXPECT_FALSE(early.PreparePictures());
    early.SetHeld(true);
    EXPECT_EQ(Seen(0.4f, 0.4f), Black);
    paused.reset();
    // Polls, since PreparePictures answers at once whether the pictures are ready; it gives up
    // after 5000 tries.
    for (int wait = 0; wait < 5000 && !early.PreparePictures(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(early.PreparePictures());
    early.SetHeld(false);
    early.GetMaterial().SetFloat("_Blink", 0);
    EXPECT_EQ(Seen(0.4f, 0.4f), Blue) << "its blink, prepared with it";
    // The next card stands in the same place, so this one must go or it could answer for it.
    holder.Destroy();

    // Drawing does not wait for a worker that has not started.
    paused = std::make_unique<Texture::DecodingPause>();
    // A new model, because the pictures of the first are decoded by now.
    const std::shared_ptr<Model> late = Model::FromGlb(CardFile());
    MeshRenderer& waiting = *AddCard(*late).GetBelow<MeshRenderer>();
    EXPECT_FALSE(waiting.PreparePictures());
    EXPECT_EQ(Seen(0.4f, 0.4f), White);
    waiting.GetMaterial().SetFloat("_Blink", 0);
    EXPECT_EQ(Seen(0.4f, 0.4f), Blue);
    EXPECT_TRUE(waiting.PreparePictures()) << "both are sent";
}

TEST_F(Models, FollowAnotherSkeletonByNameAndOutliveIt) {
    auto& renderer = *AddCard(*card).GetBelow<SkinnedMeshRenderer>();
    // The rig is turned as well, so its Arm at x -0.2 stands at 0.2. The card then reaches from y
    // -0.9 to -0.1.
    Node& rig = Build("[{rotation: [0, 180, 0], children: [{name: Arm, position: [-0.2, -0.9, 0]}]}]");
    renderer.BindByName(rig);
    EXPECT_EQ(Seen(0.4f, -0.5f), White);
    EXPECT_EQ(Seen(0.4f, 0.4f), Black);
    rig.Destroy();
    // Without the rig the renderer is back on its own bones.
    EXPECT_EQ(Seen(0.4f, 0.4f), White);
}

TEST(ModelFile, IsRefusedWhenUnsound) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Each pair breaks one rule. The offset 18446744073709551612 is 2^64 - 4, so adding a size to
    // it wraps round to a small number. Indices moved to byte 24 read the weights and ask for
    // corner 255 of four. Two joints meet a single bind matrix, and "Hand" with child 0 makes a
    // node its own ancestor.
    const std::pair<std::string_view, std::string_view> faults[] = {
        {R"("count": 4, "type": "VEC3")", R"("count": 4000000000, "type": "VEC3")"},
        {R"("byteOffset": 48,)", R"("byteOffset": 18446744073709551612,)"},
        {R"("count": 4, "type": "SCALAR")", R"("count": 3, "type": "SCALAR")"},
        {R"("indices": 4)", R"("indices": 3)"},
        {R"({"bufferView": 1, "comp)", R"({"bufferView": 1, "byteOffset": 24, "comp)"},
        {R"("JOINTS_0": 2)", R"("JOINTS_0": 3)"},
        {R"("joints": [0])", R"("joints": [9])"},
        {R"("joints": [0])", R"("joints": [0, 1])"},
        {R"("name": "Hand",)", R"("name": "Hand", "children": [0],)"},
        {R"("blinkTexture": 1)", R"("blinkTexture": 2)"},
        {R"("byteOffset": 300, "byteLength": 100)", R"("byteOffset": 300, "byteLength": 900)"},
        {R"("input": 5)", R"("input": 1)"},
        {R"({"byteLength": 400})", R"({"byteLength": 400, "uri": "/dev/zero"})"},
        {R"({"heel": 0.5})", deep},
    };
    for (const auto& fault : faults) {
        EXPECT_THROW(Model::FromGlb(CardFile(fault.first, fault.second)), DataError) << fault.second.substr(0, 60);
    }
}

TEST_F(Models, AreRefusedOrDrawnWhateverTheDamage) {
    // The fixed seed repeats the same damage in each run.
    std::mt19937 random(1);
    for (int round = 0; round < 1500; ++round) {
        Bytes file = CardFile();
        uint8_t& byte = file[random() % file.size()];
        // A digit stays a digit, so that the JSON can still be parsed and the wrong number gets as
        // far as the later checks.
        byte = std::isdigit(byte) ? '0' + random() % 10 : random();
        if (round % 10 == 0) file.resize(random() % file.size());
        try {
            Node& holder = AddCard(*Model::FromGlb(file));
            if (round % 2 == 0) holder.GetBelow<MeshRenderer>()->PreparePictures();
            world.Step(0.01f, Renderer::DrawFrame);
            holder.Destroy();
        } catch (const DataError&) {
            // Only a DataError counts as a refusal. Another exception fails the test, and so does
            // a text on the console, through the fixture's listener.
            continue;
        }
    }
}

}  // namespace
}  // namespace Engine
