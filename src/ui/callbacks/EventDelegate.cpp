/*
 * Binds a callback entry either to a code callback or to a named method of a reflected object, and
 * runs it at once or after a delay. `Execute` hands a delayed entry to a routine that ends in
 * `ExecuteDirect`; there the callback wins, and otherwise the method is looked up once by
 * `methodInfo`, the arguments are evaluated afresh and the call is made. Both `Set` overloads and
 * `replaceTarget` drop the cached lookup, so a new target or name is searched for again. `Read`
 * fills an entry from scene data, and `CloneFrom` redirects a copied one to the cloned objects.
 */
#include "ui/callbacks/EventDelegate.h"

#include <fmt/format.h>

#include "core/CommonUtility.h"
#include "engine/reflect/Coding.h"
#include "engine/scene/Component.h"

namespace Lumo {
namespace {

using ParameterType = EventDelegateParameter::ParameterType;

// The names stand in the order of `ParameterType`, whose value is the index: INTEGER is 5 and
// gives "int". A new enumerator needs its name at the same position.
std::string TypeName(ParameterType type) {
    static constexpr const char* names[] = {"object", "char", "string", "sbyte",  "short", "int",
                                            "long",   "byte", "float",  "double", "bool",  "enum"};
    return names[static_cast<int>(type)];
}

template <class List, class Name>
std::string Join(const List& list, std::string_view separator, Name name) {
    std::string joined;
    for (const auto& item : list) joined += (joined.empty() ? "" : std::string(separator)) + name(item);
    return joined;
}

// The entry is taken by value, so the coroutine owns a share of it through the wait, even if its
// list drops it meanwhile. It ends in `ExecuteDirect`, because `Execute` would see the same delay
// and wait again.
Routine RunLater(std::shared_ptr<EventDelegate> entry) {
    co_await WaitSecond::Get(entry->delay);
    entry->ExecuteDirect();
}

}  // namespace

// A stored literal wins over the object. Otherwise a field is tried before a parameterless method
// of that name, and when neither exists the object itself is the value.
Value EventDelegateParameter::value() const {
    if (!mValue.IsNull() || !_obj) return mValue;
    const ObjectView object = _obj->Reflect();
    if (const Field* field = object.type->FindField(_field)) return field->codec->write(field->In(object.address));
    if (const Method* method = object.type->FindMethod(_field, 0)) return method->Call(object);
    return Value::Of(_obj);
}

ParameterType EventDelegateParameter::TypeOf(const Codec& parameter) {
    switch (parameter.kind) {
        case Codec::Kind::Bool: return ParameterType::BOOL;
        case Codec::Kind::Char: return ParameterType::CHAR;
        case Codec::Kind::Int8: return ParameterType::SBYTE;
        case Codec::Kind::UInt8: return ParameterType::BYTE;
        case Codec::Kind::Int16: return ParameterType::SHORT;
        case Codec::Kind::Int32: return ParameterType::INTEGER;
        case Codec::Kind::Int64: return ParameterType::LONG;
        case Codec::Kind::Float: return ParameterType::FLOAT;
        case Codec::Kind::Double: return ParameterType::DOUBLE;
        case Codec::Kind::Text: return ParameterType::STRING;
        case Codec::Kind::Enum: return ParameterType::ENUM;
        default: return ParameterType::OBJECT;
    }
}

// An empty function is dropped like a null pointer, so the entry is then not valid instead of
// failing when it is called.
void EventDelegate::Set(Callback call) {
    Clear();
    if (call && *call) mCachedCallback = std::move(call);
}

void EventDelegate::Set(Object* target, std::string methodName) {
    replaceTarget(target);
    mMethodName = std::move(methodName);
    mParameters.clear();
    mCachedCallback.reset();
}

// The found `Method` belongs to the type of the old target, so it is forgotten together with the
// mark that a search took place.
void EventDelegate::replaceTarget(Object* target) {
    mTarget = target;
    mMethod = nullptr;
    mCached = false;
}

// The mark is set before the search, so a failure is remembered as null and not reported at each
// call. It is left alone while there is no target or name. Parameters changed after the first
// search do not start another one; `replaceTarget` does.
const Method* EventDelegate::methodInfo() {
    if (!mTarget || mMethodName.empty() || std::exchange(mCached, true)) return mMethod;
    const TypeInfo& type = *mTarget->Reflect().type;
    const auto matches = [](const EventDelegateParameter& given, const Codec* taken) { return given.isMatch(*taken); };
    for (const Method& method : type.methods) {
        const auto& taken = method.parameters;
        // `std::equal` with both ends also compares the lengths, so an overload with more or fewer
        // parameters does not match. Of several that match, the first wins.
        if (method.name == mMethodName &&
            std::equal(mParameters.begin(), mParameters.end(), taken.begin(), taken.end(), matches))
            return mMethod = &method;
    }
    Console::Error(fmt::format("Could not find method '{}' on {}", mMethodName, type.name));
    return nullptr;
}

// A component or a node answers for itself. With any other target, or none, only the presence of a
// callback counts.
bool EventDelegate::isEnabled() const {
    if (const auto* component = dynamic_cast<Component*>(target())) return component->IsEnabled();
    if (const auto* node = dynamic_cast<Node*>(target())) return node->IsActiveSelf();
    return mCachedCallback != nullptr;
}

bool EventDelegate::Execute() {
    if (delay <= 0) return ExecuteDirect();
    // A component hosts its own delayed run; for other targets, and for plain callbacks, the
    // common host is used. Only the newest handle is kept, so `Cancel` does not reach an earlier
    // run that still waits.
    auto* host = dynamic_cast<Component*>(target());
    Routine later = RunLater(shared_from_this());
    delayRoutine = host ? host->StartRoutine(std::move(later)) : CommonUtility::StartRoutine(std::move(later));
    return true;
}

bool EventDelegate::ExecuteDirect() {
    // The local copy keeps the function alive when the callback clears or resets this very entry.
    if (const Callback call = mCachedCallback) {
        (*call)();
        return true;
    }
    if (!mTarget || !methodInfo()) return false;
    std::vector<Value> mArgs;
    try {
        for (size_t i = 0; i < mParameters.size(); ++i)
            mArgs.push_back(mMethod->parameters[i]->resolve(mParameters[i].value(), {}));
    } catch (const DataError& error) {
        ReportArguments(error);
        return true;
    }
    // This stands outside the `try`, so what the method itself throws goes to the caller and is
    // not reported as a wrong argument.
    mMethod->Call(mTarget->Reflect(), mArgs);
    return true;
}

// Needs a target and a found method, as `ExecuteDirect` has by then. An argument read from an
// object is listed as "object", whatever its member holds, because only literals are stored with a
// type.
void EventDelegate::ReportArguments(const std::exception& error) const {
    const auto expected = [](const Codec* taken) { return TypeName(EventDelegateParameter::TypeOf(*taken)); };
    const auto received = [](const EventDelegateParameter& given) { return TypeName(given._type); };
    Console::Error(fmt::format("Error calling {}.{}: {}\n  Expected: {}\n  Received: {}", mTarget->Reflect().type->name,
                               mMethodName, error.what(), Join(mMethod->parameters, ", ", expected),
                               Join(mParameters, ", ", received)));
}

// Arguments, `delay` and `oneShot` are not compared: two entries that call one method of one
// object with different arguments are equal.
bool EventDelegate::Equals(const EventDelegate* other) const {
    if (!other) return !isValid();
    return mCachedCallback == other->mCachedCallback && mTarget == other->mTarget && mMethodName == other->mMethodName;
}

std::string EventDelegate::ToString() const {
    if (!mTarget) return mCachedCallback ? "[delegate]" : "";
    return fmt::format("{}/{}", mTarget->Reflect().type->name, mMethodName.empty() ? "[delegate]" : mMethodName);
}

// Arguments are evaluated now, so the text shows the present values of the members they refer to.
// Two arguments a and b give "Class.Method(a,b)".
std::string EventDelegate::HandlerName() const {
    if (!mTarget) return {};
    const std::string name = fmt::format("{}.{}", mTarget->Reflect().type->name, mMethodName);
    const auto text = [](const EventDelegateParameter& given) { return given.value().ToText(); };
    return mParameters.empty() ? name : fmt::format("{}({})", name, Join(mParameters, ",", text));
}

void EventDelegate::Read(const Value& from, const ReadContext& context) {
    Value plain = from;
    if (const Value* seconds = from.Find("delay")) delay = seconds->AsFloat();
    if (const Value* once = from.Find("oneShot")) oneShot = once->AsBool();
    // The binding is to see only its own keys, so the two that belong to the entry are taken out
    // first.
    plain.Erase("delay");
    plain.Erase("oneShot");

    Binding binding;
    binding.Find(plain, context);
    if (binding.arguments.size() != binding.method->parameters.size()) from.Fail("the handler takes an argument");
    // `Set` empties the parameters, so the arguments can only be added after it. It leaves the
    // `delay` and `oneShot` that were read above.
    Set(binding.target, std::string(binding.method->name));
    for (size_t i = 0; i < binding.arguments.size(); ++i) {
        const Value& given = binding.arguments[i];
        const Codec& taken = *binding.method->parameters[i];
        if (given.Find("obj")) {
            const std::string field = given.Find("field") ? given["field"].AsText() : "";
            // Passed to the lookup as a filter, so that the object found has the named field or
            // parameterless method. Without a field name only a node will do.
            const auto hasMember = [&](Object* object) {
                const TypeInfo& type = *object->Reflect().type;
                return field.empty() ? IsA<Node>(object) : type.FindField(field) || type.FindMethod(field, 0);
            };
            Object* source = context.find(given["obj"].AsText(), hasMember);
            if (!source) given.Fail("no object with that member is found");
            mParameters.emplace_back(source, field);
        } else if (const Value literal = taken.resolve(given, context); literal.AsObject()) {
            // An object is kept as a reference with no field rather than as a literal, which lets
            // `CloneFrom` redirect it.
            mParameters.emplace_back(literal.AsObject(), "");
        } else {
            mParameters.emplace_back(literal, EventDelegateParameter::TypeOf(taken));
        }
    }
}

void EventDelegate::CloneFrom(const EventDelegate& from, const CloneMap& map) {
    *this = from;
    // The copied handle belongs to the pending run of `from`; kept, it would let `Cancel` on the
    // clone stop the original's run.
    delayRoutine = {};
    mTarget = map.Follow(mTarget);
    for (EventDelegateParameter& parameter : mParameters) parameter._obj = map.Follow(parameter._obj);
}

}  // namespace Lumo
