/*
 * Looks up the rows of the recommendation table, loads their pictures and draws one at random.
 */
#include "scenes/promotion/AppRecommendUtility.h"

#include "data/tables/CSVDataManager.h"
#include "delivery/bundles/ResourceLoad.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"

namespace Lumo {

const AppRecommendCSVData* AppRecommendUtility::GetAppRecommendInfo(int index) {
    return CSVDataManager::APP_RECOMMEND_INFO.Find(index);
}

std::vector<int> AppRecommendUtility::GetAppRecommendIndexList() {
    std::vector<int> indices;
    for (const AppRecommendCSVData* row : CSVDataManager::APP_RECOMMEND_INFO.Filled()) indices.push_back(row->Index);
    return indices;
}

std::shared_ptr<Sprite> AppRecommendUtility::GetAppRecommendThumbnail(int index) {
    const AppRecommendCSVData* row = GetAppRecommendInfo(index);
    if (!row) return nullptr;
    const std::string folder = "Textures/AppRecommendThumbnail";
    const std::string path = folder + "/" + row->ThumbnailFileName;
    // Default pictures are loaded by path without an extension. The others are loaded by folder
    // and need the full file name: a file called "a" is asked for as
    // Textures/AppRecommendThumbnail/a.png.
    return row->IsDefaultResource ? ResourceLoad::Load<Sprite>(path)
                                  : ResourceLoad::Load<Sprite>(folder, path + ".png", false);
}

// Draws evenly from the rows that are left after the exceptions. With rows 1, 2 and 3 and the
// exception 2, the draw is between 1 and 3. Exceptions that are not in the table change nothing.
const AppRecommendCSVData* AppRecommendUtility::GetRandomAppRecommendInfo(const std::vector<int>& exceptIndexLis) {
    std::vector<int> indices = GetAppRecommendIndexList();
    for (const int index : exceptIndexLis) std::erase(indices, index);
    return indices.empty() ? nullptr : GetAppRecommendInfo(indices[Random::Range(0, static_cast<int>(indices.size()))]);
}

}  // namespace Lumo
