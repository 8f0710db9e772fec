#pragma once

#include <memory>

#include "ui/lists/TableViewCell.h"

namespace Engine {
class Button;
class Image;
struct Sprite;
class Text;
}  // namespace Engine

namespace Lumo {

struct PackageItemCSVData;

/// A package in the store: offered for an advertisement, running, or over for today.
class StoreScrollItem : public TableViewCell<int> {
public:
    void UpdateContent(const int& packageIndex) override;
    void RefreshContent() override { UpdateContent(_packageIndex); }
    void OnClickBuy();

private:
    void ShowPackage(const PackageItemCSVData& package);
    void ShowAdLabels(bool offer, bool time);
    void ShowPhase();

    Ref<Image> _bgImage, _ticketImage, _itemImage, _adImage;
    /// For other packages, and for those of an advertisement.
    std::vector<std::shared_ptr<Sprite>> _ticketSprites;
    Ref<Text> _nameText, _descriptionText, _doneText, _soldOutText, _freeText, _freeTimeInfoText, _freeTimeText;
    Ref<Node> _newMark, _doneOverlay;
    Ref<Button> _button;
    int _packageIndex = 0;

    REFLECTED(StoreScrollItem)
};

}  // namespace Lumo
