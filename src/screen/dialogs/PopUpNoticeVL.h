#pragma once

#include <string>

#include "screen/View.h"

namespace velmora {

/// The announcement board: a scrolling list of titled entries.
class PopUpNoticeVL : public View {
public:
    void init();
    /// An entry that is not exactly a title and a body is skipped.
    void installData(std::string_view notice);

private:
    void addEntry(std::string title, std::string body);
    Routine layOutEntries();
};

}  // namespace velmora
