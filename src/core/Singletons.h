#pragma once

#include "core/CommonBehaviour.h"

namespace Lumo {

/// A component of which the first one survives every scene load, and later ones destroy their nodes.
/// A subclass that overrides `OnCreated` calls this one first, and returns when `Instance()` is not itself.
template <class T, class Base = CommonBehaviour>
class PersistentSingleton : public Base {
public:
    /// Empty until scene data has made one.
    static Ref<T> Instance() { return _instance; }

protected:
    void OnCreated() override {
        if (_instance && _instance != this) return this->GetNode().Destroy();
        _instance = static_cast<T*>(this);
        this->GetNode().KeepAcrossScenes();
        Base::OnCreated();
    }

private:
    static inline Ref<T> _instance;
};

/// A component that a scene has one of, found through `Instance()` from its creation until its destruction.
/// A subclass that overrides `OnCreated` calls this one first.
template <class T, class Base = CommonBehaviour>
class SceneSingleton : public Base {
public:
    static Ref<T> Instance() { return _instance; }

protected:
    void OnCreated() override {
        _instance = static_cast<T*>(this);
        Base::OnCreated();
    }

private:
    static inline Ref<T> _instance;
};

}  // namespace Lumo
