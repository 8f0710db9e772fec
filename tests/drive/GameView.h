#pragma once

#include <optional>
#include <string>
#include <vector>

/// All that the driver knows of the game's own classes.
namespace Drive::GameView {

struct Look {
    /// "Male" or "Female".
    std::string gender;
    /// The index of a row of the skin colour table.
    int skin = 0;
    /// The indices of rows of the parts table.
    std::vector<int> worn;
};

std::string Scene();
/// A fade or a scene load is running.
bool IsChangingScene();
/// The hub page on which the pager rests.
std::optional<std::string> Page();
/// Class names, the top one first.
std::vector<std::string> PopUps();
std::optional<Look> AvatarOnScreen();

/// A visible text equals the text of `key` in the current language, or `key` itself.
bool ShowsText(const std::string& key);
bool IsAskingToQuit();

}  // namespace Drive::GameView
