#pragma once

#include "core/CommonBehaviour.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Lumo {

/// A gauge with a count, hidden until a download starts. From its start it shows the login's download: the bundle on
/// its way, the number of bundles, and the part of the whole that has arrived.
class ProgressUI : public CommonBehaviour {
public:
    void OnDownloadStart();
    /// `currentCount` of `maxCount` is on its way, and `downloadRate` of everything has arrived.
    void OnDownloadProgress(int currentCount, int maxCount, float downloadRate, const std::string& fileName);
    void OnDownloadCompleted();
    void OnDownloadError() { OnDownloadCompleted(); }
    /// Shows one of the guide texts, counted from 0.
    void SetDescriptionText(int index);
    /// One of these shows a download now.
    static bool IsAnyShown() { return _shown && _shown->_loginProcessUIGroup->IsActive(); }

    /// Follows the login's download events until the view is destroyed, or until `RemoveListener`.
    void AddListener();
    void RemoveListener();

    // The view asks the player nothing.
    void OpenPop() {}
    void OnLoadingMessage(const std::string& /*msg*/) {}
    void OnClickCancel() {}
    void OnClickConfim() {}

protected:
    void OnCreated() override;
    void OnStarted() override { AddListener(); }

private:
    static inline Ref<ProgressUI> _shown;

    Ref<Node> _loginProcessUIGroup;
    Ref<Text> _downloadText;
    Ref<Image> _downloadGauge;
    Ref<Button> _leftButton;
    Ref<Button> _rightButton;
    Ref<Text> _descriptionText;
    Ref<Node> _gaugeObj;

    REFLECTED(ProgressUI)
};

}  // namespace Lumo
