/*
 * Owns surfaces and text that SDL allocated, and frees each with SDL's function for it.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace velmora {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(char* text) const { SDL_free(text); }
};

template <class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

}  // namespace velmora
