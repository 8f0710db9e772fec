/*
 * Turns files into JSON objects and back through Files, reporting trouble as an empty object or as
 * false.
 */
#include "platform/JsonFile.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/Files.h"

namespace Platform::JsonFile {

nlohmann::json Read(const std::filesystem::path& file) {
    constexpr std::size_t sizeLimit = 1 << 20;
    constexpr int depthLimit = 8;
    const Bytes content = Files::Read(file, sizeLimit).value_or(Bytes{});
    // Returning false drops only the part that is nested too deeply and keeps the rest of the
    // file.
    const auto isShallow = [](int depth, auto, auto&) { return depth <= depthLimit; };
    // With exceptions off, a syntax error gives a discarded value, which is no object and so ends
    // as the empty one below.
    const nlohmann::json object = nlohmann::json::parse(content, isShallow, false);
    return object.is_object() ? object : nlohmann::json::object();
}

bool Write(const std::filesystem::path& file, const nlohmann::json& object) {
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw
    // here.
    const std::string text = object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    const ErrorText error = Files::Write(file, AsBytes(text));
    if (!error.empty()) fmt::print(stderr, "{}\n", error);
    return error.empty();
}

}  // namespace Platform::JsonFile
