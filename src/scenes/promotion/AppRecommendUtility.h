#pragma once

#include <memory>
#include <vector>

#include "core/Lumo.h"

namespace Engine {
struct Sprite;
}

namespace Lumo {

struct AppRecommendCSVData;

/// Lookups in the table of other applications that the game recommends. A miss gives null.
struct AppRecommendUtility {
    static const AppRecommendCSVData* GetAppRecommendInfo(int index);
    static std::vector<int> GetAppRecommendIndexList();
    static std::shared_ptr<Sprite> GetAppRecommendThumbnail(int index);
    static const AppRecommendCSVData* GetRandomAppRecommendInfo(const std::vector<int>& exceptIndexLis = {});
};

}  // namespace Lumo
