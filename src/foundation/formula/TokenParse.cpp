#include "foundation/formula/TokenParse.h"

#include <memory>

#include "foundation/formula/Formula.h"
#include "platform/base/OrderedMap.h"

namespace velmora::TokenParse {

float parseT(std::string_view raw, const Value& data) {
    // By pointer, because a member that one formula reads may itself evaluate another.
    thread_local OrderedMap<std::string, std::unique_ptr<const Formula>> known;
    const auto* formula = known.tryGet(raw);
    if (!formula) formula = &known.add(std::string(raw), std::make_unique<const Formula>(raw));
    return (*formula)->evaluate(data);
}

}  // namespace velmora::TokenParse
