/*
 * Converts vectors, colours, texts, enums and object references between their C++ form and data
 * values. Vectors, rectangles and colours share one pair of helpers that treat them as a run of
 * floats with named parts. Input that doesn't fit is reported through Fail on the value concerned.
 * Colour names come from a palette that can grow at run time and is shared by all readers.
 */
#include "engine/reflect/Coding.h"

#include <fmt/format.h>

#include <charconv>
#include <initializer_list>

namespace Engine {
namespace {

using Names = std::initializer_list<const char*>;

std::map<std::string, Color, std::less<>>& Palette() {
    // Made on first use, so colours can be defined even while other statics are being set up. The
    // transparent comparison allows look-ups by string_view without a copy.
    static std::map<std::string, Color, std::less<>> palette{
        {"white", Color::White()}, {"black", Color::Black()}, {"clear", Color::Clear()}};
    return palette;
}

void ReadParts(float* parts, Names names, const Value& from) {
    if (from.IsList() && from.Size() > names.size()) from.Fail("the list is too long");
    size_t i = 0;
    for (const char* name : names) {
        // Starting from (1, 2, 3), the list [7, 8] gives (7, 8, 3), the map {y: 5} gives (1, 5, 3)
        // and the number 4 gives (4, 4, 4).
        const Value* part = &from;
        if (from.IsMap()) part = from.Find(name);
        if (from.IsList()) part = i < from.Size() ? &from.Items()[i] : nullptr;
        if (part) parts[i] = part->AsFloat();
        ++i;
    }
}

Value WriteParts(const float* parts, Names names) {
    Value map = Value::Map();
    for (const char* name : names) map.Set(name, *parts++);
    return map;
}

}  // namespace

// Only for types that consist of floats alone, laid out in the order of the names, because the
// object is accessed as a float array.
#define PARTS_CODING(T, ...)                                                     \
    void Coding<T>::Read(T& to, const Value& from, const ReadContext&) {         \
        ReadParts(reinterpret_cast<float*>(&to), {__VA_ARGS__}, from);           \
    }                                                                            \
    Value Coding<T>::Write(const T& from) {                                      \
        return WriteParts(reinterpret_cast<const float*>(&from), {__VA_ARGS__}); \
    }
PARTS_CODING(Vec2, "x", "y")
PARTS_CODING(Vec3, "x", "y", "z")
PARTS_CODING(Vec4, "x", "y", "z", "w")
PARTS_CODING(Rect, "x", "y", "width", "height")

void Coding<Quat>::Read(Quat& to, const Value& from, const ReadContext&) {
    // Parts that are not given count as 0 here and do not keep their old value: [0, 90] is a turn
    // of (0, 90, 0).
    Vec4 parts{0};
    Engine::Read(parts, from);
    to = from.IsMap() ? Quat(parts.w, parts.x, parts.y, parts.z) : FromEuler(parts);
}

Value Coding<Quat>::Write(const Quat& from) {
    // Written as a map, which Read takes as the quaternion's own parts and not as angles.
    return Engine::Write(Vec4(from.x, from.y, from.z, from.w));
}

void Coding<Color>::Read(Color& to, const Value& from, const ReadContext&) {
    if (!from.IsText()) return ReadParts(&to.r, {"r", "g", "b", "a"}, from);
    const std::string_view text = from.AsText();
    const size_t blank = text.find(' ');
    // Without a blank the whole text is the colour.
    const auto color = ParseColor(text.substr(0, blank));
    if (!color) from.Fail(fmt::format("unknown colour '{}'", text));
    to = *color;
    // For "plum 0.5" reading starts behind the blank, and 0.5 replaces the alpha that the colour
    // brought along.
    if (blank != std::string_view::npos && std::from_chars(text.data() + blank + 1, text.end(), to.a).ec != std::errc())
        from.Fail("an alpha is expected behind the colour");
}

Value Coding<Color>::Write(const Color& from) {
    return WriteParts(&from.r, {"r", "g", "b", "a"});
}

void Coding<std::string>::Read(std::string& to, const Value& from, const ReadContext&) {
    if (from.IsList() || from.IsMap()) from.Fail("a text is expected");
    // Null becomes an empty text; other plain values, such as numbers, are accepted through
    // ToText.
    to = from.IsNull() ? "" : from.ToText();
}

Value Coding<std::string>::Write(const std::string& from) {
    return from;
}

void Coding<TextKey>::Read(TextKey& to, const Value& from, const ReadContext& context) {
    Engine::Read<std::string>(to, from);
    // An empty key is allowed, and nothing is checked when the context has no `knowsText`.
    if (!to.empty() && context.knowsText && !context.knowsText(to)) from.Fail("unknown text key '" + to + "'");
}

Value Coding<TextKey>::Write(const TextKey& from) {
    return std::string(from);
}

void Coding<Value>::Read(Value& to, const Value& from, const ReadContext&) {
    to = from;
}

Value Coding<Value>::Write(const Value& from) {
    return from;
}

int64_t ReadEnum(const Value& from, std::span<const EnumMember> members) {
    if (from.IsList()) {
        int64_t bits = 0;
        // Members worth 1 and 4 combine to 5; an empty list gives 0.
        for (const Value& item : from.Items()) bits |= ReadEnum(item, members);
        return bits;
    }
    // A number is taken as it is, without a check against the members.
    if (!from.IsText()) return from.AsInteger();
    for (const EnumMember& member : members)
        if (member.name == from.AsText()) return member.value;
    std::string known;
    for (const EnumMember& member : members) known += fmt::format(" {}", member.name);
    from.Fail(fmt::format("'{}' is none of{}", from.AsText(), known));
}

Object* ReadReference(const Value& from, const ReadContext& context, ObjectTest accepts) {
    if (from.IsNull() || from.GetKind() == Value::Kind::Object) return from.AsObject();
    // Without a `find` in the context, a path fails just like one that leads nowhere.
    Object* found = context.find ? context.find(from.AsText(), accepts) : nullptr;
    if (!found) from.Fail(fmt::format("'{}' names no object of the class that is needed", from.AsText()));
    return found;
}

std::optional<Color> ParseColor(std::string_view text) {
    // The palette comes first, and its names must match in case.
    if (const auto named = Palette().find(text); named != Palette().end()) return named->second;
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    // Stopping short of the end means a character that is no hexadecimal digit, as in "#12G456".
    if (std::from_chars(text.data() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
    // Six digits get an opaque alpha: "#FF8000" becomes FF8000FF, so red is 1, green 128 / 255,
    // blue 0 and alpha 1.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

void DefineColor(std::string name, Color color) {
    // Replaces a colour of the same name. A name with a blank in it can't be reached from data,
    // since the reader cuts the text at the first blank.
    Palette()[std::move(name)] = color;
}

}  // namespace Engine
