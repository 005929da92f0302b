#pragma once

#include <string>

#include "foundation/config/Row.h"
#include "screen/View.h"

namespace velmora {

struct config_chapter;

/// One activity chapter in their list.
class ChapterRenderVL : public View {
public:
    /// Why the chapter is closed, by its unlock condition or by the calendar; empty when it is open.
    static std::string closedReason(const config_chapter& chapter);
    static std::string weekOpenConditionToStr(const std::string& week);

    /// A closed chapter gets no `selectCB`.
    void init(Row<config_chapter> chapter, CallbackOf<Row<config_chapter>> selectCB);
    /// Works once.
    void selectThis();

private:
    Row<config_chapter> cp;
    CallbackOf<Row<config_chapter>> callback;
};

}  // namespace velmora
