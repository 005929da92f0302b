/*
 * Keeps controller calls as data, a function's tag with its arguments, and hands them back last
 * in, first out. It only stores them; carrying one out is up to whoever pops it.
 */
#pragma once

#include <optional>
#include <vector>

#include "platform/base/Value.h"

namespace velmora {

enum class Controllers_Functions {
    LoadingController_showLoading,
    LoadingController_hideLoading,
    MainPageController_showMainPage,
    PreLoaderController_showPreloading,
    CreateController_showCreate,
    CreateController_hideCreate,
};

/// A call on a controller, with its arguments.
struct OneOp {
    Controllers_Functions cf{};
    Value::List pars;
};

class OPStack {
public:
    static OPStack& instance() {
        static OPStack stack;
        return stack;
    }

    void pushStack(OneOp op) { ops_.push_back(std::move(op)); }
    std::optional<OneOp> popStack() {
        // Taking the back of an empty vector is undefined, so an empty stack gives no value.
        if (ops_.empty()) return std::nullopt;
        OneOp last = std::move(ops_.back());
        ops_.pop_back();
        return last;
    }

private:
    std::vector<OneOp> ops_;
};

}  // namespace velmora
