#pragma once

#include <array>
#include <stdexcept>
#include <string>

namespace Lumo {

/// Up to ten values held inline, so that passing them allocates nothing.
template <class T>
class StructArray {
public:
    static constexpr int SlotCount = 10;

    template <class... Values>
    explicit StructArray(int length, const Values&... values) : _slots{T(values)...}, _length(length) {}

    int Length() const { return _length; }

    /// Throws `std::out_of_range` from `Length()` on.
    T operator[](int index) const {
        if (index < 0 || index >= _length) ThrowOutOfRange(index);
        return index < SlotCount ? _slots[index] : T{};
    }

    /// Any of the ten slots may be written, whatever the length.
    void Set(int index, T value) {
        if (index < 0 || index >= SlotCount) ThrowOutOfRange(index);
        _slots[index] = std::move(value);
    }

private:
    [[noreturn]] void ThrowOutOfRange(int index) const {
        throw std::out_of_range(std::to_string(index) + " > " + std::to_string(_length));
    }

    std::array<T, SlotCount> _slots;
    int _length;
};

}  // namespace Lumo
