/*
 * Turns YAML text into a tree of values that remember their file and line, counted from one. A
 * recursive walk builds scalars, lists and maps, sharing one string for the file name. Errors of
 * the YAML library leave as a DataError that starts with file and line.
 */
#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <charconv>

#include "engine/reflect/Value.h"

namespace Engine {
namespace {

template <class T>
bool ParseWhole(const std::string& text, T& number) {
    // The number must use up the text: "12px" parses as 12 but stops early, so it stays text.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

Value ConvertScalar(const YAML::Node& node) {
    const std::string& text = node.Scalar();
    const bool isQuoted = node.Tag() == "!";
    if (isQuoted) return text;
    if (text == "true" || text == "false") return text == "true";
    // from_chars would also read "inf" and "nan" as numbers; without a digit they stay words.
    if (text.find_first_of("0123456789") == std::string::npos) return text;
    if (int64_t integer = 0; ParseWhole(text, integer)) return integer;
    if (double real = 0; ParseWhole(text, real)) return real;
    return text;
}

Value Convert(const YAML::Node& node, const std::shared_ptr<const std::string>& file) {
    Value value;
    if (node.IsScalar()) value = ConvertScalar(node);
    if (node.IsSequence()) {
        value = Value::List();
        for (const YAML::Node& item : node) value.Add(Convert(item, file));
    }
    if (node.IsMap()) {
        value = Value::Map();
        for (const auto& entry : node) {
            // Looked up before Set, after which the key would be found in any case.
            const bool isRepeated = value.Find(entry.first.Scalar()) != nullptr;
            Value& item = value.Set(entry.first.Scalar(), Convert(entry.second, file));
            // Replaces the line of the value with that of its key.
            item.SetOrigin(file, entry.first.Mark().line + 1);
            if (isRepeated) item.Fail("the key stands twice");
        }
    }
    value.SetOrigin(file, node.Mark().line + 1);
    return value;
}

}  // namespace

Value Value::FromYaml(const std::string& text, const std::string& fileName) {
    try {
        return Convert(YAML::Load(text), std::make_shared<const std::string>(fileName));
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

}  // namespace Engine
