#pragma once

#include <functional>

#include "core/Lumo.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Routine.h"

namespace Lumo {

/// One argument of an `EventDelegate`: a literal, or a member of an object that is read at each call.
class EventDelegateParameter {
public:
    enum class ParameterType { OBJECT, CHAR, STRING, SBYTE, SHORT, INTEGER, LONG, BYTE, FLOAT, DOUBLE, BOOL, ENUM };

    EventDelegateParameter() = default;
    /// `field` names a field or a parameterless method; empty stands for `obj` itself.
    EventDelegateParameter(Object* obj, std::string field) : _obj(obj), _field(std::move(field)) {}
    explicit EventDelegateParameter(Value val, ParameterType type = ParameterType::OBJECT)
        : _type(type), mValue(std::move(val)) {}

    Value value() const;
    void SetValue(Value val) { mValue = std::move(val); }
    /// Whether a method's parameter of that type takes it. `OBJECT` matches all.
    bool isMatch(const Codec& parameter) const { return _type == ParameterType::OBJECT || _type == TypeOf(parameter); }
    static ParameterType TypeOf(const Codec& parameter);

private:
    friend class EventDelegate;

    Ref<Object> _obj;
    std::string _field;
    ParameterType _type = ParameterType::OBJECT;
    Value mValue;
};

/// An entry of a callback list: a method of an object by name, or a callback from code.
/// In scene data it is a `Binding` that may add `delay` and `oneShot`; an argument may be `{obj: path, field: name}`.
class EventDelegate : public std::enable_shared_from_this<EventDelegate> {
public:
    /// Functions cannot be compared, so a callback is the same one only when it is the same object.
    using Callback = std::shared_ptr<const std::function<void()>>;
    static Callback Wrap(std::function<void()> call) {
        return std::make_shared<std::function<void()>>(std::move(call));
    }

    EventDelegate() = default;
    explicit EventDelegate(Callback call) { Set(std::move(call)); }
    EventDelegate(Object* target, std::string methodName) { Set(target, std::move(methodName)); }

    /// Both forget all that it held, but for `delay` and `oneShot`.
    void Set(Callback call);
    void Set(Object* target, std::string methodName);
    void Clear() { Set(nullptr, {}); }

    Object* target() const { return mTarget; }
    void SetTarget(Object* target) { Set(target, mMethodName); }
    /// Keeps the parameters.
    void replaceTarget(Object* target);
    const std::string& methodName() const { return mMethodName; }
    void SetMethodName(std::string methodName) { Set(mTarget, std::move(methodName)); }
    std::vector<EventDelegateParameter>& parameters() { return mParameters; }
    const Callback& callback() const { return mCachedCallback; }
    /// Null when the target has no such method, which is reported once.
    const Method* methodInfo();

    bool isValid() const { return mCachedCallback || (mTarget && !mMethodName.empty()); }
    bool isEnabled() const;

    /// After `delay`, for which the entry must be held by a `std::shared_ptr`. False when nothing could be called.
    bool Execute();
    bool ExecuteDirect();
    /// Stops the last delayed run.
    void Cancel() { std::exchange(delayRoutine, {}).Stop(); }

    /// With null: whether it is not valid.
    bool Equals(const EventDelegate* other) const;
    /// "Class/Method".
    std::string ToString() const;
    /// "Class.Method" or "Class.Method(argument)".
    std::string HandlerName() const;

    void Read(const Value& from, const ReadContext& context);
    void CloneFrom(const EventDelegate& from, const CloneMap& map);

    float delay = 0;
    bool oneShot = false;

private:
    void ReportArguments(const std::exception& error) const;

    Ref<Object> mTarget;
    std::string mMethodName;
    std::vector<EventDelegateParameter> mParameters;
    Callback mCachedCallback;
    const Method* mMethod = nullptr;
    bool mCached = false;
    RoutineHandle delayRoutine;
};

}  // namespace Lumo
