/*
 * Ties one fighter of the rules to everything that shows it: figure, moves, effects, panel,
 * floating texts, speech and target marker. create builds the figure and init hangs the parts on
 * it, after which refresh carries the fighter's state over to them, the moves first, since the
 * others read what these have set. Scripts reach the view through the methods that describe lists.
 * Presses, drags and clicks travel the other way, and become a pointed, picked or preferred target
 * in the fight. Panel and bubble are copies made by the fight scene, so release has to remove them
 * besides the figure.
 */
#include "battle/scene/fighter/RoleView.h"

#include "battle/core/Formation.h"
#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/rules/Targets.h"
#include "battle/scene/FightSceneVL.h"
#include "battle/scene/field/FieldEffects.h"
#include "battle/scene/fighter/ColorMatrixConfigs.h"
#include "battle/scene/fighter/Effect.h"
#include "battle/scene/fighter/FighterEffects.h"
#include "battle/scene/fighter/FighterMoves.h"
#include "battle/scene/fighter/FloatingTexts.h"
#include "battle/scene/fighter/RoleInfo.h"
#include "common/figures/RoleCreate.h"
#include "platform/base/Errors.h"
#include "platform/base/Members.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/BoxCollider.h"
#include "platform/script/ScriptClass.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace velmora {
namespace {

constexpr std::size_t kMostWaitingTexts = 6;
constexpr int kShakeRange = 24;
constexpr float kSpeechSeconds = 5;
constexpr float kWidestSpeech = 250, kHalfScreen = 568;
/// Keeps a bubble's rounded corners on the screen.
constexpr float kBubbleMargin = 10;
constexpr float kTouchWidth = 200, kBossTouchWidth = 500, kUntouchableTop = 25;
constexpr float kPointedWidth = 60, kPointedRoleHeight = 120;
/// A boss's long bar has to clear those of its followers.
constexpr float kAboveBackRow = 300;
/// The buttons at the top of the fight reach down to here.
constexpr float kBelowTopControls = 240;
/// A panel's buff row stands 31 above its origin: a tall figure in the back row keeps its bars over its head instead
/// of under the buttons.
constexpr float kHighestPanel = 200;
/// Between the bars and words said beside them.
constexpr float kBesideBars = 12;
constexpr int kMarkerDepth = 2000;
/// Between two bubbles said at once.
constexpr float kBetweenBubbles = 6;

/// By `FightRoleModel::isboss`.
constexpr std::array kPanelPatterns{"roleInfo", "roleInfoBoss", "roleInfoJingYing", "roleInfoSmallBoss"};

/// Where a bubble whose words span `words` around it stands at `at` clear of the others being said: moved up or down,
/// the shorter way that stays on the field under the top controls. A move can land on another bubble, so it looks
/// again, a few times at most; where there is room neither way, the bubble stays.
Vec2 clearOfOtherSpeech(const SceneObject& bubble, const Rect& words, Vec2 at) {
    constexpr int kLooks = 4;
    constexpr float kLowestWords = kBubbleMargin - 320;
    for (int look = 0; look < kLooks; ++look) {
        bool moved = false;
        for (const SceneObject* other : bubble.parent()->children()) {
            // Bubbles know each other by the name that sayText gives them, and hidden ones take up
            // no room.
            if (other == &bubble || !other->isActive() || other->name() != bubble.name()) continue;
            const auto theirs = Widget::boundsOf(*other, *other->parent());
            if (!theirs || !theirs->overlaps({words.min + at, words.max + at})) continue;
            // The way up is positive and the way down negative. With another bubble from 100 to
            // 140 and these words from 120 to 140, up is 26 and down is -46, so the bubble rises
            // by 26.
            const float up = theirs->max.y + kBetweenBubbles - (words.min.y + at.y);
            const float down = theirs->min.y - kBetweenBubbles - (words.max.y + at.y);
            const bool fitsAbove = at.y + up + words.max.y <= kBelowTopControls;
            const bool fitsBelow = at.y + down + words.min.y >= kLowestWords;
            if (!fitsAbove && !fitsBelow) continue;
            at.y += fitsAbove && (up < -down || !fitsBelow) ? up : down;
            moved = true;
        }
        if (!moved) break;
    }
    return at;
}

SceneObject* createFigure(const FightRoleModel& frm, SceneObject& parent) {
    // The first source that the fighter has decides: a role, then a hero, then a monster. With
    // none of them there is no figure, and create throws.
    if (frm.role()) return &RoleCreate::createRole(*frm.role(), frm.equips(), &parent);
    if (frm.hero()) return RoleCreate::createHero(frm.hero()->config()->model, &parent);
    return frm.cm() ? RoleCreate::createMonster(*frm.cm(), &parent) : nullptr;
}

/// From the fighter's feet to the origin of a panel that is not mirrored.
Vec2 panelOffset(const RoleStateMachine& fighter) {
    const FightRoleModel& frm = *fighter.frm;
    const float top = float(frm.roleHeight());
    // With others in its team, a boss of height 260 gets its panel at 300, and one of height 320
    // at 320. placePanel still caps the result.
    if (frm.isboss() == FightRoleModel::kBoss)
        return {-128, fighter.getTeammate().size() > 1 ? std::max(top, kAboveBackRow) : top};
    if (frm.cm()) return {-51, frm.isboss() == 0 ? top - 10 : top};
    if (frm.hero()) return {-51, top - 25};
    return {-51, top + 12};
}

std::string_view markerFor(const FightRoleModel& attacker, const FightRoleModel& target) {
    const double edge = keZhi(attacker.getAtkType(), target.getAtkType());
    const double edgeBack = keZhi(target.getAtkType(), attacker.getAtkType());
    // The elements are weighed both ways, since an edge in one direction alone does not settle the
    // marker. Fighters of the same side get the first marker whatever their elements.
    if (attacker.isLeft == target.isLeft || (edge > 0 && edgeBack != 0)) return "ruo";
    return edge < 0 && edgeBack > 0 ? "qiang" : "yiban";
}

void scriptDelHp(RoleView& view, double del, int type, bool /*isBuff*/, const Value& /*ft*/, const Value& special,
                 AtkType atkType) {
    const std::string words = special.isAbsent() ? "" : special.toText();
    using enum FloatingText::Counter;
    // The special value does two jobs: "1" and "2" set the counter that colours a loss, and any
    // value also goes along as the words of the text.
    view.delHp({FloatingText::Kind{type}, del, words,
                words == "1"   ? Advantage
                : words == "2" ? Disadvantage
                               : None,
                atkType});
}

}  // namespace

