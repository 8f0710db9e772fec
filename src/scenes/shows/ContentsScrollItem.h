#pragma once

#include "ui/lists/TableViewCell.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Lumo {

struct ContentsListCSVData;
class ContentsMenuScene;

/// One show of the list, which a tap starts. An advertisement show cannot be tapped in offline mode.
class ContentsScrollItem : public TableViewCell<const ContentsListCSVData*> {
public:
    void UpdateContent(const ContentsListCSVData* const& row) override;
    void UpdateUI();
    void OnClickClickContents();
    void CheckContentsState();
    /// The avatar, the cool-down and the hand-off record, then the fade to the show.
    void ContentsStart();

private:
    // In this order; a later one overrides an earlier one.
    void CheckLock() const;
    void CheckAd() const;
    void CheckFree() const;
    void CheckCoolTime() const;

    Ref<ContentsMenuScene> _contentsMenu;
    Ref<Image> _bgImage;
    /// No show is drawn with these marks.
    Ref<Image> _lockImage, _adImage;
    Ref<Text> _titleText, _fanCountText;
    Ref<Button> _contentsMenuButton;

    const ContentsListCSVData* _currentData = nullptr;

    REFLECTED(ContentsScrollItem)
};

}  // namespace Lumo
