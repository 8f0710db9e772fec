#pragma once

#include <string>

/// Script lines that lead through the start of the game. Each ends with a line break, so they can be added together.
namespace Drive::FirstStart {

/// Agrees to reminders and gives an age.
inline const std::string AnswerQuestions = R"(tap PushAgreePop.OnClickAgree
until popup AgePop
wait 1
tap AgeScrollController.OnClickUp
wait 1
tap AgeScrollController.OnClickCheckButton
)";

/// From the title to the hub's main page. It is all that a later start needs.
inline const std::string PressStart = R"(tap TitleScene.OnClickStart
until scene Main
until page Main
)";

/// A whole first start, with the download.
inline const std::string ToHub = AnswerQuestions + "tap AssetBundlePop.OnClickConfirm\n" + PressStart;

/// The same with the download declined, which leaves the built-in content.
inline const std::string ToHubWithoutDownload = AnswerQuestions + "tap AssetBundlePop.OnClickCancel\n" + PressStart;

}  // namespace Drive::FirstStart
