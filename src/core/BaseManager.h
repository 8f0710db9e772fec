#pragma once

#include <type_traits>

namespace Lumo {

struct ManagerInterfaceBase {
    virtual ~ManagerInterfaceBase() = default;
};
struct ManagerUpdate : ManagerInterfaceBase {
    virtual void Update() = 0;
};
struct ManagerLateUpdate : ManagerInterfaceBase {
    virtual void LateUpdate() = 0;
};
struct ManagerFixedUpdate : ManagerInterfaceBase {
    virtual void FixedUpdate() = 0;
};

struct IPauseResumeBase {
    virtual ~IPauseResumeBase() = default;
};
struct IPause : virtual IPauseResumeBase {
    virtual void Pause() = 0;
};
struct IUnPause : virtual IPauseResumeBase {
    virtual void UnPause() = 0;
};

/// A plain manager that, while it exists, gets the frame calls whose interfaces it implements.
/// It lists those interfaces before this base, and passes `this` to the constructor.
class BaseManager {
public:
    BaseManager(const BaseManager&) = delete;
    virtual ~BaseManager();

protected:
    template <class Self>
    explicit BaseManager(Self* self)
        : _update(As<ManagerUpdate>(self)),
          _lateUpdate(As<ManagerLateUpdate>(self)),
          _fixedUpdate(As<ManagerFixedUpdate>(self)) {
        Register();
    }

private:
    friend class GameManager;
    template <class Interface, class Self>
    static Interface* As([[maybe_unused]] Self* self) {
        if constexpr (std::is_base_of_v<Interface, Self>) return self;
        return nullptr;
    }
    void Register();

    ManagerUpdate* _update;
    ManagerLateUpdate* _lateUpdate;
    ManagerFixedUpdate* _fixedUpdate;
};

}  // namespace Lumo
