#pragma once

#include "core/Singletons.h"

namespace Engine {
class Text;
class Tween;
}  // namespace Engine

namespace Lumo {

/// A spinning icon with a percentage that follows the login's download on every screen where no gauge
/// (`ProgressUI`) shows it, by the same measure as the gauge, so that the figure goes on where the gauge left it.
class BundleDownloadUI : public PersistentSingleton<BundleDownloadUI> {
public:
    void OnDownloadStart();
    /// `currentCount` bundles are behind it, and the next is at `downloadRate`.
    void OnDownloadProgress(int currentCount, int maxCount, float downloadRate, const std::string& fileName);
    void OnDownloadCompleted();
    void OnDownloadError() { OnDownloadCompleted(); }
    void SetRotateAni(bool isAni);

protected:
    void OnStarted() override;

private:
    /// Shown while a download runs that no gauge shows.
    void ShowUnlessGauged();

    bool _isDownloading = false;
    Ref<Node> _uiGroup;
    Ref<Text> _downloadPercentText;
    Ref<Node> _rotateObject;
    /// The icon turns by `_rotateValue` degrees in this many seconds, over and over.
    float _rotateAniTime = 1;
    Vec3 _rotateAxis{0, 0, 1};
    float _rotateValue = -360;
    Ref<Tween> _rotateTween;

    REFLECTED(BundleDownloadUI)
};

}  // namespace Lumo