void RoleView::describe(Members<RoleView>& members) {
    members.inherit<Component>();
    VELMORA_METHODS(members, refreshHp, refreshBuffers, getRoleInfo, getRsm, sayText, hideSayText, release);
    // The figure follows the fight by itself, is set up when its fighter is placed, and a boss is dressed like any
    // monster.
    members.method("tick", [](RoleView&, float) {});
    members.method("init", [](RoleView&, std::span<const Value>) {});
    members.method("initBoss", [](RoleView&, std::span<const Value>) {});
    members.method("delHp", &scriptDelHp);
    members.method("playEffectOnly",
                   [](RoleView& view, const std::string& name, float y) { view.effects().playEffectOnly(name, y); });
    members.method("playEffect", [](RoleView& view, const DelayUseSkill& dus, bool isFullScreen) {
        // The caster may be missing, and the effect is then played without one.
        const RoleView* caster = dus.from ? view.fsvl_->viewOf(*dus.from) : nullptr;
        if (dus.csd) view.effects().playEffect(dus, caster ? &caster->object() : nullptr, isFullScreen);
    });
    members.method("playUnderAttackEffect", [](RoleView& view, const DelayUseSkill& dus) {
        if (dus.csd) view.effects().playUnderAttackEffect(dus);
    });
    members.method("playBuffEffect", [](RoleView& view, BufferModel& bm) { view.effects().playBuffEffect(bm); });
    members.method("addBufferEffect", [](RoleView& view, BufferModel& bm) { view.effects().addBufferEffect(bm); });
}

RoleView& RoleView::create(RoleStateMachine& fighter, FightSceneVL& fsvl, int index) {
    SceneObject* figure = createFigure(*fighter.frm, fsvl.object("roles"));
    // Checked before anything is attached, so a failure leaves no half-made view behind.
    if (!figure) throw NullError("A fighter has no figure");
    figure->setName(fmt::format("role_{}_{}", fighter.frm->isLeft ? "left" : "right", index));
    auto& view = figure->add<RoleView>();
    view.init(fighter, fsvl);
    return view;
}

