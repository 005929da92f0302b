/*
 * Moves comment labels leftwards across the screen, lane by lane. RefreshTucao puts a comment into
 * a lane; onUpdate shifts the active labels and stores those that have left in cache_label, from
 * where RefreshTucao takes them again. Being in the cache marks a label as no longer flying, and
 * the name of the label's object carries its speed.
 */
#include "social/chat/ChatModify.h"

#include "foundation/text/Lan.h"
#include "foundation/util/RandomUtil.h"
#include "platform/base/Numbers.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"

namespace velmora {
namespace {

constexpr float kRightEdge = 570, kLeftEdge = -570, kSpaceWidth = 8;
constexpr int kSpeeds = 2;

bool isCached(const std::vector<Ref<Label>>& cache, const Label& label) {
    return std::ranges::any_of(cache, [&](const Ref<Label>& each) { return each.get() == &label; });
}

}  // namespace

VELMORA_COMPONENT(ChatModify);

void ChatModify::init() {
    uip = lan("UI_plz_input");
    onClick("btn_send", &ChatModify::send);
    hide("label_msg");
}

void ChatModify::RefreshTucao(const std::string& msg) {
    const int lane = RandomUtil::rand(kLanes) + 1;
    if (Label* flying = col_label[lane].get(); flying && !isCached(cache_label, *flying)) {
        // The new comment is appended behind enough spaces to start off screen. With the lane's
        // text ending at 410, (570 - 410) / 8 asks for 20 spaces; ending at 700 it gives -16. The
        // random distance is used whenever it is larger.
        const float end = flying->object().localPosition().x + flying->size().x;
        const int gap = std::max(int(kRightEdge - end) / int(kSpaceWidth),
                                 int(RandomUtil::range(float(minDistance), float(maxDistance))));
        flying->setText(flying->text() + std::string(std::size_t(std::max(gap, 0)), ' ') + msg);
        return;
    }
    Label* label = nullptr;
    if (const auto spare = std::ranges::find_if(
            cache_label, [](const Ref<Label>& each) { return each && !each->object().isActiveSelf(); });
        spare != cache_label.end()) {
        label = spare->get();
        cache_label.erase(spare);
    } else {
        SceneObject& copy = object("label_msg").clone(&object());
        copy.setLocalScale({1, 1, 1});
        label = &copy.require<Label>();
    }
    // Starts to the right of kRightEdge. Lanes lie 50 apart: lane 1 at height 290, lane 10 at
    // -160.
    label->object().setLocalPosition({float(RandomUtil::rand(kLanes) * 10 + 580), float(340 - 50 * lane), 0});
    label->object().setActive(true);
    col_label[lane] = label;
    label->setText(msg);
    label->object().setName(std::to_string(RandomUtil::rand(kSpeeds) + 1));
}

void ChatModify::onUpdate() {
    for (auto& [lane, ref] : col_label) {
        Label* label = ref.get();
        if (!label || !label->object().isActiveSelf()) continue;
        Vec3 place = label->object().localPosition();
        place.x -= float(tryParseInt(label->object().name()).value_or(1));
        label->object().setLocalPosition(place);
        // The right end has to pass the left edge: a label 200 wide is retired once its x is under
        // -770.
        if (place.x + label->size().x < kLeftEdge && !isCached(cache_label, *label)) {
            label->object().setActive(false);
            cache_label.emplace_back(label);
        }
    }
}

}  // namespace velmora
