/*
 * Remembers the codec constructed last and hands it out, throwing until there is one.
 */
#include "platform/engine/graphics/art/ImageCodec.h"

#include "platform/base/Errors.h"

namespace velmora {
namespace {

// Constant initialisation lets a codec that is a static object register during start-up.
constinit const ImageCodec* installed = nullptr;

}  // namespace

ImageCodec::ImageCodec() {
    installed = this;
}

const ImageCodec& ImageCodec::instance() {
    if (!installed) throw StateError("this program cannot decode pictures");
    return *installed;
}

}  // namespace velmora
