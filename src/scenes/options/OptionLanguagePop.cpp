/*
 * Shows the languages as rows and switches to the one that is pressed. The pop-up loads the list
 * each time it opens, the list takes its rows from the options pop-up, and each row compares
 * itself with the stored language to pick its background. A press stores the new language first
 * and asks afterwards, so the stored setting is the one state that rows, question and undo share.
 */
#include "scenes/options/OptionLanguagePop.h"

#include "data/settings/OptionDataManager.h"
#include "data/text/LanguageUtility.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "ui/messages/MessageBoxUtility.h"

namespace Lumo {

DESCRIBE(OptionLanguageUIScrollController, TableViewControllerBase) {
    MEMBERS(_baseHeight, _optionPop);
}

DESCRIBE(OptionLanguageUIScrollItem, CommonBehaviour) {
    MEMBERS(_image, _languageImage, _nameText, _graySprite, _pinksprite, optionLanguageUIScrollController,
            OnClickLanguage);
}

DESCRIBE(OptionLanguagePop, PopUp) {
    MEMBERS(_optionLanguageUIScrollController, OnClickClosePop);
}

void OptionLanguageUIScrollController::OnCreated() {
    TableViewControllerBase::OnCreated();
    GetNode().SetActive(false);
}

void OptionLanguageUIScrollController::LoadData() {
    GetNode().SetActive(true);
    _tableData = _optionPop->LanguageInfoList();
    UpdateContents();
}

void OptionLanguageUIScrollItem::UpdateContent(const OptionPop::LanguageInfo& info) {
    _currentData = info;
    // The mark is worked out from the stored language at each update, so after a change the whole
    // list has to be refreshed, or the old row would stay marked.
    _image->SetSprite(info.LanguageType == OptionDataManager::Instance().LanguageType() ? _pinksprite : _graySprite);
    _languageImage->SetSprite(info.LanguageSprite);
    _languageImage->SizeToSprite();
    _nameText->SetText(LanguageUtility::GetDescription(info.LanguageCode));
}

void OptionLanguageUIScrollItem::OnClickLanguage() {
    // The list is held by a reference of its own and tested, because the answer may come after the
    // list has gone.
    const auto choose = [list = optionLanguageUIScrollController](LanguageType language) {
        OptionDataManager::Instance().SetLanguageType(language);
        if (list) list->RefreshList();
    };
    // The previous language has to be read here, before the next line overwrites it.
    const auto restore = [choose, prevType = OptionDataManager::Instance().LanguageType()] { choose(prevType); };
    choose(_currentData.LanguageType);

    // The key takes the language's number padded to two digits: 3 gives
    // OPTION_POP_LANGUAGE_BUTTON_03.
    const std::string name = LanguageUtility::GetDescription(
        TextFormat::Format("OPTION_POP_LANGUAGE_BUTTON_{0:D2}", static_cast<int>(_currentData.LanguageType)));
    MessageBoxUtility::MessageBoxConfirmCancel(LanguageUtility::GetDescriptionFormat("OPTION_LANGUAGE_CHANGE", name),
                                               OptionPop::ApplyLanguage, restore, restore);
}

void OptionLanguagePop::OpenPop() {
    ShowAtOnce();
    _optionLanguageUIScrollController->LoadData();
}

}  // namespace Lumo
