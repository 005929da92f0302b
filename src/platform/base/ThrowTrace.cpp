#include "platform/base/ThrowTrace.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kMaxFrames = 32;
thread_local std::array<void*, kMaxFrames> frames;
thread_local int frameCount = 0;

}  // namespace

// By the time an exception is caught its stack is gone, so the linker routes every `throw` of ours through here.
extern "C" [[noreturn]] void __real___cxa_throw(void* exception, void* type, void (*destructor)(void*));
extern "C" [[noreturn]] void __wrap___cxa_throw(void* exception, void* type, void (*destructor)(void*)) {
    frameCount = backtrace(frames.data(), kMaxFrames);
    __real___cxa_throw(exception, type, destructor);
}

namespace velmora {

std::string lastThrowTrace() {
    // The standard library throws past the wrapper; then the place that caught it is the best there is.
    if (frameCount == 0) frameCount = backtrace(frames.data(), kMaxFrames);

    std::string trace;
    for (int i = 1; i < frameCount; ++i) {
        Dl_info info{};
        if (dladdr(frames[i], &info) && info.dli_sname) trace += "  at " + readableName(info.dli_sname) + '\n';
    }
    frameCount = 0;
    return trace;
}

std::string readableName(const char* symbol) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : symbol;
}

}  // namespace velmora
