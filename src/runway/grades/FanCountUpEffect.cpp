/*
 * Sends pooled hearts flying to the fan counter after a show. OpenPop() takes the number of added
 * fans, launches the hearts at once and waits; LaunchHeart() places each at random and returns it
 * to the pool when it lands. The pool makes its hearts by cloning one node.
 */
#include "runway/grades/FanCountUpEffect.h"

#include "core/GameManager.h"
#include "core/Waits.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "runway/ContentsDataManager.h"
#include "ui/layout/RectExtensions.h"

namespace Lumo {
namespace {

constexpr int FansPerHeart = 10;
/// The share of the screen's width over which the hearts start.
constexpr float StartWidth = 0.7f;

}  // namespace

DESCRIBE(FanCountEffectObjectPool, CommonBehaviour) {
    MEMBERS(baseObj, createTransform, _defaultCreateCount, _expandCreateCount);
}

DESCRIBE(FanCountUpEffect, PopUp) {
    MEMBERS(_endRect, _fanparents, _waitTime);
}

void FanCountEffectObjectPool::OnStarted() {
    _heartEffectPool.InitializeCreateCount = _defaultCreateCount;
    _heartEffectPool.ExpandCreateCount = _expandCreateCount;
    _heartEffectPool.OnObjectDestroy = [](const Ref<Node>& heart) { heart->Destroy(); };
    _heartEffectPool.SetOnCreate([this] {
        Node& heart = baseObj->Clone(createTransform);
        // Clones start hidden; LaunchHeart() shows each once it has its parent.
        heart.SetActive(false);
        return Ref(&heart);
    });
}

Routine FanCountUpEffect::OpenPop() {
    _addFancount = ContentsDataManager::Instance()->AddFanCount();
    // Cleared as it is taken, so opening again without a new show launches nothing.
    ContentsDataManager::Instance()->SetAddFanCount(0);
    SetVisible(true);
    // Whole tens only: 37 fans launch 3 hearts, and fewer than 10 launch none.
    for (int i = 0; i < _addFancount / FansPerHeart; ++i) LaunchHeart();
    co_await WaitSecond::Get(_waitTime);
}

void FanCountUpEffect::LaunchHeart() const {
    const PoolHandle<Ref<Node>> handle = FanCountEffectObjectPool::Instance()->TakeObject();
    Node& heart = *handle->Value();
    heart.SetParent(_fanparents);
    heart.SetActive(true);

    // Half the start width, to either side of the centre: a screen 1000 wide gives -350 to 350.
    const float reach = GameManager::Instance().ScreenSize().x * StartWidth / 2;
    const float x = Random::Range(-reach, reach);
    heart.SetLocalPosition({x, Random::Range(-150, -50), 0});
    heart.SetLocalScale(Vec3(Random::Range(0.7f, 1.2f)));

    // Keeps the heart's own depth, so that it moves only across the screen.
    const Vec3 counter(RectExtensions::WorldRect(*_endRect).Min(), heart.Position().z);
    // The callback holds the handle during the flight. The heart is hidden before its release,
    // because TakeObject() promises an inactive one.
    Tweens::Move(heart, counter, Random::Range(1.2f, 2.2f)).OnComplete([handle] {
        handle->Value()->SetActive(false);
        handle->Release();
    });
}

}  // namespace Lumo
