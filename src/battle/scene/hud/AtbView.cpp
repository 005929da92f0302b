/*
 * Lays the fighters' heads out along a vertical bar by how full their action bars are. init has to
 * run before the teams are installed, since addHeads clones the icon that it stores. From then on
 * tick_Update sorts the heads in `heads`, lets stackStart find where the stack begins and hands
 * each head its index, from which upPos works out the height. The bar runs downwards, from
 * BAR_BEGIN at 101 to BAR_END at -183, so the head nearest to its turn stands lowest.
 */
#include "battle/scene/hud/AtbView.h"

#include "battle/core/Battle.h"
#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/model/FightRoleModel.h"
#include "battle/core/model/TeamModel.h"
#include "platform/engine/ComponentType.h"
#include "platform/script/ScriptClass.h"
#include "platform/widgets/Sprite.h"
#include "screen/ResUtil.h"

namespace velmora {
namespace {

constexpr int kFullBar = FightSceneModel::FIGHT_ACT_BAR_LEN;
constexpr float kBarX = 553;
constexpr float kHeadPitch = 34;
constexpr float kWaitingScale = 0.7f;
constexpr int kFirstLeftDepth = 30, kFirstRightDepth = 1;
// Layers from back to front: the selected head, the one brought to the top, and the acting one.
// The first two hold a picture and its frame, which has to lie above the picture.
constexpr int kSelectedDepth = 600051, kTopDepth = 1000000, kTopFrameDepth = 1001000, kActingDepth = 1100000;

/// The stack follows the median fighter down the bar, and never leaves it.
float stackStart(const std::vector<HeadIcon*>& order) {
    // The comparison is exact: once the leader's bar is full, the stack stands on the end of the
    // bar wherever the median is.
    if (order.front()->frm()->currentPosition == kFullBar) return AtbView::BAR_END;
    const float progress = float(order[order.size() / 2]->frm()->currentPosition) / kFullBar;
    const float length = kHeadPitch * float(order.size());
    // With four heads the stack is 136 long. A median at half the bar stands at -41, so the stack
    // begins at -41 - 68 = -109 and its heads stand at -109, -75, -41 and -7.
    const float low = mix<float>(AtbView::BAR_BEGIN, AtbView::BAR_END, std::clamp(progress, 0.0f, 1.0f)) - length / 2;
    // The upper limit leaves room for the whole stack below BAR_BEGIN. From nine heads on (306
    // against a bar of 284) that limit lies past BAR_END, so BAR_END wins and upPos holds the
    // surplus heads at BAR_BEGIN.
    return std::max<float>(std::min(low, AtbView::BAR_BEGIN - length), AtbView::BAR_END);
}

}  // namespace

VELMORA_COMPONENT(HeadIcon);
VELMORA_COMPONENT(AtbView);
VELMORA_SCRIPT_CLASS(AtbView);

void HeadIcon::describe(Members<HeadIcon>& members) {
    members.inherit<Component>();
    VELMORA_FIELDS(members, isJiTui, JITUI_USE);
    VELMORA_GETTERS(members, frm);
    VELMORA_METHODS(members, installFRM, upPos, setDepth, moveToTop);
}

void HeadIcon::installFRM(FightRoleModel& fighter) {
    _frm = fighter;
    picture("Sprite_iconPic").setImage(ResUtil::getIconTexture(fighter.getHeadIconYuan()));
}

int HeadIcon::upPos(int index, float min) {
    if (!_frm) return 0;
    const bool isActing = _frm->rsm && _frm->rsm->battle.model.waitingfor() == _frm->rsm.get();
    const float y = std::min<float>(float(index) * kHeadPitch + min, AtbView::BAR_BEGIN);
    // A head that leaves its place in the stack would cover others at the bar's end, so it goes
    // above them. One that stands there already keeps the depth from tick_Update.
    if (isActing && y != AtbView::BAR_END) setDepth(kActingDepth);
    object().setLocalPosition({kBarX, isActing ? AtbView::BAR_END : y});
    object().setLocalScale(Vec3::all(isActing ? 1 : kWaitingScale));
    return 0;
}

// Takes up two depths, `depth` for the picture and the next for the frame, so callers space heads
// two apart.
void HeadIcon::setDepth(int depth) {
    widget("Sprite_iconPic").setDepth(depth);
    object().require<Widget>().setDepth(depth + 1);
}

void HeadIcon::moveToTop(bool top) {
    if (!top) return;
    widget("Sprite_iconPic").setDepth(kTopDepth);
    object().require<Widget>().setDepth(kTopFrameDepth);
}

void AtbView::describe(Members<AtbView>& members) {
    members.inherit<Component>();
    VELMORA_FIELDS(members, Sprite_headIcon, BAR_BEGIN, BAR_END);
    VELMORA_METHODS(members, init, installTeam, installRightTeam, tick_Update, removeOneFrm, selectOneFrm,
                    unselecetOneFrm, jiTuiRsm);
}

void AtbView::init() {
    Sprite_headIcon = object("Sprite_headIcon");
    Sprite_headIcon->setActive(false);
}

void AtbView::installTeam(TeamModel& teamLeft, TeamModel& teamRight) {
    addHeads(teamLeft, "kuang03", kFirstLeftDepth);
    installRightTeam(teamRight);
}

void AtbView::installRightTeam(TeamModel& teamRight) {
    addHeads(teamRight, "kuang02", kFirstRightDepth);
}

void AtbView::addHeads(const TeamModel& team, std::string_view frame, int depth) {
    for (const auto& fighter : team.fightRoles) {
        SceneObject& icon = Sprite_headIcon->clone(Sprite_headIcon->parent());
        icon.setLocalScale(Vec3::all(kWaitingScale));
        icon.setLocalPosition({kBarX, BAR_BEGIN});
        icon.require<Sprite>().setSprite(frame);
        icon.setActive(true);
        HeadIcon& head = icon.add<HeadIcon>();
        head.installFRM(*fighter);
        head.setDepth(depth);
        heads.emplace_back(head);
        depth += 2;
    }
}

void AtbView::tick_Update() {
    // Heads without a fighter are left out, because the sort and stackStart read the fighter's
    // position.
    std::vector<HeadIcon*> order;
    for (const Ref<HeadIcon>& head : heads)
        if (head && head->frm()) order.push_back(head.get());
    if (order.empty()) return;
    // Negating the position puts the fullest bar first. Equal bars go by the lower fightIndexId,
    // which keeps tied heads from swapping places between ticks.
    std::ranges::stable_sort(order, {}, [](const HeadIcon* head) {
        return std::pair(-head->frm()->currentPosition, head->frm()->fightIndexId);
    });
    const float start = stackStart(order);
    for (int index = 0; HeadIcon * head : order) {
        // Set before upPos, which may raise the acting head further. Two heads at position 500 get
        // depths 501 and 499, so their pairs don't overlap.
        head->setDepth((_lastSelected == head ? kSelectedDepth : head->frm()->currentPosition + 1) - 2 * index);
        head->upPos(index++, start);
    }
}

HeadIcon* AtbView::headOf(const FightRoleModel* frm) const {
    const auto found =
        std::ranges::find_if(heads, [&](const Ref<HeadIcon>& head) { return head && head->frm() == frm; });
    // A null fighter is refused explicitly, since it would otherwise match a head that has none.
    return frm && found != heads.end() ? found->get() : nullptr;
}

bool AtbView::removeOneFrm(FightRoleModel* frm) {
    HeadIcon* head = headOf(frm);
    if (!head) return false;
    std::erase(heads, head);
    head->close();
    return true;
}

void AtbView::selectOneFrm(FightRoleModel* frm) {
    HeadIcon* head = headOf(frm);
    if (!head) return;
    // This scale and the top depth last until the next tick_Update, which sets both again. From
    // then on `_lastSelected` is what keeps the head in front.
    head->object().setLocalScale(Vec3::all(1));
    head->moveToTop(true);
    head->isJiTui = HeadIcon::JITUI_USE;
    _lastSelected = head;
    frm->currentPosition = kFullBar;
}

void AtbView::jiTuiRsm(FightRoleModel* frm) {
    for (const Ref<HeadIcon>& head : heads)
        if (head && head->frm() == frm) head->isJiTui = 0;
}

}  // namespace velmora
