#include "bake/pictures/Svg.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <stdexcept>

#include "bake/frame/Job.h"

namespace Bake {

namespace {

constexpr int LargestSide = 8192;

void Check(GError* error) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

/// The value of every attribute whose name ends in `name`.
std::vector<std::string> ValuesOf(std::string_view text, const std::string& name) {
    std::vector<std::string> values;
    const std::string start = name + "=";
    for (size_t at = text.find(start); at != std::string_view::npos; at = text.find(start, at + 1)) {
        const size_t quote = at + start.size();
        if (quote >= text.size() || (text[quote] != '"' && text[quote] != '\'')) continue;
        values.emplace_back(text.substr(quote + 1, text.find(text[quote], quote + 1) - quote - 1));
    }
    return values;
}

void NoteReferences(Job& job, const std::string& path, std::string_view text, int depth = 0) {
    for (const std::string& reference : ValuesOf(text, "href")) {
        const std::string file = reference.substr(0, reference.find('#'));
        if (file.empty() || file.find(':') != std::string::npos) continue;
        if (file.find("../") != std::string::npos)
            throw std::runtime_error(file + " lies outside the drawing's folder");
        const std::string other = std::filesystem::path(path).replace_filename(file);
        const std::string bytes = job.Read(other);
        if (other.ends_with(".svg") && depth < 4) NoteReferences(job, other, bytes, depth + 1);
    }
}

/// From cairo's premultiplied words to straight bytes, in place.
void Straighten(Picture& picture) {
    for (size_t i = 0; i < picture.pixels.size(); i += 4) {
        uint8_t* pixel = &picture.pixels[i];
        uint32_t word;
        std::memcpy(&word, pixel, 4);
        const uint32_t alpha = word >> 24;
        for (int c = 0; c < 3 && alpha > 0; c++) {
            const uint32_t value = word >> (16 - 8 * c) & 255;
            pixel[c] = uint8_t(alpha == 255 ? value : std::min(255u, (value * 255 + alpha / 2) / alpha));
        }
        pixel[3] = uint8_t(alpha);
    }
}

}  // namespace

Svg::Svg(std::string_view text, const std::string& file) {
    GError* error = nullptr;
    GInputStream* stream = g_memory_input_stream_new_from_data(text.data(), gssize(text.size()), nullptr);
    GFile* base = file.empty() ? nullptr : g_file_new_for_path(file.c_str());
    RsvgHandle* handle = rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
    g_object_unref(stream);
    if (base) g_object_unref(base);
    Check(error);
    _handle.reset(handle, g_object_unref);

    if (const size_t root = text.find("<svg"); root != std::string_view::npos)
        _rootTag = text.substr(root, text.find('>', root) - root);
    std::replace_if(
        _rootTag.begin(), _rootTag.end(), [](char c) { return c == '\n' || c == '\t'; }, ' ');

    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &_width, &_height)) {
        gboolean hasViewBox = false;
        RsvgRectangle viewBox = {};
        rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
        _width = viewBox.width;
        _height = viewBox.height;
    }
    if (_width <= 0 || _height <= 0) throw std::runtime_error("the drawing gives no width and height");
}

Svg Svg::Load(Job& job, const std::string& path) {
    const std::string text = job.Read(path);
    try {
        NoteReferences(job, path, text);
        return Svg(text, job.Depend(path));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
}

std::string Svg::Attribute(const std::string& name) const {
    const auto values = ValuesOf(_rootTag, " " + name);
    return values.empty() ? "" : values.front();
}

Picture Svg::Render(double scale) const {
    return Render(std::max(1, int(std::lround(_width * scale))), std::max(1, int(std::lround(_height * scale))));
}

Picture Svg::Render(int width, int height) const {
    if (width < 1 || height < 1 || width > LargestSide || height > LargestSide)
        throw std::runtime_error("a picture's sides are from 1 to 8192 pixels");
    Picture picture(width, height);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(picture.pixels.data(), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* cairo = cairo_create(surface);
    cairo_scale(cairo, width / _width, height / _height);
    const RsvgRectangle viewport = {0, 0, _width, _height};
    GError* error = nullptr;
    rsvg_handle_render_document(static_cast<RsvgHandle*>(_handle.get()), cairo, &viewport, &error);
    cairo_destroy(cairo);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    Check(error);
    Straighten(picture);
    return picture;
}

}  // namespace Bake
