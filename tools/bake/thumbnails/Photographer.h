#pragma once

#include <memory>
#include <string>

#include "bake/frame/Job.h"
#include "bake/wardrobe/Catalogue.h"
#include "lookbook/DollViewer.h"

namespace Bake::Wardrobe {

/// Takes the dress room's picture of each item with the game's renderer. Clothes and accessories are shown by
/// themselves, and whatever belongs to the head on the default one.
class Photographer {
public:
    explicit Photographer(const Catalogue& catalogue) : _catalogue(catalogue) {}

    /// A square PNG file with a clear background.
    std::string Take(const Entry& entry, Job& job);

private:
    Engine::Bitmap Alone(const Entry& entry, const Engine::Model& part);
    Engine::Bitmap OnHead(const Entry& entry, const Engine::Model& part, Job& job);

    const Catalogue& _catalogue;
    /// Made for the first picture that the cache lacks.
    std::unique_ptr<Lookbook::DollViewer> _viewer;
};

}  // namespace Bake::Wardrobe
