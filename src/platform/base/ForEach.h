#pragma once

/// Expands to `macro(context, item)` for each of up to 85 items.
#define VELMORA_FOR_EACH(macro, context, ...) VELMORA_RESCAN(VELMORA_FOR_NEXT(macro, context, __VA_ARGS__))

#define VELMORA_FOR_NEXT(macro, context, item, ...) \
    macro(context, item) __VA_OPT__(VELMORA_FOR_AGAIN VELMORA_PARENTHESES(macro, context, __VA_ARGS__))
#define VELMORA_FOR_AGAIN() VELMORA_FOR_NEXT
#define VELMORA_PARENTHESES ()
#define VELMORA_RESCAN(...) VELMORA_RESCAN_2(VELMORA_RESCAN_2(VELMORA_RESCAN_2(VELMORA_RESCAN_2(__VA_ARGS__))))
#define VELMORA_RESCAN_2(...) VELMORA_RESCAN_1(VELMORA_RESCAN_1(VELMORA_RESCAN_1(VELMORA_RESCAN_1(__VA_ARGS__))))
#define VELMORA_RESCAN_1(...) VELMORA_RESCAN_0(VELMORA_RESCAN_0(VELMORA_RESCAN_0(VELMORA_RESCAN_0(__VA_ARGS__))))
#define VELMORA_RESCAN_0(...) __VA_ARGS__
