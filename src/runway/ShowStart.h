#pragma once

#include "core/Lumo.h"
#include "engine/scene/Routine.h"

namespace Lumo {

/// The way from the hub onto the runway, shared by the play button and the list of shows.
class ShowStart {
public:
    enum class From { PlayButton, List };

    /// A show has been started and the hub is fading out. A tap that would choose a show must then do nothing.
    static bool IsUnderWay();
    /// Starts the show that `ContentsDataManager` holds: logs it, hands the main avatar over, starts the cool-down,
    /// notes the fans so far, and leaves the hub.
    static void ContentsStart(From from);

private:
    static Routine InitGame(From from);
};

}  // namespace Lumo
