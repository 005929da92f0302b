#pragma once

namespace velmora {

/// One zone of the forge's timing bar.
struct segment {
    float start = 0;
    float end = 0;
    /// 0 to 2: its picture, and what a stop inside it reports.
    int type = 0;
};

}  // namespace velmora
