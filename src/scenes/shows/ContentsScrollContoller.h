#pragma once

#include "core/Singletons.h"
#include "ui/lists/TableViewController.h"

namespace Lumo {

struct ContentsListCSVData;

/// The listed shows, but for the free one, which the main page's play button starts.
class ContentsScrollContoller
    : public SceneSingleton<ContentsScrollContoller, TableViewController<const ContentsListCSVData*>> {
public:
    void LoadData();

protected:
    float CellHeightAtIndex(int) const override { return _baseheight; }

private:
    float _baseheight = 100;

    REFLECTED(ContentsScrollContoller)
};

}  // namespace Lumo
