/*
 * Fills a list of colour cells and keeps the chosen colour in step between those cells and the
 * image behind the picture. A tapped cell reports its colour to the controller, which hands it on
 * through SelectContent and paints the backing image. A cell remembers both its own colour and the
 * chosen one, so it can mark itself whichever of the two arrives last.
 */
#include "studio/background/BGColorScrollController.h"

#include "engine/reflect/Describe.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Image.h"

namespace Lumo {

DESCRIBE_RECORD(BGColorListAsset) {
    MEMBERS(_defaultSelectColorIndex, _bgColorList);
}

std::optional<Color> BGColorListAsset::DefaultSelectColor() const {
    // With three colours, 0 to 2 give a colour while -1 and 3 give nothing; an empty list gives
    // nothing for any index.
    if (_defaultSelectColorIndex < 0 || _defaultSelectColorIndex >= std::ssize(_bgColorList)) return std::nullopt;
    return _bgColorList[_defaultSelectColorIndex];
}

DESCRIBE(BGColorScrollController, TableViewControllerBase) {
    MEMBERS(_bgColorList, _defaultColorList, _defaultColorIndex, _raycastBGButton, _defaultBG, _baseHeight,
            OnClcickBGBtn);
}

void BGColorScrollController::OnCreated() {
    SceneSingleton::OnCreated();
    ActiveController(false);
}

void BGColorScrollController::ActiveController(bool isActive) {
    GetNode().SetActive(isActive);
    _raycastBGButton->SetActive(isActive);
    if (!isActive) return;
    CachedScrollView().SetAxes(false, true);
    CachedScrollView().SetVerticalPosition(1);
}

void BGColorScrollController::LoadData() {
    // The fallback swaps the index together with the colours, so an index is not applied to the
    // other list.
    const BGColorListAsset colors =
        _bgColorList.BGColorLIst().empty() ? BGColorListAsset{_defaultColorIndex, _defaultColorList} : _bgColorList;
    _tableData = colors.BGColorLIst();
    UpdateContents();
    // Without a valid default, the backing image keeps its colour.
    if (const auto color = colors.DefaultSelectColor()) SelectColor(*color);
}

void BGColorScrollController::SelectColor(const Color& color) {
    SelectContent(color);
    _defaultBG->SetColor(color);
}

DESCRIBE(BGColorScrollItem, CommonBehaviour) {
    MEMBERS(_colorImage, _selectedImage, OnClickColorBtn);
}

void BGColorScrollItem::UpdateContent(const Color& color) {
    _currentColor = color;
    _colorImage->SetColor(color);
    SetSelectUI(_currentColor == _selectColor);
}

void BGColorScrollItem::SelectContent(const Color& color) {
    _selectColor = color;
    SetSelectUI(_currentColor == _selectColor);
}

void BGColorScrollItem::SetSelectUI(bool isSelect) {
    _selectedImage->SetEnabled(isSelect);
}

void BGColorScrollItem::OnClickColorBtn() {
    BGColorScrollController::Instance()->SelectColor(_currentColor);
}

}  // namespace Lumo