void RoleView::init(RoleStateMachine& fighter, FightSceneVL& fsvl) {
    rsm_ = fighter;
    fsvl_ = fsvl;
    effects_ = object().add<FighterEffects>();
    effects_->init(fighter.frm);
    moves_ = object().add<FighterMoves>();
    moves_->init(fighter);
    moves_->onVanished = bind(this, [this] { fsvl_->effects().playDieAtFixPosition(rsm_->fixPosition); });
    moves_->skeleton().state().onEvent.add(bind(this, [this](int /*track*/, const std::string& event) {
        // The animation's event shakes the screen only while the fighter has an attack under way.
        if (event == "shake" && rsm_ && rsm_->attack()) fsvl_->effects().shakeScreen(kShakeRange);
    }));
    // Lets scripts and rules that hold the fighter get at its view and skeleton.
    fighter.roleView = toValue(this);
    fighter.sa = toValue(&moves_->skeleton());

    if (fighter.frm->cm()) dressMonster();
    addPanel();
    addTouchArea();
    // The figure waits out of sight for its entrance, but is already placed. A refresh of 0
    // seconds neither steps the animation nor launches a text, and it needs the panel, which is
    // why addPanel comes earlier.
    moves_->setOffstage(true);
    refresh(0);
}

void RoleView::dressMonster() {
    // A tint that is not three numbers leaves the figure as drawn.
    if (const auto rgb = text::split(rsm_->frm->cm()->color, ','); rgb.size() == 3) {
        const auto r = tryParseFloat(rgb[0]), g = tryParseFloat(rgb[1]), b = tryParseFloat(rgb[2]);
        if (r && g && b) moves_->skeleton().customColor = {*r, *g, *b};
    }
    if (isBoss()) moves_->skeleton().hideStr = "boss_p1_b,boss_p2_b,boss_p3_b,boss_p4_b";
    if (rsm_->frm->isboss() == FightRoleModel::kElite) {
        SceneObject* ring = RoleCreate::fightCreateEffectWithPrefix("zhenciguanghuan", "buffs", &object());
        effect::place(ring, {0, 0, 5}, Vec3::all(1.5f));
        effect::playLooping(ring);
    }
}

void RoleView::addPanel() {
    const auto& frm = rsm_->frm;
    const auto rank = std::size_t(frm->isboss());
    // A rank outside the table, a negative one included, falls back on the ordinary panel.
    SceneObject& panel = fsvl_->addCopyOf(kPanelPatterns[rank < kPanelPatterns.size() ? rank : 0]);
    panel.setName(object().name() + "_info");
    // Mirrors the enemy's panel. RoleInfo and placePanel both count on this sign.
    panel.setLocalScale({frm->isLeft ? 1.0f : -1.0f, 1, 1});
    roleInfo_ = panel.add<RoleInfo>();
    roleInfo_->init(frm, frm->isLeft, bind(this, [this] { fsvl_->showBuffToolTip(*rsm_->frm); }));
}

void RoleView::addTouchArea() {
    const float scale = formation::scaleOf(*rsm_->frm);
    // The area is scaled along with the figure, so the height is divided by that scale first: a
    // height of 225 at scale 2 gives (225 - 25) / 2 = 100. A scale of 0 gives an area without
    // height.
    const float height = scale > 0 ? (float(rsm_->frm->roleHeight()) - kUntouchableTop) / scale : 0;
    auto& area = object().add<BoxCollider>();
    area.size = {isBoss() ? kBossTouchWidth : kTouchWidth, height};
    area.center = {0, height / 2};
}

void RoleView::release() {
    if (roleInfo_) roleInfo_->close();
    if (bubble_) bubble_->destroy();
    RoleCreate::releaseRole(object());
}

bool RoleView::isBoss() const {
    return rsm_->frm->isboss() == FightRoleModel::kBoss;
}

bool RoleView::isReplay() const {
    return fsvl_->model().ftype == FightType::BattleRecord;
}

Rect RoleView::bounds() const {
    // Roles count with a fixed height, and heroes and monsters with their own.
    const float height = rsm_->frm->role() ? kPointedRoleHeight : float(rsm_->frm->roleHeight());
    const Vec2 feet = fsvl_->object().worldToLocal(object().worldPosition()).xy();
    return Rect::around(feet + Vec2{0, height / 2}, {kPointedWidth, height});
}

