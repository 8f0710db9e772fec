#pragma once

#include "scenes/options/OptionPop.h"
#include "ui/lists/TableViewController.h"

namespace Lumo {

/// The languages that the options offer, one to a row.
class OptionLanguageUIScrollController : public TableViewController<OptionPop::LanguageInfo> {
public:
    void LoadData();
    void RefreshList() { RefreshContentList(); }

protected:
    void OnCreated() override;
    float CellHeightAtIndex(int) const override { return _baseHeight; }

private:
    float _baseHeight = 100;
    Ref<OptionPop> _optionPop;

    REFLECTED(OptionLanguageUIScrollController)
};

/// A language in the list.
class OptionLanguageUIScrollItem : public TableViewCell<OptionPop::LanguageInfo> {
public:
    void UpdateContent(const OptionPop::LanguageInfo& info) override;
    void RefreshContent() override { UpdateContent(_currentData); }
    void SelectContent(const OptionPop::LanguageInfo& info) override { UpdateContent(info); }
    /// Stores the language at once, so that the question is asked in it. Any answer but yes brings the old one back.
    void OnClickLanguage();

private:
    Ref<Image> _image, _languageImage;
    Ref<Text> _nameText;
    std::shared_ptr<Sprite> _graySprite, _pinksprite;
    Ref<OptionLanguageUIScrollController> optionLanguageUIScrollController;
    OptionPop::LanguageInfo _currentData;

    REFLECTED(OptionLanguageUIScrollItem)
};

/// The pop-up around the list of languages.
class OptionLanguagePop : public PopUp {
public:
    void OpenPop();
    void ClosePop() { HideAtOnce(); }
    void OnClickClosePop() { ClosePop(); }
    void ClosePopUp(bool) override { ClosePop(); }

private:
    Ref<OptionLanguageUIScrollController> _optionLanguageUIScrollController;

    REFLECTED(OptionLanguagePop)
};

}  // namespace Lumo
