#pragma once

#include "ui/lists/TableViewController.h"

namespace Engine {
class Button;
class Text;
struct Sprite;
}  // namespace Engine

namespace Lumo {

class AgePop;

/// The wheel of the age pop-up. Row r is the age r + 1, and the last row is a dash that stands for no answer.
class AgeScrollController : public TableViewController<int> {
public:
    static constexpr int DashRow = 99;

    /// Fills the wheel and turns it to the dash.
    void LoadData();
    int GetAge() { return Snap().CurrentTableDataIndex() + 1; }
    /// Whether the wheel shows an age. It does not on the dash, nor before it has first got there.
    bool CheckAge() { return _isLoaded && Snap().CurrentTableDataIndex() != DashRow; }

    void OnClickUp() { Snap().PreviousTableData(); }
    void OnClickDown() { Snap().NextTableData(); }
    void OnClickCheckButton();

protected:
    float CellHeightAtIndex(int) const override { return _baseHeight; }

private:
    static constexpr float FirstMoveSpeed = 70;
    static constexpr float MoveSpeed = 7.5f;

    void EndFirstMove();
    void RefreshCheckButton();

    float _baseHeight = 280;
    Ref<AgePop> _agePop;
    Ref<Button> _checkButton;
    std::shared_ptr<Sprite> _pinkButtonSprite, _grayButtonSprite;
    bool _isLoaded = false;

    REFLECTED(AgeScrollController)
};

/// One row of the age wheel.
class AgeScrollItem : public TableViewCell<int> {
public:
    void UpdateContent(const int& row) override;

private:
    Ref<Text> _ageText;
    /// The age that it shows.
    int _currentIndex = 0;

    REFLECTED(AgeScrollItem)
};

}  // namespace Lumo
