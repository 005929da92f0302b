/*
 * Draws the sublimation panel for a hero or the main character and sends its additions and resets.
 * A tap never changes the figures itself: the reply brings the changed subject to takeSubject, and
 * Init then works everything out again. UpdateList recounts `add_point` row by row, so freePoints
 * holds good only once its loop is done. The static `shown_` refers to the one panel that open has
 * put up.
 */
#include "heroes/RoleMercenaryAddAtt.h"

#include <cmath>

#include "common/items/ItemRender.h"
#include "foundation/config/rows/FighterRows.h"
#include "foundation/text/Lan.h"
#include "foundation/util/CT.h"
#include "heroes/AvatarPanelController.h"
#include "heroes/RoleMercenaryController.h"
#include "platform/base/Errors.h"
#include "platform/base/Format.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"
#include "player/records/AttributeSet.h"
#include "screen/Screens.h"
#include "screen/dialogs/MessageBox.h"

namespace velmora {
namespace {

constexpr std::string_view kTemplate = "RoleMercenary/RoleMercenaryAddAtt";
/// What the player is told that a reset costs, for each point taken back.
constexpr int kResetCostPerPoint = 10;

/// The whole bonus of an attribute shown as a plain number: any fraction counts as one more.
long long roundedUpBonus(double perPoint, int points) {
    // Three points at 0.5 each make 1.5, which is shown as 2.
    return static_cast<long long>(std::ceil(perPoint * points));
}

std::string bonusText(const std::string& key, double perPoint, int points) {
    // Whole attributes read like "3(+2)", the others as a percentage: 5 points at 0.002 each give
    // "5(+1.0%)". The bonus is green.
    if (IsBaseAttInt(key)) return formatText("{0}([00ff00]+{1}[-])", points, roundedUpBonus(perPoint, points));
    return formatText("{0}([00ff00]+{1:P1}[-])", points, double(float(perPoint * points)));
}

/// The reply's half that does not depend on the panel: the screen behind it shows the change.
void refreshHeroScreen() {
    RoleMercenaryController::instance().UpdateView(0);
}

void refreshAvatarPanel() {
    AvatarPanelController::instance().RefreshRoleInfo(0);
}

}  // namespace

void RoleMercenaryAddAtt::open(const Subject& subject) {
    hide();
    shown_ = openScreen<RoleMercenaryAddAtt>(kTemplate);
    // The panel itself gives the button no task; whoever shows the panel closes it.
    shown_->onClick("btn_close", [] { hide(); });
    shown_->Init(subject);
}

void RoleMercenaryAddAtt::hide() {
    // `shown_` is emptied before the panel closes, so a hide that comes while it is closing finds
    // nothing open.
    if (isOpen(shown_)) std::exchange(shown_, {})->View::close();
}

bool RoleMercenaryAddAtt::isShown() {
    return isOpen(shown_);
}

void RoleMercenaryAddAtt::Init(const Subject& record) {
    // Checked before `subject_` is replaced: a null record of either kind throws and leaves the
    // panel on its former subject.
    if (std::visit([](const auto& held) { return !held; }, record)) throw NullError("Sublimation needs a subject");
    subject_ = record;
    // Init runs again after each reply that reaches an open panel; captions and handlers are set
    // the first time only.
    if (!_init) lookUpWidgets();
    // The points grow with the level: 2 for each level at level 5 make 10.
    total = columns().sublimation_Json()["getPoint"].toInt() * sublimation()["lv"].toInt();
    _sub_att = columns().sublimationAtt_Json();
    UpdateList();
}

void RoleMercenaryAddAtt::lookUpWidgets() {
    _init = true;
    object("Grid");
    object("Grid2");
    caption("btn_close").setKey("UI_common_btn_0");
    label("label_title").setKey("UI_role_mercenary_btn_0");
    onClick("btn_reset", &RoleMercenaryAddAtt::OnReset);
    caption("btn_star_plus").setKey("UI_Surpasser");
    onClick("btn_star_plus", &RoleMercenaryAddAtt::OnEat);
}

void RoleMercenaryAddAtt::UpdateList() {
    // While the rows are drawn `add_point` is only partly counted and freePoints is too high, so
    // OnAdd ignores taps until `sync` is true again.
    sync = false;
    add_point = 0;
    int row = 0;
    for (const auto& [key, perPoint] : _sub_att.members()) {
        // Attributes beyond the last row are left out. showWhatTakesPoints walks the same members
        // with the same stop, which keeps each button paired with its key.
        if (row == rows()) break;
        showRow(row++, key);
    }
    for (; row < rows(); ++row) {
        object("Grid").childAt(row).setActive(false);
        object("Grid2").childAt(row).setActive(false);
    }
    sync = true;
    // Has to follow the loop, since it and the label below need the finished `add_point`.
    showWhatTakesPoints();
    label("label_remain").setText(lan("UI_role_mercenary_att_2", freePoints()));
    showShards();
}

void RoleMercenaryAddAtt::showRow(int row, const std::string& key) {
    SceneObject& line = object("Grid").childAt(row);
    SceneObject& pips = object("Grid2").childAt(row);
    line.setActive(true);
    pips.setActive(true);
    findNamed(line, "label_att").require<Label>().setText(lan("atts." + key));

    const int points = pointsOn(key);
    std::string shown = "0([00ff00]+0[-])";
    // An attribute that is not in "pro" keeps the zero text and adds nothing to the count.
    if (sublimation()["pro"].Contains(key)) {
        shown = CT::FrTxtReplace(bonusText(key, _sub_att[key].toDouble(), points));
        add_point += points;
    }
    findNamed(line, "label_num").require<Label>().setText(shown);
    // Three points light pips 0 to 2 and darken the rest.
    for (int pip = 0; pip < MAX_POINTS && pip < pips.childCount(); ++pip)
        pips.childAt(pip).setActive(pip < points);

    Button& add = findNamed(line, "btn_add").require<Button>();
    // Assigned anew at each redraw, so the button acts for the key that its row shows now. The key
    // is copied into the handler, which outlives this call.
    add.onClick = bind(this, [this, key] { OnAdd(key); });
}

void RoleMercenaryAddAtt::showWhatTakesPoints() {
    int row = 0;
    for (const auto& [key, perPoint] : _sub_att.members()) {
        if (row == rows()) break;
        // A button stays live only with a point left and its attribute below the maximum: at 20
        // points that one greys, and with no free points they all do.
        findNamed(object("Grid").childAt(row++), "btn_add")
            .require<Button>()
            .setInteractable(freePoints() >= 1 && pointsOn(key) < MAX_POINTS);
    }
    button("btn_reset").setInteractable(add_point > 0);
}

void RoleMercenaryAddAtt::showShards() {
    const int chipId = columns().growth_Json()["chipId"].toInt();
    const int needed = columns().sublimation_Json()["needChipNum"].toInt();
    const int owned = UserModel::instance().GetItemsCount(chipId);
    ivo = {.type = ItemType::item, .id = chipId, .count = needed, .total = owned};

    label("label_process_p1").setText("[b]" + formatText("{0}/{1}", owned, needed));
    // Owning 30 of 80 fills the bar to 0.375. When nothing is needed the bar is full, which also
    // avoids dividing by zero.
    slider("jindutiao_p1").setValue(needed > 0 ? float(owned) / float(needed) : 1.0f);
    if (has("item_chip")) {
        ItemRender& icon = component<ItemRender>("item_chip");
        icon.SetInfo(chipId, ItemType::item);
        icon.AddItemDropPath(ivo);
    }
}

void RoleMercenaryAddAtt::OnAdd(const std::string& key) {
    // Holds a tap to the same limits that grey the buttons, so that no request goes out for a
    // point that cannot be placed.
    if (!sync || freePoints() < 1 || pointsOn(key) >= MAX_POINTS) return;
    // The reply may come after the panel has closed. The reference lets the handler find that out
    // and skip the panel, while the screen behind is refreshed either way.
    const Ref<RoleMercenaryAddAtt> panel(this);
    if (isHero()) {
        RoleMercenaryModel::instance().AddOneSublimationAtta(std::get<0>(subject_)->heroType, key,
                                                             [panel](std::shared_ptr<UserHeroVO> changed) {
                                                                 if (isOpen(panel))
                                                                     panel->takeSubject(std::move(changed));
                                                                 refreshHeroScreen();
                                                             });
    } else {
        UserModel::instance().AddOneSublimationAtta(key, [panel] {
            // This reply carries no record, so the main character is taken from the store, where
            // it is the first of `userRoles`.
            if (isOpen(panel)) panel->takeSubject(UserModel::instance().userRoles.at(0));
            refreshAvatarPanel();
        });
    }
}

void RoleMercenaryAddAtt::OnReset() {
    if (add_point == 0) return;
    // Seven points placed are announced as 70. The request itself is left to resetPoints, which is
    // handed to the box.
    MessageBox::showMessage(lan("UI_reset_shenghua", add_point * kResetCostPerPoint), MessageBox::kOk,
                            bind(this, &RoleMercenaryAddAtt::resetPoints), "", MessageBox::kUsualDepth);
}

void RoleMercenaryAddAtt::resetPoints() {
    const Ref<RoleMercenaryAddAtt> panel(this);
    if (isHero()) {
        RoleMercenaryModel::instance().ResetSublimation(std::get<0>(subject_)->heroType,
                                                        [panel](std::shared_ptr<UserHeroVO> changed) {
                                                            if (isOpen(panel)) panel->takeSubject(std::move(changed));
                                                            refreshHeroScreen();
                                                        });
    } else {
        UserModel::instance().ResetSublimation([panel] {
            if (isOpen(panel)) panel->takeSubject(UserModel::instance().userRoles.at(0));
            refreshAvatarPanel();
        });
    }
}

void RoleMercenaryAddAtt::takeSubject(const Subject& changed) {
    Init(changed);
}

const GrowthColumns& RoleMercenaryAddAtt::columns() const {
    // Each hero has columns of its own, while the main character's come from one static table. A
    // hero's pointer is followed unchecked, as Init has refused null.
    if (isHero()) return *std::get<0>(subject_)->config();
    return *UserRoleVO::config();
}

JsonData RoleMercenaryAddAtt::sublimation() const {
    if (isHero()) return std::get<0>(subject_)->superStar;
    return std::get<1>(subject_)->superStar_json();
}

int RoleMercenaryAddAtt::pointsOn(const std::string& key) const {
    return sublimation()["pro"][key].toInt();
}

int RoleMercenaryAddAtt::rows() const {
    // The smaller count, so that a row number is valid in both grids.
    return std::min(object("Grid").childCount(), object("Grid2").childCount());
}

}  // namespace velmora
