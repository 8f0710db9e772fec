#pragma once

#include <string>
#include <string_view>

namespace Drive {

/// A line of a script, read from left to right. What is missing or malformed throws `Failure`.
class Words {
public:
    explicit Words(std::string_view line);

    bool IsEmpty() const { return _rest.empty(); }
    /// Up to the next space that stands outside parentheses. `what` names it in a failure.
    std::string Next(std::string_view what);
    /// A number that is not negative.
    double Number(std::string_view what);
    /// Everything left, spaces included.
    std::string Rest(std::string_view what);
    /// Takes the next word if it is `word`.
    bool Skip(std::string_view word);
    void ExpectEnd() const;

private:
    std::string _rest;
};

}  // namespace Drive
