/*
 * Loads one doll's motions and supplies what is made from them: sampled clips, output paths and
 * the rows of the studio's table. The constructor collects the rest positions that Bake later
 * passes to the solver for every sample. Clips, paths and rows draw on the same Motion records, so
 * names and bundles agree among them.
 */
#include "bake/motions/Repertoire.h"

#include <fmt/format.h>

#include <cmath>

#include "bake/frame/Files.h"
#include "bake/frame/Workspace.h"
#include "bake/motions/MotionReader.h"

namespace Bake::Motions {
namespace {

/// A stride's foot rolls too quickly for the usual rate to keep it planted between samples.
constexpr float kSamplesPerSecond = 30, kGaitSamplesPerSecond = 60;

std::string PathIn(const std::string& folder, const Motion& motion, const char* extension) {
    // A motion without a listing counts as built in. A listed "Wave" that is not goes to
    // "bundles/AvatarAnimation/AvatarAnimation/Wave.glb", a built-in one to
    // "resources/AvatarAnimation/Wave.glb".
    bool builtIn = !motion.listing || motion.listing->builtIn;
    return AssetPath(builtIn ? "" : folder, folder + "/" + motion.name + extension);
}

}  // namespace

Repertoire::Repertoire(const Wardrobe::Doll& doll, const std::filesystem::path& folder) : _female(doll.IsFemale()) {
    for (const Wardrobe::Joint& joint : doll.Joints()) _rest[joint.name] = joint.at;
    std::filesystem::path file = folder / (_female ? "female.yaml" : "male.yaml");
    try {
        // value() throws for a missing file, and the handler below puts the path in front of that
        // message as it does for parse errors.
        _motions = ReadMotions(ReadFile(file).value(), ReadFile(folder / "shared.yaml").value());
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

Wardrobe::Clip Repertoire::Bake(const Motion& motion) const {
    // Rounded up, with the rate adjusted to match, so the last sample falls on the very end. A
    // length of 1.01 gives 31 steps, 32 samples and a rate of about 30.69.
    int steps = int(std::ceil(motion.length * (motion.gait ? kGaitSamplesPerSecond : kSamplesPerSecond)));
    Wardrobe::Clip clip{motion.name, motion.loop, float(steps) / motion.length};
    for (int step = 0; step <= steps; ++step) {
        Frame frame = Solve(motion, _rest, float(step) / clip.samplesPerSecond);
        // The solver sets the same bones at every step and the map keeps them sorted, so tracks
        // and rotations can be walked side by side.
        clip.tracks.resize(frame.rotations.size());
        auto track = clip.tracks.begin();
        for (auto [bone, rotation] : frame.rotations) {
            track->bone = bone;
            // A quaternion and its negative are the same rotation. Keeping neighbours on the same
            // side stops interpolation from going the long way round.
            if (step > 0 && glm::dot(track->rotations.back(), rotation) < 0) rotation = -rotation;
            track->rotations.push_back(glm::normalize(rotation));
            if (bone == "Hips") track->translations.push_back(frame.hips);
            ++track;
        }
    }
    return clip;
}

std::string Repertoire::Table() const {
    std::string table =
        "Index,IsView,Gender,ViewDateTime,NewEndDateTime,PurchaseType,AnimationFileName,AnimationFileFolder,"
        "ThumbnailFileName,ThumbnailFileFolder,IsDefaultResource,DragWidth,DragHeight,FirstLoginCheckDayCount\n"
        "int,int,enum,date,date,enum,text,text,text,text,bool,int,int,int\n";
    for (const Motion& motion : _motions) {
        if (!motion.listing) continue;
        const Listing& row = *motion.listing;
        // The motion's name serves as both clip and thumbnail name; the dates and both folder
        // columns stay empty.
        table += fmt::format("{0},1,{1},,,{2},{3},,{3},,{4},0,0,{5}\n", row.index, _female ? "Female" : "Male",
                             row.obtain, motion.name, row.builtIn ? "TRUE" : "FALSE", row.day);
    }
    return table;
}

std::string Repertoire::ClipPath(const Motion& motion) {
    return PathIn("AvatarAnimation", motion, ".glb");
}

std::string Repertoire::ThumbnailPath(const Motion& motion) {
    return PathIn("Textures/AvatarAnimationThumbnail", motion, ".png");
}

}  // namespace Bake::Motions
