#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/reflect/Value.h"

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

/// Builds a `Value` straight from the parser's events.
class Reader final : public nlohmann::json_sax<Json> {
public:
    Value Take() { return std::move(_root); }

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override {
        return value <= INT64_MAX ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Value::Map()); }
    bool start_array(size_t) override { return Open(Value::List()); }
    bool end_object() override { return end_array(); }
    bool end_array() override {
        _open.pop_back();
        return true;
    }
    bool key(string_t& key) override {
        _key = std::move(key);
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) override {
        throw DataError(error.what());
    }

private:
    static constexpr size_t MaxDepth = 200;

    bool Put(Value value) {
        if (_open.empty()) {
            _last = &(_root = std::move(value));
        } else {
            Value& parent = *_open.back();
            _last = parent.IsMap() ? &parent.Set(std::move(_key), std::move(value)) : &parent.Add(std::move(value));
        }
        return true;
    }
    bool Open(Value container) {
        if (_open.size() >= MaxDepth) throw DataError("the JSON is nested too deeply");
        Put(std::move(container));
        _open.push_back(_last);
        return true;
    }

    Value _root;
    Value* _last = nullptr;
    std::vector<Value*> _open;
    std::string _key;
};

Json Convert(const Value& value) {
    switch (value.GetKind()) {
        case Value::Kind::Bool: return value.AsBool();
        case Value::Kind::Integer: return value.AsInteger();
        // JSON has no infinite or undefined number, and a null in its place would make the record unreadable.
        case Value::Kind::Real: return std::isfinite(value.AsReal()) ? value.AsReal() : 0.0;
        case Value::Kind::Text: return value.AsText();
        case Value::Kind::List: {
            Json list = Json::array();
            for (const Value& item : value.Items()) list.push_back(Convert(item));
            return list;
        }
        case Value::Kind::Map: {
            Json map = Json::object();
            for (const Value& item : value.Items()) map[item.Key()] = Convert(item);
            return map;
        }
        default: return nullptr;
    }
}

}  // namespace

Value Value::FromJson(std::string_view text) {
    Reader reader;
    Json::sax_parse(text, &reader);
    return reader.Take();
}

std::string Value::ToJson(int indent) const {
    return Convert(*this).dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Engine
