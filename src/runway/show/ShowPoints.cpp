/*
 * Turns tapped notes and worn items into points through two small price lists, with no state of
 * its own. Values that a list does not name are worth 0.
 */
#include "runway/show/ShowPoints.h"

#include <algorithm>

#include "avatar/catalogue/PartsUtility.h"
#include "data/tables/ShowRows.h"

namespace Lumo {
namespace {

constexpr int CameraFactor = 3;
constexpr int RecommendedItemPoints = 50;

int PointsOf(Judgment judgment) {
    switch (judgment) {
        case Judgment::Perfect: return 10;
        case Judgment::Great: return 6;
        case Judgment::Cool: return 4;
        case Judgment::Bad: return 2;
        default: return 0;
    }
}

int PointsOf(PurchaseType purchaseType) {
    switch (purchaseType) {
        case PurchaseType::Free: return 10;
        case PurchaseType::AD: return 30;
        case PurchaseType::Package: return 50;
        default: return 0;
    }
}

}  // namespace

int ShowPoints::ForNote(NoteTypeEnum noteType, Judgment judgment) {
    // A Camera note pays three times the usual: Perfect gives 30 and Bad 6, where a Walking or
    // Heart note gives 10 and 2.
    if (noteType == NoteTypeEnum::Camera) return CameraFactor * PointsOf(judgment);
    return noteType == NoteTypeEnum::Walking || noteType == NoteTypeEnum::Heart ? PointsOf(judgment) : 0;
}

// Two sums are added up. A Free and an AD item, both recommended, give 10 + 30 + 2 * 50 = 140. An
// index without a parts row adds nothing to the first sum.
int ShowPoints::ForOutfit(const std::vector<int>& worn, const ContentsListCSVData* show) {
    int points = 0;
    for (const int index : worn)
        if (const PartsCSVData* item = PartsUtility::GetPartsInfo(index)) points += PointsOf(item->PurchaseType);
    if (!show) return points;
    for (const int index : show->RecommendPartsIndexList)
        if (std::find(worn.begin(), worn.end(), index) != worn.end()) points += RecommendedItemPoints;
    return points;
}

}  // namespace Lumo
