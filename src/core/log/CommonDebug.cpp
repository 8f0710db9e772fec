/*
 * Turns values into text and writes them to the console at a level, with the context in brackets
 * behind when there is one. The message methods put Tag in front and go through TextOf and Show;
 * LogException goes straight to Show. Logs joins its values in one buffer kept between calls.
 */
#include "core/log/CommonDebug.h"

#include <fmt/format.h>

#include "core/log/CommonLog.h"
#include "engine/Console.h"

namespace Lumo {
namespace {

using Engine::Console::Level;

constexpr int JoinCapacity = 200;
/// Room for every digit of any number.
constexpr int NumberCapacity = 5200;

// The buffer must be big enough before the value is appended. A value with a size gets just that
// much room, so a text of three characters gets three; one without gets NumberCapacity.
std::string TextOf(const UString::Object& value) {
    const auto room = [](const auto& held) {
        if constexpr (requires { held.size(); }) return static_cast<int>(held.size());
        return NumberCapacity;
    };
    return UString(std::visit(room, value.Held)).Append(value).ToString();
}

void Show(Level level, const std::string& text, std::string_view context) {
    Engine::Console::Write(level, context.empty() ? text : fmt::format("{} ({})", text, context));
}

}  // namespace

std::string CommonDebug::Tag() {
    return "[" + DateTime::Now().ToString() + "]";
}

void CommonDebug::Log(const UString::Object& message, std::string_view context) {
    Show(Level::Information, Tag() + TextOf(message), context);
}

void CommonDebug::LogWarning(const UString::Object& message, std::string_view context) {
    Show(Level::Warning, Tag() + TextOf(message), context);
}

void CommonDebug::LogError(const UString::Object& message, std::string_view context) {
    Show(Level::Error, Tag() + TextOf(message), context);
}

void CommonDebug::Log(std::string_view typeName, std::string_view text, std::string_view color) {
    Log(fmt::format("<color={}><b>{}</b>  {}</color>", color, typeName, text));
}

void CommonDebug::Logs(std::initializer_list<UString::Object> values) {
    // A single value skips the joining buffer and so is not bound by JoinCapacity.
    if (values.size() == 1) return Log(*values.begin());
    static UString joined(JoinCapacity);
    joined.Clear();
    for (const UString::Object& value : values) {
        // The address tells the first value from the rest, so equal values still get their blank:
        // 7 and 7 give "7 7".
        if (&value != values.begin()) joined.Append(' ');
        joined.Append(value);
    }
    Log(joined);
}

void CommonDebug::LogException(const std::exception& exception, std::string_view context) {
    Show(Level::Exception, exception.what(), context);
}

void CommonDebug::Close() {
    CommonLog::Close();
}

}  // namespace Lumo
