#pragma once

#include <optional>
#include <vector>

#include "core/Singletons.h"
#include "ui/lists/TableViewController.h"

namespace Engine {
class Image;
}

namespace Lumo {

/// A set of fill colours, and the one that is chosen at first.
struct BGColorListAsset {
    const std::vector<Color>& BGColorLIst() const { return _bgColorList; }
    /// Nothing when the index is outside the list.
    std::optional<Color> DefaultSelectColor() const;

    int _defaultSelectColorIndex = 0;
    std::vector<Color> _bgColorList;

    REFLECTED_RECORD(BGColorListAsset)
};

/// The colours for what a custom background's picture leaves uncovered.
class BGColorScrollController : public SceneSingleton<BGColorScrollController, TableViewController<Color>> {
public:
    void ActiveController(bool isActive);
    /// From the asset or, when that has no colours, from its own.
    void LoadData();
    void SelectColor(const Color& color);
    void OnClcickBGBtn() { ActiveController(false); }

protected:
    void OnCreated() override;
    float CellHeightAtIndex(int) const override { return _baseHeight; }

private:
    BGColorListAsset _bgColorList;
    std::vector<Color> _defaultColorList;
    int _defaultColorIndex = 0;
    /// It catches the taps beside the list.
    Ref<Node> _raycastBGButton;
    Ref<Image> _defaultBG;
    float _baseHeight = 100;

    REFLECTED(BGColorScrollController)
};

/// One colour, marked while it is the chosen one.
class BGColorScrollItem : public TableViewCell<Color> {
public:
    void UpdateContent(const Color& color) override;
    void SelectContent(const Color& color) override;
    void RefreshContent() override { UpdateContent(_currentColor); }
    void SetSelectUI(bool isSelect);
    void OnClickColorBtn();

private:
    Ref<Image> _colorImage, _selectedImage;
    Color _selectColor = Color::Clear(), _currentColor;

    REFLECTED(BGColorScrollItem)
};

}  // namespace Lumo
