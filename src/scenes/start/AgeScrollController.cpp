/*
 * Runs the age wheel in two phases. LoadData fills it and sends it to the dash at high speed; on
 * arrival EndFirstMove marks it loaded and swaps in the slower speed and a callback that refreshes
 * the check button after turns.
 */
#include "scenes/start/AgeScrollController.h"

#include <numeric>

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "scenes/start/AgePop.h"

namespace Lumo {

DESCRIBE(AgeScrollController, TableViewControllerBase) {
    MEMBERS(_baseHeight, _agePop, _checkButton, _pinkButtonSprite, _grayButtonSprite, OnClickUp, OnClickDown,
            OnClickCheckButton);
}

void AgeScrollController::LoadData() {
    const auto arrived = [this](int) { EndFirstMove(); };
    // Set before the wheel is told to move, so that the arrival at the dash is heard.
    Snap().SetEventCallback(nullptr, arrived, nullptr, FirstMoveSpeed);
    _tableData.resize(DashRow + 1);
    // The rows hold 0 to 99. Row 24 reads as age 25, and row 98 as 99, the highest age.
    std::iota(_tableData.begin(), _tableData.end(), 0);
    UpdateContents();
    Snap().SelectTableData(DashRow);
}

void AgeScrollController::EndFirstMove() {
    // This has to precede the refresh below, since CheckAge answers false until it is set.
    _isLoaded = true;
    const auto turned = [this](int) { RefreshCheckButton(); };
    Snap().SetEventCallback(nullptr, nullptr, turned, MoveSpeed);
    RefreshCheckButton();
}

void AgeScrollController::RefreshCheckButton() {
    _checkButton->SetInteractable(CheckAge());
    _checkButton->Get<Image>()->SetSprite(CheckAge() ? _pinkButtonSprite : _grayButtonSprite);
}

void AgeScrollController::OnClickCheckButton() {
    if (CheckAge()) _agePop->ClosePop();
}

DESCRIBE(AgeScrollItem, CommonBehaviour) {
    MEMBERS(_ageText);
}

void AgeScrollItem::UpdateContent(const int& row) {
    _currentIndex = row + 1;
    // The dash row also gets a number, 100, in _currentIndex, but its text hides it.
    _ageText->SetText(row == AgeScrollController::DashRow ? "--" : std::to_string(_currentIndex));
}

}  // namespace Lumo
