#pragma once

#include <functional>

#include "core/Lumo.h"
#include "engine/reflect/Object.h"

namespace Engine {
class ScrollView;
struct PointerEvent;
}  // namespace Engine

namespace Lumo {
inline namespace Common {

/// Glides a list to whole items, and turns it by one on a quick swipe. Positions run from 0 at the first item.
class TableViewSnap {
public:
    void Initialize(ScrollView& scrollView, int tableCount, float cellBaseHeightSize, float cellBaseWidthSize,
                    bool isCircular);
    /// The index callback runs in every frame of a glide's last half item.
    void SetEventCallback(std::function<void()> moveStartCallback, std::function<void(int)> moveEndCallback,
                          std::function<void(int)> moveCurrentIndexChangeCallback, float Speed);
    void Update();

    int CurrentTableDataIndex() const;
    void SelectTableData(int tableIndex);
    void NextTableData() { Turn(1); }
    void PreviousTableData() { Turn(-1); }
    void NextDataCommand() { GlideOne(1); }
    void PrevDataCommand() { GlideOne(-1); }
    /// The position of the item nearest to a position.
    float FindClosestFrom(float startNormalize) const;
    /// One item's share of the scrollable length; 0 when the items fit the view.
    static float GetItemInterval(float viewSize, int tableCount, float cellSize);

    void OnBeginDrag(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);

    float CurrentScrollNormalized() const;
    void SetCurrentScrollNormalized(float position);
    bool IsInitialize() const { return _scrollView; }
    bool IsMoving() const { return _isLerp; }
    void SetIsMoving(bool moving) { _isLerp = moving; }
    int TableCount() const { return _tableCount; }

    bool UseFastSwipe = true;
    /// The shortest swipe, as a share of an item.
    float FastSwipeThreshold = 0.1f;
    bool IsCircularScrollItem = false;

private:
    bool IsRestricted() const;
    bool IsAtEnd(int direction) const;
    int NearestItem(float position) const;
    void Turn(int direction);
    void GlideOne(int direction);
    void GlideTo(float target);
    void StepGlide();
    void TellStart() const;
    void Tell(std::function<void(int)> callback) const;

    Ref<ScrollView> _scrollView;
    int _tableCount = 0;
    bool _isFastSwipeTimer = false;
    float _fastSwipeCounter = 0;
    float _fastSwipeTarget = 0.5f;
    /// The share of the remaining distance covered in a second of frame time.
    float _setSpeed = 7.5f;
    bool _isLerp = false;
    float _lerpTarget = 0;
    float _itemInterval = 0;
    bool _isStartDrag = true;
    float _startNormalized = 0;
    std::function<void()> _moveStartCallback;
    std::function<void(int)> _moveCurrentIndexChangeCallback, _moveEndCallback;
};

}  // namespace Common
}  // namespace Lumo
