#include "bake/motions/Thumbnails.h"

#include "lookbook/Closet.h"

namespace Bake::Motions {
namespace {

constexpr int kThumbnailSize = 256;
/// The shins are left out, so that the gesture is large enough to read.
constexpr float kHiddenShare = 0.3f;
constexpr Engine::Color kSkin{1, 0.86f, 0.77f, 1};

}  // namespace

void DrawThumbnails(Job& job, const Wardrobe::Doll& doll, const Repertoire& repertoire) {
    Lookbook::DollViewer viewer;
    Lookbook::Closet closet(doll.IsFemale() ? "Female" : "Male",
                            [&](const std::string& path) { return job.Depend(path); });
    closet.Dress(viewer, closet.DefaultOutfit());
    viewer.SetSkinColor(kSkin);
    for (const Motion& motion : repertoire.Motions()) {
        if (!motion.listing) continue;
        viewer.Pose(Lookbook::ReadModel(job.Depend(Repertoire::ClipPath(motion)))->clips.at(0), 0);
        Engine::Bounds bounds = viewer.WornBounds();
        bounds.min.y = bounds.max.y * kHiddenShare;
        Lookbook::Shot shot{.width = 2 * kThumbnailSize, .height = 2 * kThumbnailSize};
        job.Write(Repertoire::ThumbnailPath(motion), viewer.Take(shot.Fit(bounds, 0.03f)).Halved().EncodePng());
    }
}

}  // namespace Bake::Motions
