#pragma once

#include "core/Singletons.h"
#include "data/Enumerations.h"
#include "studio/ThumbnailType.h"
#include "ui/PopUp.h"

namespace Lumo {

class PartsTypeListScrollController;

/// The older panel of thumbnails, which shows one of its lists at a time. Any of them may be missing from the scene.
/// It never joins the pop-up stack.
class ThumbnailUI : public SceneSingleton<ThumbnailUI, PopUp> {
public:
    /// `gender` and `parts` count only for the list of parts.
    void SetThumbnailUI(ThumbnailType type, Gender gender, Parts parts);
    /// Reopens the last list; the characters in place of parts, motions or setups.
    void SetPrevThumbnailUI();
    void AppearAction();
    void DisAppearAction();
    void CloseThumbnailUI() { DisAppearAction(); }
    void OnClickClose() { DisAppearAction(); }

    void AddPopUpIInterface() override {}
    void RemovePopUpIInterface() override {}
    void ClosePopUp(bool) override {}

protected:
    void OnCreated() override;

private:
    void LoadList(Gender gender, Parts parts) const;

    Ref<Node> _bgBackButtonObject;
    Ref<PartsTypeListScrollController> _partsTypeListController;
    ThumbnailType _type = ThumbnailType::None, _prevType = ThumbnailType::None;
    Gender _prevGender = Gender::None;
    Parts _prevParts = Parts::None;

    REFLECTED(ThumbnailUI)
};

}  // namespace Lumo
