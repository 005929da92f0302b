#pragma once

#include <deque>
#include <string>

#include "screen/View.h"

namespace velmora {

/// A strip that opens, lets the waiting texts pass from right to left one by one, and closes. It is active only while
/// it has work.
class BroadCastVL : public View {
public:
    void addMsg(std::string msg);

private:
    Routine run();
    Routine showNext();
    Routine resizeStrip(float width);

    std::deque<std::string> msgs;
    RoutineHandle running_;
};

}  // namespace velmora
