#pragma once

#include "foundation/config/Row.h"
#include "screen/View.h"

namespace velmora {

class ChapterRenderVL;
class DungeonListVL;
enum class UserChangeType;
struct config_chapter;

/// The activity chapters: their list, and in its place the stages of the one that is chosen.
class ChapterSelectVL : public View {
public:
    /// Goes straight on to that chapter when it is open.
    void init(int chapterId, int dungeonId);
    /// For the controller to call before it destroys the screen.
    void destory();

private:
    void showDiamonds(UserChangeType change);
    void installData(int chapterToEnter);
    ChapterRenderVL& addCell();
    void selectOneChapter(Row<config_chapter> cp);
    void showDungeonList(Row<config_chapter> cp);
    void destoryDungeonList();
    void showDescription();
    void backClick();

    Ref<DungeonListVL> dungeonList;
    Row<config_chapter> _lastOpenChapter;
    Vec2 _dragPos;
    bool return_show_before = false;
};

}  // namespace velmora
