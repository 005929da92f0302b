#pragma once

#include "foundation/records/Stories.h"
#include "platform/base/Geometry.h"
#include "screen/View.h"

namespace velmora {

/// Plays a story scene: scrolling text, dialogue between portraits with its log, choices and shakes.
class StroyView : public View {
public:
    void init();
    void doStory(std::shared_ptr<CardStoryVO> csv, Callback finish);
    void nextStep();
    /// Goes on with another file, keeping the portraits, the background and the log.
    void selectStory(int storyId);

    void showlog();
    void hideLog();

protected:
    void onUpdate() override;

private:
    enum class Page { Scroll, Dialogue, Choice, Log };

    void showPage(Page page);
    void doScroll(const CardStoryAction& action);
    void doDuiBai(const CardStoryAction& action);
    void doSelect(const CardStoryAction& action);
    void doShake(const CardStoryAction& action);
    void updateScroll();
    void updateDuiBai();
    void updateShake();
    void waitClick();
    void skip();

    /// Null for a position that has no portrait.
    Picture* portrait(int pos) const;
    void showPortraits(const CardStoryAction& action);
    static void showHeadIcon(Picture& head, const std::string& path, int pos);

    std::shared_ptr<CardStoryVO> _curren;
    std::size_t _step = 0;
    std::shared_ptr<CardStoryAction> _currentAction;
    Callback _finish;

    Ref<SceneObject> _shakeObject;
    Vec3 _oldpos;
    double _startTime = 0;
};

}  // namespace velmora
