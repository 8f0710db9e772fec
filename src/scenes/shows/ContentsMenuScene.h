#pragma once

#include "core/Singletons.h"
#include "ui/hub/MenuSceneBase.h"

namespace Lumo {

struct ContentsListCSVData;
class FanCountUpEffect;
class GradeUI;
class GradeUpEffect;

/// The hub's Runway page: the shows to choose from, and the place where a show's new fans are celebrated.
class ContentsMenuScene : public SceneSingleton<ContentsMenuScene, MenuSceneBase> {
public:
    void Initialize(Node& parent) override;
    void Clear();
    void OpenContentsList() { _runwayGroup->SetActive(true); }
    void OpenContentsListMenu() { OpenContentsList(); }

    /// Chooses that show for the gender that is being played.
    void SetContentsListData(const ContentsListCSVData* row);
    /// The count, the hearts, the grade and the ranking; once for each show.
    void ShowEffect();
    void OnClickeOpenGrade();

protected:
    void OnDisabled() override;

private:
    Routine ShowAllEffect();

    Ref<Node> _runwayGroup;
    Ref<GradeUI> _gradeUI;
    Ref<FanCountUpEffect> _fanCountUpEffect;
    Ref<GradeUpEffect> _gradeEffect;

    const ContentsListCSVData* _data = nullptr;

    REFLECTED(ContentsMenuScene)
};

}  // namespace Lumo