void RoleView::refresh(float seconds) {
    moves_->refresh(seconds);
    // Comes after the moves' refresh, which sets the time scale read here: effects stop together
    // with a figure whose animation is stopped.
    effects_->setScale(moves_->skeleton().GetTimeScale());
    effects_->showRoleWaitForSkill(rsm_->awaitsPlayer());
    refreshTint();
    refreshBuffers();
    placePanel();

    // One text at most leaves in each refresh, and none while the fight stands still, so texts
    // that come together are shown one after another in their order.
    if (seconds <= 0 || waitingTexts_.empty()) return;
    const float height = float(rsm_->frm->roleHeight()) * moves_->enlargement();
    fsvl_->object().require<FloatingTexts>().launch(waitingTexts_.front(), object().localPosition().xy(), height);
    waitingTexts_.pop_front();
}

void RoleView::placePanel() {
    const Vec2 feet = object().localPosition().xy();
    const Vec2 offset = panelOffset(*rsm_);
    SceneObject& panel = roleInfo_->object();
    // The panel's sign flips the offset as well: -51 for a left fighter becomes 51 for a right
    // one. The cap holds for the height on the field, not for the offset.
    const Vec2 panelAt{feet.x + offset.x * panel.localScale().x, std::min(feet.y + offset.y, kHighestPanel)};
    panel.setLocalPosition(panelAt);
    panel.setActive(!moves_->isOffstage() && !rsm_->isDie());
    if (!bubble_) return;

    Vec2 at{feet.x, panelAt.y};
    // Measured in the bubble's own space, so the result holds wherever the bubble stands and can
    // be shifted to a place under trial.
    const Rect words = Widget::boundsOf(*bubble_, *bubble_).value_or(Rect{});
    // Words that would rise into the top controls are said beside the bars, on the side of the middle of the field.
    if (const auto bars = Widget::boundsOf(panel, *panel.parent()); bars && at.y + words.max.y > kBelowTopControls) {
        // Sets the near edge of the words 12 from the bars. With bars ending at -200 and words
        // starting 80 left of the bubble's origin, the origin goes to -200 + 12 + 80 = -108.
        at.x = rsm_->frm->isLeft ? bars->max.x + kBesideBars - words.min.x : bars->min.x - kBesideBars - words.max.x;
        at.y = bars->center().y - words.center().y;
    }
    // Goes by the width of the frame and not of the words: a frame of 260 may stand up to 568 - 10
    // - 130 = 428 from the middle.
    const float reach = kHalfScreen - kBubbleMargin - findNamed(*bubble_, "dialog_big").require<Widget>().width() / 2;
    bubble_->setLocalPosition(clearOfOtherSpeech(*bubble_, words, {std::clamp(at.x, -reach, reach), at.y}));
}

void RoleView::refreshTint() {
    const FightSceneModel& model = fsvl_->model();
    const RoleStateMachine* awaited = model.waitingfor();
    // Gold shows only while a fighter of the left side waits for the player's choice. Otherwise
    // the fighter's own tint applies.
    const bool isPointedAt = model.tempTarget == rsm_ && awaited && awaited->frm->isLeft && awaited->awaitsPlayer();
    moves_->skeleton().setColorMatrix(isPointedAt ? ColorMatrixConfigs::gold
                                                  : ColorMatrixConfigs::getColorMatrix(rsm_->frm->getColorMatrix()));
}

void RoleView::delHp(const FloatingText& text) {
    // With six texts waiting, further ones are dropped, so a flurry of blows cannot leave a long
    // queue that runs on after it.
    if (waitingTexts_.size() >= kMostWaitingTexts) return;
    if (FloatingLabel label = FloatingLabel::of(text); !label.text.empty()) waitingTexts_.push_back(std::move(label));
}

void RoleView::refreshHp() {
    roleInfo_->setHp(rsm_->frm->currentHp, rsm_->frm->hpMax());
}

void RoleView::refreshBuffers() {
    BuffList buffs = rsm_->frm->buffers();
    // Buffs held back for later are shown as well, after those in force, and they count towards
    // the stacks on the icons.
    for (const BufferFT& heldBack : rsm_->frm->tmpBuffs())
        buffs.push_back(heldBack.bm);
    roleInfo_->showBuffs(buffs);
}

