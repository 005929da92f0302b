/*
 * Plays a story as a chain of steps. `nextStep` takes the next action and sets up its page;
 * `onUpdate` then moves scrolls, dialogue and shakes along by the type of `_currentAction`, while
 * a choice waits for its buttons. When the actions run out, a further story is played in the same
 * view or the finish callback runs. `init` wires the buttons and is to come before `doStory`.
 */
#include "common/story/StroyView.h"

#include "common/story/StoryFiles.h"
#include "foundation/text/Lan.h"
#include "foundation/util/RandomUtil.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/Time.h"
#include "platform/engine/graphics/Display.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Typewriter.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/tween/Tweens.h"
#include "player/UserModel.h"
#include "screen/widgets/ScrollPressCapture.h"

namespace velmora {
namespace {

constexpr Vec2 kEdge = Display::kView.max;
/// Units a frame.
constexpr float kScrollSpeed = 0.8f, kHeldScrollSpeed = 10;
/// Characters a second.
constexpr int kReadingRate = 20, kHurriedRate = 1000;
constexpr int kLeft = 1, kMiddle = 2, kRight = 3;
constexpr float kPortraitFloor = -175;
constexpr float kPortraitFadeTime = 0.5f;
constexpr Color kListening{0.4f, 0.4f, 0.4f};
constexpr float kShakeTime = 0.8f, kShakeReach = 40;
constexpr int kLogRuleLength = 62;

std::string withPlayerName(std::string_view line) {
    const auto& profile = UserModel::instance().userInfo();
    return text::replaceAll(line, "{user_name}", profile ? profile->name : "");
}

// Rounded down, so 25 gives 12.
float wholeHalf(float length) {
    return std::floor(length / 2);
}

/// French answers are centred with blanks, to the length of the longer one.
std::string answerCaption(const std::string& answer, const std::string& other) {
    // Only the shorter answer is padded: one that is 4 characters shorter gets 2 blanks on each
    // side.
    const int spare = text::utf16Length(other) - text::utf16Length(answer);
    if (spare <= 0 || !Lan::instance().nowLan.starts_with("fr")) return answer;
    const int after = roundToInt(0.5 * spare);
    return std::string(std::size_t(spare - after), ' ') + answer + std::string(std::size_t(after), ' ');
}

}  // namespace

void StroyView::init() {
    // Emptied only here and not in `doStory`, so the log runs on through the stories that follow
    // one another.
    label("label_history").setText("");
    onClick("btn_log", &StroyView::showlog);
    onClick("btn_log_back", &StroyView::hideLog);
    onClick("btn_skip", &StroyView::skip);
}

void StroyView::doStory(std::shared_ptr<CardStoryVO> csv, Callback finish) {
    _curren = std::move(csv);
    _finish = std::move(finish);
    _step = 0;
    nextStep();
}

void StroyView::nextStep() {
    if (_step == _curren->actions.size()) {
        // The last action may name the story that follows in `option1`: "12" goes on to story 12,
        // while zero or text that is no number ends the scene. After a choice that field holds an
        // answer's caption, so it is not read.
        const bool mayChain = _currentAction && _currentAction->eventType != StoryEvent::Choice;
        const int next = mayChain ? tryParseInt(_currentAction->option1).value_or(0) : 0;
        return next > 0 ? selectStory(next) : _finish();
    }
    _currentAction = _curren->actions[_step++];
    const CardStoryAction& action = *_currentAction;
    // An action without a background keeps the one before.
    if (!action.bg.empty()) picture("Texture_bg").setPicture(action.bg);
    switch (action.eventType) {
        case StoryEvent::Scroll: return doScroll(action);
        case StoryEvent::Dialogue: return doDuiBai(action);
        case StoryEvent::Choice: return doSelect(action);
        case StoryEvent::Shake: return doShake(action);
        default: return;
    }
}

void StroyView::selectStory(int storyId) {
    std::shared_ptr<CardStoryVO> story;
    // A malformed story throws and a missing one gives null; both leave `story` empty, and the
    // scene then ends through `_finish` instead of getting stuck.
    log::guarded([&] { story = loadStory(storyId); });
    story ? doStory(story, _finish) : _finish();
}

void StroyView::onUpdate() {
    switch (_currentAction ? _currentAction->eventType : StoryEvent::None) {
        case StoryEvent::Scroll: return updateScroll();
        case StoryEvent::Dialogue: return updateDuiBai();
        case StoryEvent::Shake: return updateShake();
        default: return;
    }
}

void StroyView::showPage(Page page) {
    show("scroll", page == Page::Scroll);
    show("Story", page == Page::Dialogue || page == Page::Choice);
    show("selected", page == Page::Choice);
    show("log", page == Page::Log);
}

void StroyView::doScroll(const CardStoryAction& action) {
    showPage(Page::Scroll);
    Label& words = label("label_scroll");
    words.setText(withPlayerName(action.content));
    // Starts with the top of the text at the lower edge of the screen. The height depends on the
    // words, so they are set first. If the edge were at 320 and the text 200 high, it would travel
    // from -420 to just past 420.
    words.object().setLocalPosition({0, -kEdge.y - wholeHalf(words.height())});
}

void StroyView::updateScroll() {
    Label& words = label("label_scroll");
    const bool isHeld = component<ScrollPressCapture>("Texture_scroll").pressed();
    const float y = words.object().localPosition().y + (isHeld ? kHeldScrollSpeed : kScrollSpeed);
    words.object().setLocalPosition({0, y});
    if (y > wholeHalf(words.height()) + kEdge.y) nextStep();
}

void StroyView::doDuiBai(const CardStoryAction& action) {
    showPage(Page::Dialogue);
    // The arrow is also the sign that the line is complete, so it has to go before the next line
    // is typed.
    hide("Sprite_downArrow");
    const std::string name = withPlayerName(action.name), line = withPlayerName(action.content);
    label("Label_name").setText(name);
    Label& history = label("label_history");
    history.setText(
        fmt::format("{}    {}:\n            {}\n{}\n", history.text(), name, line, std::string(kLogRuleLength, '-')));
    showPortraits(action);

    label("Label_say").setText(line);
    auto& typewriter = object("Label_say").getOrAdd<Typewriter>();
    typewriter.charsPerSecond = kReadingRate;
    typewriter.reveal();
    // A click while the line is being typed only speeds it up; `updateDuiBai` replaces this
    // handler once the line is out.
    button("Story").onClick = bind(&typewriter, [&typewriter] { typewriter.charsPerSecond = kHurriedRate; });
}

void StroyView::updateDuiBai() {
    // The typewriter is gone from the label once it has finished. A visible arrow means that the
    // click is already awaited, so the lines below run once for each line of dialogue.
    if (object("Label_say").get<Typewriter>() || object("Sprite_downArrow").isActiveSelf()) return;
    waitClick();
    show("Sprite_downArrow");
}

void StroyView::waitClick() {
    onClick("Story", [this] {
        // Cleared before the step, since the next dialogue puts its own handler on this button and
        // clearing afterwards would remove that.
        button("Story").onClick.clear();
        nextStep();
    });
}

void StroyView::doSelect(const CardStoryAction& action) {
    showPage(Page::Choice);
    hide("Sprite_downArrow");
    label("Label_option1").setText(answerCaption(action.option1, action.option2));
    label("Label_option2").setText(answerCaption(action.option2, action.option1));
    // Each button keeps its story's number by value and so does not depend on the action.
    onClick("option1", [this, id = action.groupID1] { selectStory(id); });
    onClick("option2", [this, id = action.groupID2] { selectStory(id); });
}

void StroyView::doShake(const CardStoryAction& action) {
    showPage(Page::Dialogue);
    hide("Sprite_downArrow");
    showPortraits(action);
    const Picture* shaken = portrait(action.speaker);
    // A speaker outside the three places leaves nothing to shake, and the step is then a plain
    // pause of 0.8 seconds.
    _shakeObject = shaken ? &shaken->object() : nullptr;
    // Read after `showPortraits`, which may have moved the portrait.
    if (shaken) _oldpos = shaken->object().localPosition();
    _startTime = Time::realtime();
}

void StroyView::updateShake() {
    if (Time::realtime() - _startTime > kShakeTime) return nextStep();
    // Offset from the saved place and not from the last frame's, so the portrait does not drift
    // away.
    if (_shakeObject) _shakeObject->setLocalPosition(_oldpos + Vec3(RandomUtil::rand() * kShakeReach, 0));
}

Picture* StroyView::portrait(int pos) const {
    return pos >= kLeft && pos <= kRight ? &picture(fmt::format("texture_role{}", pos)) : nullptr;
}

void StroyView::showPortraits(const CardStoryAction& action) {
    showHeadIcon(*portrait(kLeft), action.image1, kLeft);
    showHeadIcon(*portrait(kMiddle), action.image2, kMiddle);
    showHeadIcon(*portrait(kRight), action.image3, kRight);
    // Has to follow the three calls above, which dim each portrait they show; the speaker is then
    // lit again.
    if (Picture* speaking = portrait(action.speaker)) speaking->setColor(Color::white().withAlpha(speaking->alpha()));
}

void StroyView::showHeadIcon(Picture& head, const std::string& path, int pos) {
    TweenAlpha::begin(head.object(), kPortraitFadeTime, path.empty() ? 0 : 1);
    // The old picture stays in place while it fades out.
    if (path.empty()) return;
    head.setPicture(path);
    // Keeps the present alpha, so that the colour does not disturb the fade just begun.
    head.setColor(kListening.withAlpha(head.alpha()));
    head.useNaturalSize();
    // Gives -1, 0 or 1 for left, middle and right. The outer portraits touch the screen's edges
    // and the middle one stands at 0; the natural size has to be set first, as the place depends
    // on it.
    const float side = float(pos - kMiddle);
    head.object().setLocalPosition(
        {side * (kEdge.x - wholeHalf(head.width())), kPortraitFloor + wholeHalf(head.height())});
    if (pos == kRight) head.object().setLocalScale({-1, 1, 1});
}

void StroyView::showlog() {
    showPage(Page::Log);
    scrollView("history").resetPosition();
}

void StroyView::hideLog() {
    showPage(Page::Dialogue);
}

void StroyView::skip() {
    // Taken out of the member before it runs, because the callback is to close this very view.
    std::exchange(_finish, nullptr)();
}

}  // namespace velmora
