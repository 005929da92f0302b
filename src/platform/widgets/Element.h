#pragma once

#include <optional>

#include "platform/engine/Component.h"

namespace velmora {

/// What panels and widgets share: an alpha that fades everything below them, and a depth.
class Element : public Component {
public:
    float alpha() const { return alpha_; }
    void setAlpha(float alpha);
    /// Its own alpha times that of every panel and widget above it.
    float finalAlpha() const;

    /// Greater depths are drawn later, equal ones in tree order. A widget without a depth of its own has that of the
    /// widget above it in its panel, and a panel that of the panel above it.
    int depth() const { return depth_ ? *depth_ : inheritedDepth(); }
    void setDepth(int depth) { depth_ = depth; }
    std::optional<int> ownDepth() const { return depth_; }

    static void describe(Members<Element>& members);

protected:
    virtual int inheritedDepth() const = 0;

private:
    float alpha_ = 1;
    std::optional<int> depth_;
};

}  // namespace velmora
