#include "engine/reflect/Value.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace Engine {

Value::Value(float value) : _kind(Kind::Real) {
    char digits[32];
    std::from_chars(digits, std::to_chars(digits, digits + sizeof digits, value).ptr, _real);
}

Value Value::List(std::vector<Value> items) {
    Value list;
    list._kind = Kind::List;
    list._items = std::move(items);
    return list;
}

Value Value::Map() {
    Value map;
    map._kind = Kind::Map;
    return map;
}

Value Value::Of(Object* object) {
    Value value;
    if (object) value._kind = Kind::Object;
    value._object = object;
    return value;
}

bool Value::AsBool() const {
    if (_kind != Kind::Bool) Fail("true or false is expected");
    return _integer != 0;
}

int64_t Value::AsInteger() const {
    if (_kind == Kind::Integer) return _integer;
    if (_kind != Kind::Real || _real != std::trunc(_real) || std::abs(_real) > 9e18) Fail("a whole number is expected");
    return static_cast<int64_t>(_real);
}

double Value::AsReal() const {
    if (!IsNumber()) Fail("a number is expected");
    return _kind == Kind::Real ? _real : static_cast<double>(_integer);
}

const std::string& Value::AsText() const {
    if (!IsText()) Fail("a text is expected");
    return _text;
}

std::string Value::ToText() const {
    return IsText() ? _text : ToJson();
}

Value& Value::Add(Value item) {
    return _items.emplace_back(std::move(item));
}

const Value* Value::Find(std::string_view key) const {
    if (!IsMap()) return nullptr;
    for (const Value& item : _items)
        if (item._key == key) return &item;
    return nullptr;
}

Value* Value::Find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value& Value::operator[](std::string_view key) const {
    static const Value null;
    const Value* found = Find(key);
    return found ? *found : null;
}

Value& Value::Set(std::string key, Value value) {
    _kind = Kind::Map;
    Value* known = Find(key);
    value._key = std::move(key);
    return known ? *known = std::move(value) : Add(std::move(value));
}

void Value::Erase(std::string_view key) {
    if (const Value* found = Find(key)) _items.erase(_items.begin() + (found - _items.data()));
}

void Value::Fail(std::string_view problem) const {
    const std::string origin = _file ? fmt::format("{}:{}: ", *_file, _line) : "";
    throw DataError(fmt::format("{}{}{}{}", origin, _key, _key.empty() ? "" : ": ", problem));
}

void Value::SetOrigin(std::shared_ptr<const std::string> file, int line) {
    _file = std::move(file);
    _line = line;
}

}  // namespace Engine
