/*
 * Chooses the way to a table's text by its source and sends every text through Read, so that
 * errors are handled alike whichever way it came.
 */
#include "data/csv/CSVAssetLoader.h"

#include "engine/assets/AssetSource.h"

namespace Lumo {

void CSVAssetLoader::LoadPath(const CSVSource& source, const CSVLoadCallbacks& callbacks) {
    if (source.BundleName.empty()) {
        Read(Engine::Resources().ReadText(source.Path + ".csv"), callbacks);
    } else if (source.Async && Bundles.LoadAsync) {
        Bundles.LoadAsync(source.BundleName, source.Path,
                          [self = shared_from_this(), callbacks](const Text& text) { self->Read(text, callbacks); });
    } else if (Bundles.Load) {
        // Also serves an Async source while LoadAsync is not set.
        Read(Bundles.Load(source.BundleName, source.Path), callbacks);
    }
}

void CSVAssetLoader::Read(const Text& text, const CSVLoadCallbacks& callbacks) {
    try {
        Load(text, callbacks.Loaded);
    } catch (const DataParserException& error) {
        // For an asynchronous text the rethrown error reaches whoever delivers the text, not the
        // caller of LoadPath.
        if (!callbacks.Failed) throw;
        callbacks.Failed(error);
    }
}

}  // namespace Lumo
