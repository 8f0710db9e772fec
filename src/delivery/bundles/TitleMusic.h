#pragma once

namespace Lumo {

/// Starts the title music on the sound manager's music source, looping: the clip of the downloaded sound bundle, or
/// the built-in one when the bundle does not give it. The title plays it, and the runway puts it back when it ends.
void PlayTitleMusic();

}  // namespace Lumo
