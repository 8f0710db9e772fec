#pragma once

#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace Lumo {

/// A table's text breaks a rule; reading ends at that line.
struct DataParserException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Cuts a comma-separated text into lines and fields.
///
/// Empty lines are skipped and nothing is trimmed. A field that begins with " or ' runs to the next such quote that a
/// comma or the line's end follows; nothing is escaped. A final comma opens no further field.
class CSVLoaderBase {
public:
    /// The fields of one line. They are valid only during the call that hands them over.
    using Fields = std::span<const std::string_view>;
    using CSVParserCallback = std::function<void(Fields)>;

    virtual ~CSVLoaderBase() = default;

    /// Hands each line to `callback`, then calls `loadedCallback`. An absent text does neither.
    void Load(std::optional<std::string_view> text, const std::function<void()>& loadedCallback = {});

    CSVParserCallback callback;

private:
    void CollectLineData(std::string_view line);
    /// `field` is the rest of the line, from a quote that nothing closes.
    void CollectUnclosed(std::string_view field);

    std::vector<std::string_view> _lineList;
};

}  // namespace Lumo
