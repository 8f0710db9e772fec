#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Object.h"

namespace Engine {

/// Data that does not have the form its reader needs. The text opens with file and line where they are known.
struct DataError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A tree of plain data: what YAML and JSON are read into, and what described objects are read from.
class Value {
public:
    enum class Kind : uint8_t { Null, Bool, Integer, Real, Text, List, Map, Object };

    Value() = default;
    Value(bool value) : _kind(Kind::Bool), _integer(value) {}
    template <class T>
    requires std::is_integral_v<T> Value(T value) : _kind(Kind::Integer), _integer(static_cast<int64_t>(value)) {}
    Value(double value) : _kind(Kind::Real), _real(value) {}
    /// Keeps the float's shortest decimal form, so 0.1f is written as 0.1.
    Value(float value);
    Value(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}
    Value(const char* text) : Value(std::string(text)) {}
    static Value List(std::vector<Value> items = {});
    static Value Map();
    static Value Of(Object* object);

    /// Both throw `DataError`. Values read from YAML remember their file and line.
    static Value FromJson(std::string_view text);
    static Value FromYaml(const std::string& text, const std::string& fileName);
    /// On one line for an indent below 0.
    std::string ToJson(int indent = -1) const;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }
    bool IsText() const { return _kind == Kind::Text; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

    /// Each throws `DataError` for a value of another kind.
    bool AsBool() const;
    int64_t AsInteger() const;
    double AsReal() const;
    float AsFloat() const { return static_cast<float>(AsReal()); }
    const std::string& AsText() const;
    Object* AsObject() const { return _object; }
    /// A text as it is, any other scalar as JSON writes it.
    std::string ToText() const;

    /// The items of a list, or the values of a map in the order they were added. Empty for other kinds.
    const std::vector<Value>& Items() const { return _items; }
    std::vector<Value>& Items() { return _items; }
    size_t Size() const { return _items.size(); }
    Value& Add(Value item);

    /// The key under which this value stands in its map.
    const std::string& Key() const { return _key; }
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    /// Null for a missing key.
    const Value& operator[](std::string_view key) const;
    Value& Set(std::string key, Value value);
    void Erase(std::string_view key);

    /// Throws `DataError` with this value's file and line.
    [[noreturn]] void Fail(std::string_view problem) const;
    void SetOrigin(std::shared_ptr<const std::string> file, int line);
    void SetOrigin(const Value& other) { SetOrigin(other._file, other._line); }

private:
    Kind _kind = Kind::Null;
    int _line = 0;
    int64_t _integer = 0;
    double _real = 0;
    std::string _key;
    std::string _text;
    std::vector<Value> _items;
    Ref<Object> _object;
    std::shared_ptr<const std::string> _file;
};

}  // namespace Engine