void RoleView::sayText(const std::string& text) {
    // Made at the first line and kept for later ones. hideSayText only hides it.
    if (!bubble_) {
        bubble_ = fsvl_->addCopyOf("story_dialog");
        bubble_->setName("sayText");
    }
    auto& words = findNamed(*bubble_, "Label").require<Label>();
    // The natural size has to come first: the width is then that of the unbroken text, and only a
    // text wider than 250 is narrowed to that.
    words.useNaturalSize();
    words.setText(text);
    if (words.width() > kWidestSpeech) words.setWidth(kWidestSpeech);
    // Fits the frame to the new size of the words. placePanel reads the frame's width to keep the
    // bubble on the screen.
    findNamed(*bubble_, "dialog_big").require<Widget>().applyAnchors();
    bubble_->setActive(true);
    // Each line sets its own end, so a line said soon after another goes when the first one's time is up.
    fsvl_->after(kSpeechSeconds, bind(this, &RoleView::hideSayText));
}

void RoleView::hideSayText() {
    if (bubble_) bubble_->setActive(false);
}

void RoleView::showRuoQiangYiban(const RoleStateMachine& from) {
    if (rsm_->isDie()) return;
    if (!downArrow_) {
        // Hangs on the panel, so it moves, hides and is mirrored with it. It is made once and then
        // only shown or hidden.
        downArrow_ = fsvl_->object("Sprite_downArrow").clone(&roleInfo_->object());
        downArrow_->setLocalPosition(isBoss() ? Vec3{130, 10} : Vec3{50, 20});
    }
    downArrow_->setActive(true);
    auto& arrow = downArrow_->childAt(0).require<Sprite>();
    arrow.setSprite(markerFor(*from.frm, *rsm_->frm));
    arrow.setDepth(kMarkerDepth);
    enableColider(true);
}

void RoleView::hideRuoQiangYiban() {
    if (downArrow_) downArrow_->setActive(false);
    // Hiding the marker leaves the fighter open to taps, just as showing it does.
    enableColider(true);
}

void RoleView::enableColider(bool enable) {
    object().require<BoxCollider>().setEnabled(enable);
}

void RoleView::handlePress(bool isDown) {
    if (!rsm_ || isReplay()) return;
    FightSceneModel& model = fsvl_->model();
    const RoleStateMachine* awaited = model.waitingfor();
    // Pointing counts only while a fighter of the left side is choosing its skill.
    const bool isChoosing = awaited && awaited->frm->isLeft && awaited->state() == RoleStateNames::selectSkill;
    if (isDown) {
        // A press on a dead fighter, or outside that choice, clears what was pointed at before.
        model.tempTarget = isChoosing && !rsm_->isDie() ? rsm_ : nullptr;
    } else if (const auto target = std::exchange(model.tempTarget, nullptr); target && isChoosing) {
        // Picks the fighter that was pointed at last, which a drag may have changed since the
        // press. The pointer is cleared on release even when nothing is picked.
        fsvl_->pickTarget(*target);
    }
}

void RoleView::handleDragOver(SceneObject& dragged) {
    // Reacts only to a drag that began on a fighter. Whether a choice is under way is left for the
    // release to check.
    if (rsm_ && dragged.get<RoleView>() && !isReplay() && !rsm_->isDie()) fsvl_->model().tempTarget = rsm_;
}

void RoleView::handleClick() {
    if (!rsm_ || isReplay() || rsm_->frm->isLeft) return;
    Battle& battle = fsvl_->battle();
    // Clicks on an enemy set a preferred target only when the first fighter on the left uses its
    // skills by itself. Otherwise targets are picked by pressing.
    if (!battle.leftRoles().front()->frm->autoUseSkill()) return;
    log::debug("click Role {}", object().name());
    // A second click on the preferred target takes the preference back, and this works even when
    // that target is dead.
    if (rsm_ == battle.model.autlFightSelectTarget())
        battle.setFirstTarget(nullptr);
    else if (!rsm_->isDie())
        battle.setFirstTarget(rsm_.get());
}

VELMORA_SCRIPT_CLASS(RoleView);

}  // namespace velmora
