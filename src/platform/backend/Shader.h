#pragma once

#include <string_view>

namespace velmora {

/// A linked GL program. Its vertex stage takes `position`, `uv` and `color`. It goes with the GL context.
class Shader {
public:
    enum Attribute { kPosition, kUv, kColor };

    /// The fragment stage sees `world`, `texel`, `tint` and the sampler `sheet`. Throws `StateError`.
    explicit Shader(std::string_view fragmentSource);

    void use() const;
    int uniform(const char* name) const;

private:
    unsigned program_;
};

}  // namespace velmora
