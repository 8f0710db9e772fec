#pragma once

#include "core/CommonBehaviour.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Lumo {

/// A gauge with a count, hidden until a download starts. Its handlers fit the login's download events.
class ProgressUI : public CommonBehaviour {
public:
    void OnDownloadStart();
    void OnDownloadProgress(int currentCount, int maxCount, float downloadRate, const std::string& fileName);
    void OnDownloadCompleted();
    void OnDownloadError() { OnDownloadCompleted(); }
    /// Shows one of the guide texts, counted from 0.
    void SetDescriptionText(int index);

    // The view listens to nothing by itself and asks the player nothing.
    void AddListener() {}
    void RemoveListener() {}
    void OpenPop() {}
    void OnLoadingMessage(const std::string& /*msg*/) {}
    void OnClickCancel() {}
    void OnClickConfim() {}

protected:
    void OnCreated() override;

private:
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
