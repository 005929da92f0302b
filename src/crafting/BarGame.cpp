/*
 * Runs a marker to and fro along a bar of stretches parsed from config, and reports the type of
 * the stretch it halts on. initGame rebuilds the bar and resets the run; onUpdate then feeds frame
 * time to advance while isgameing is set. stop only stores the callback and raises a flag, so the
 * slowing, the halt and the report happen in later calls of advance.
 */
#include "crafting/BarGame.h"

#include <cmath>

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Widget.h"

namespace velmora {
namespace {

// A stretch's type is its index here, so initGame drops types outside 0 to 2.
constexpr std::array<const char*, 3> kTemplates{"tiao_01", "tiao_02", "tiao_03"};
/// Each stretch is drawn a little wider, so that neighbours meet without a seam.
constexpr float kOverlap = 2;

}  // namespace

VELMORA_COMPONENT(BarGame);

void BarGame::initGame(const JsonData& conf) {
    _conf = conf;
    hide("material");
    SceneObject& game = object("game");
    for (SceneObject* drawn : game.children()) {
        drawn->setParent(nullptr);
        drawn->destroy();
    }
    currentSpeed = float(conf["speed"].toInt());
    deceleration = float(conf["deceleration"].toInt());
    segs.clear();
    // Entries are start_end_type, joined by commas: "0_120_1,120_300_0" gives two stretches, the
    // first drawn 122 wide. max follows the last one kept, so they must be listed from left to
    // right.
    for (const std::string& part : text::split(conf["segment"].toText(), ',')) {
        const std::vector<std::string> fields = text::split(part, '_');
        if (fields.size() < 3) continue;
        const segment stretch{parseFloat(fields[0]), parseFloat(fields[1]), parseInt(fields[2])};
        if (stretch.type < 0 || stretch.type >= int(kTemplates.size())) continue;
        segs.push_back(stretch);
        max = stretch.end;
        SceneObject& drawn = object(kTemplates[std::size_t(stretch.type)]).clone(&game);
        drawn.setActive(true);
        drawn.setLocalScale({1, 1, 1});
        drawn.setLocalPosition({stretch.start, 0, 0});
        drawn.require<Widget>().setWidth(std::trunc(stretch.end - stretch.start) + kOverlap);
    }
    SceneObject& marker = object("xuanzhong");
    marker.setParent(&object());
    marker.setLocalPosition({0, 0, 0});
    isright = true;
    isgameing = true;
    isStoping = false;
}

void BarGame::stop(CallbackOf<int> cb) {
    isStoping = true;
    _finishcb = std::move(cb);
}

float BarGame::markerX() const {
    return object("xuanzhong").localPosition().x;
}

void BarGame::onUpdate() {
    if (isgameing) advance(Time::unscaledDelta());
}

void BarGame::advance(float dt) {
    SceneObject& marker = object("xuanzhong");
    const float a = marker.localPosition().x;
    if (isStoping) {
        currentSpeed -= dt * deceleration;
        // The test uses the place before this frame's step. Both ends count, so on a shared edge
        // the stretch listed first wins; in a gap there is no result yet and the search runs again
        // next frame.
        if (currentSpeed <= 0 && _finishcb) {
            for (const segment& stretch : segs) {
                if (stretch.start <= a && a <= stretch.end) {
                    isgameing = isStoping = false;
                    // Emptied before the call, so that the callback can hand a new one to stop
                    // without losing it.
                    const CallbackOf<int> finished = std::exchange(_finishcb, {});
                    finished(stretch.type);
                    return;
                }
            }
        }
    }
    const float d = dt * currentSpeed;
    float x = a;
    if (isright) {
        x = a + d;
        // Turns back at the right end: with max 300, a 295 and d 12, the sum 307 becomes 300 - 7 =
        // 293.
        if (x > max) {
            x = max - std::fmod(a + d, max);
            isright = false;
        }
    } else {
        x = a - d;
        if (x < 0) {
            x = std::fabs(x);
            isright = true;
        }
    }
    // Cut to a whole number every frame, so that a slow marker creeps only leftwards.
    marker.setLocalPosition({std::trunc(x), 0, 0});
}

}  // namespace velmora
