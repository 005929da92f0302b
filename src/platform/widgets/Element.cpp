/*
 * Keeps an element's alpha within 0 to 1 and multiplies it with those above on each call, so
 * nothing is cached: 0.5 under 0.5 gives 0.25.
 */
#include "platform/widgets/Element.h"

#include "platform/engine/ComponentType.h"

namespace velmora {

void Element::setAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.f, 1.f);
}

float Element::finalAlpha() const {
    float product = 1;
    // One object can hold both a panel and a widget, and then both count.
    for (const SceneObject* holder = &object(); holder; holder = holder->parent())
        for (const Element* element : holder->getAll<Element>())
            product *= element->alpha_;
    return product;
}

void Element::describe(Members<Element>& members) {
    members.inherit<Component>();
    members.setting("depth", &Element::depth_);
}

}  // namespace velmora
