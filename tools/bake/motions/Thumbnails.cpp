#include "bake/motions/Thumbnails.h"

#include "lookbook/Closet.h"

namespace Bake::Motions {
namespace {

constexpr int kThumbnailSize = 256;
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
        Lookbook::Shot shot{.width = 2 * kThumbnailSize, .height = 2 * kThumbnailSize};
        job.Write(Repertoire::ThumbnailPath(motion),
                  viewer.Take(shot.Fit(viewer.WornBounds(), 0.02f)).Halved().EncodePng());
    }
}

}  // namespace Bake::Motions
