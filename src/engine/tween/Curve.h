#pragma once

#include <vector>

#include "engine/reflect/TypeInfo.h"

namespace Engine {

/// A smooth function through keys. In data: `[[time, value], ...]`, where a key may add its in and out slopes;
/// without them it is as smooth as it can be without overshooting, and level at both ends.
class Curve {
public:
    struct Key {
        float time = 0, value = 0, inSlope = 0, outSlope = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    /// Before the first key and after the last it keeps their values. 0 without keys.
    float Evaluate(float time) const;
    bool IsEmpty() const { return _keys.empty(); }
    float Duration() const { return _keys.empty() ? 0 : _keys.back().time; }
    const std::vector<Key>& Keys() const { return _keys; }

    void Read(const Value& from, const ReadContext& context);

private:
    std::vector<Key> _keys;
};

}  // namespace Engine
