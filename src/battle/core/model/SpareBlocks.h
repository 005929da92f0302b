#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace velmora {

/// The blocks of the hits and buffs that a fight makes, given back to the thread that frees them and taken again by
/// its next ones: a fight makes thousands, each held for a few steps or rounds. The lists live in plain thread storage,
/// so that a block freed while the thread ends, after its spares have gone, goes back to the heap. One list for each
/// size of block.
template <std::size_t Size>
struct SpareBlocks {
    struct Spare {
        Spare* next;
    };
    /// Enough for the hits in flight and the buffs in force at once, more than a fight holds. None under the address
    /// sanitizer, so that a hit or a buff used after it was freed is still caught.
#ifdef __SANITIZE_ADDRESS__
    static constexpr std::size_t kMostKept = 0;
#else
    static constexpr std::size_t kMostKept = 256;
#endif
    static thread_local inline Spare* first = nullptr;
    static thread_local inline std::size_t count = 0;
    static thread_local inline bool isClosed = false;

    /// Frees the spares as the thread ends.
    struct Closer {
        ~Closer() {
            isClosed = true;
            while (first)
                ::operator delete(std::exchange(first, first->next));
            count = 0;
        }
    };
    static thread_local inline Closer closer;
};

/// Hands out `SpareBlocks` for one object with its counts, as `std::allocate_shared` asks, and the heap's for anything
/// else.
template <class T>
struct SpareAllocator {
    using value_type = T;

    SpareAllocator() = default;
    template <class U>
    SpareAllocator(const SpareAllocator<U>&) {}

    T* allocate(std::size_t n) {
        using Spares = SpareBlocks<sizeof(T)>;
        static_assert(sizeof(T) >= sizeof(typename Spares::Spare));
        // Blocks of one size are shared by every type of that size, so none may ask for more than the heap's own.
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        if (n == 1 && Spares::first) {
            --Spares::count;
            return static_cast<T*>(static_cast<void*>(std::exchange(Spares::first, Spares::first->next)));
        }
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* block, std::size_t n) {
        using Spares = SpareBlocks<sizeof(T)>;
        if (n != 1 || Spares::isClosed || Spares::count == Spares::kMostKept) return ::operator delete(block);
        // A thread may free blocks that it did not take, and must free its list as it ends too.
        if (Spares::count == 0) static_cast<void>(&Spares::closer);
        Spares::first = ::new (static_cast<void*>(block)) typename Spares::Spare{Spares::first};
        ++Spares::count;
    }

    template <class U>
    bool operator==(const SpareAllocator<U>&) const {
        return true;
    }
};

}  // namespace velmora
