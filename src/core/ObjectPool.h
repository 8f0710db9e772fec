#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/Lumo.h"
#include "engine/reflect/Object.h"

namespace Lumo {

template <class T>
class ObjectPool;

/// A pooled value and the way back to its pool.
template <class T>
class ObjectPoolWrapper : public std::enable_shared_from_this<ObjectPoolWrapper<T>> {
public:
    explicit ObjectPoolWrapper(ObjectPool<T>& pool, T value = {}) : _parent(&pool), _value(std::move(value)) {}

    const T& Value() const { return _value; }
    void SetValue(T value) { _value = std::move(value); }
    /// Once for each take. Does nothing when the pool is gone.
    void Release() {
        if (_parent) _parent->Release(this->shared_from_this());
    }

private:
    Ref<ObjectPool<T>> _parent;
    T _value;
};

template <class T>
using PoolHandle = std::shared_ptr<ObjectPoolWrapper<T>>;

/// A stack of idle objects that are costly to build. Set the counts and hooks first and the factory last,
/// because that makes the initial objects. Scene objects are pooled as `ObjectPool<Ref<X>>`.
template <class T>
class ObjectPool : public Object {
public:
    using CreateFunc = std::function<T()>;
    using ActionFunc = std::function<void(const T&)>;
    using ActionFuncWrapper = std::function<void(const PoolHandle<T>&)>;
    struct ObjectPoolException : std::logic_error {
        using logic_error::logic_error;
    };

    ObjectPool() = default;
    /// Serves exactly these values, the last one first.
    explicit ObjectPool(const std::vector<T>& array)
        : InitializeCreateCount(static_cast<int>(array.size())), _isInitialized(true) {
        for (const T& value : array) objects.push_back(std::make_shared<ObjectPoolWrapper<T>>(*this, value));
    }
    explicit ObjectPool(CreateFunc func, int initCount = 10) : InitializeCreateCount(initCount) {
        SetOnCreate(std::move(func));
    }

    const CreateFunc& OnCreate() const { return _onCreate; }
    void SetOnCreate(CreateFunc func) {
        _onCreate = std::move(func);
        if (!std::exchange(_isInitialized, true)) Stock(InitializeCreateCount);
    }

    PoolHandle<T> Take() {
        if (!_isInitialized) throw ObjectPoolException("Not Initialize Pool. Please assign OnCreate Function");
        PoolHandle<T> handle = objects.empty() ? Expand() : Pop();
        if (OnTake) OnTake(handle->Value());
        if (OnTakeWrapper) OnTakeWrapper(handle);
        return handle;
    }

    void Release(PoolHandle<T> handle) {
        if (OnRelease) OnRelease(handle->Value());
        objects.push_back(std::move(handle));
    }

    /// Discards idle objects down to about the initial count.
    void Reset() {
        const int idle = static_cast<int>(objects.size());
        for (int i = std::max(_createCount - idle, InitializeCreateCount); i <= idle && !objects.empty(); ++i) {
            const PoolHandle<T> handle = Pop();
            if (OnObjectDestroy) OnObjectDestroy(handle->Value());
        }
    }

    void Dispose() {
        for (size_t i = objects.size(); OnObjectDestroy && i > 0; --i) OnObjectDestroy(objects[i - 1]->Value());
        if (OnPoolDestroy) OnPoolDestroy();
    }

    /// The objects that were stocked; the one that an expansion hands out directly is not counted.
    int TotalCreated() const { return _createCount; }
    /// The idle stack, whose top is the last.
    const std::vector<PoolHandle<T>>& Objects() const { return objects; }

    ActionFunc OnTake;
    ActionFuncWrapper OnTakeWrapper;
    ActionFunc OnRelease;
    ActionFunc OnObjectDestroy;
    std::function<void()> OnPoolDestroy;
    int InitializeCreateCount = 10;
    int ExpandCreateCount = 10;

private:
    void Stock(int count) {
        if (!_onCreate) throw ObjectPoolException("Not Support Create More Objects");
        _createCount += count;
        for (int i = 0; i < count; ++i) objects.push_back(Make());
    }
    PoolHandle<T> Expand() {
        Stock(std::max(ExpandCreateCount - 1, 0));
        return Make();
    }
    PoolHandle<T> Make() { return std::make_shared<ObjectPoolWrapper<T>>(*this, _onCreate()); }
    PoolHandle<T> Pop() {
        PoolHandle<T> handle = std::move(objects.back());
        objects.pop_back();
        return handle;
    }

    CreateFunc _onCreate;
    int _createCount = 0;
    bool _isInitialized = false;
    std::vector<PoolHandle<T>> objects;
};

}  // namespace Lumo
