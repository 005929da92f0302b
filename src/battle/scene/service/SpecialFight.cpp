/*
 * Plays a scripted fight with a fixed cast, seed and sequence of speeches and skills. Opening it
 * shows the fight and attaches this component to the scene; the start of the wave then launches
 * the script as a coroutine. Its steps suspend until a speech has been clicked away, a fighter is
 * done with its skill or an effect has run. When the script ends or fails, the fight is left, and
 * the result callback stops the routine and notifies the caller.
 */
#include "battle/scene/service/SpecialFight.h"

#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/model/TeamModel.h"
#include "battle/scene/FightController.h"
#include "battle/scene/FightSceneVL.h"
#include "battle/scene/fighter/RoleView.h"
#include "battle/scene/flow/FightEnding.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/util/SelfAnalyze.h"
#include "net/bridge/PlatformInterface.h"
#include "platform/engine/graphics/Display.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/controls/Button.h"
#include "screen/ResUtil.h"

namespace velmora {
namespace {

constexpr const char* kCast = "Storys/99999";
constexpr const char* kBackground =
    "Textures/bg_013/tuceng02,Textures/bg_013/tuceng03,Textures/bg_013/tuceng04,Textures/bg_013/tuceng05";
constexpr int kVillain = 65, kVillainLevel = 119;
constexpr int kSeed = 1;

constexpr int kOpeningStrike = 200059, kFrostStorm = 200043, kHolySword = 200010, kRealPower = 300074;
constexpr const char *kVillainFace = "Storys/img/dread_knight", *kSeerFace = "Storys/img/dwags",
                     *kStrikerFace = "Storys/img/show_striker", *kMageFace = "Storys/img/show_mage",
                     *kKingFace = "Storys/img/show_king";

constexpr const char* kLineTemplate = "FightScene/ShowLine";
/// For a speaker on the left.
constexpr Vec2 kPortraitPlace{-396, -134}, kSpeechPlace{160, -228};
constexpr bool kOnRight = true;

constexpr Vec2 kTwirlRadius{0.6f, 0.6f};
// The angle runs 5, 9, 13 and on up to 197, one step a frame, which makes 49 frames.
constexpr float kTwirlPerFrame = 4, kFullTwirl = 200;

// Builds the left team from the cast text. play picks these fighters by position, so their order
// decides who is seer, striker, mage and king.
std::shared_ptr<TeamModel> heroes() {
    const auto cast = ResUtil::getTextAsset(kCast);
    if (!cast) throw NullError("The opening show has no cast");
    auto team = std::make_shared<TeamModel>();
    for (const auto& hero : heroesOfKnownKinds(JsonMapper::ToObject(cast->text)))
        team->fightRoles.emplace_back(std::make_shared<FightRoleModel>())->initHero(hero);
    return team;
}

std::shared_ptr<TeamModel> villain() {
    auto team = std::make_shared<TeamModel>();
    FightRoleModel& monster = *team->fightRoles.emplace_back(std::make_shared<FightRoleModel>());
    monster.isLeft = false;
    monster.initMonster(tables().monsterDic.at(kVillain), kVillainLevel);
    return team;
}

void report(int step) {
    SelfAnalyze::trackEvent("specialFight_" + std::to_string(step), "flow");
}

}  // namespace

void SpecialFight::startSpecialFight(Callback cb) {
    FightController& controller = FightController::instance();
    if (controller.isFighting()) return;
    PlatformInterface::instance().trackUserDefineEvent("fighting_demo");
    const auto finish = [&controller, cb](FightOutcome) {
        // Keeps a script that is still waiting from going on once the fight is over.
        controller.fsvl->object().require<SpecialFight>().script_.stop();
        cb();
    };
    // The teams are built inside the guard too, so a missing cast also counts as a show that did
    // not open.
    const bool hasOpened = log::guarded([&] {
        controller.showFight({.teamLeft = heroes(),
                              .teamRight = villain(),
                              .fightResultCallBack = finish,
                              .background = kBackground,
                              .ftype = FightType::Show,
                              .seed = kSeed});
    });
    // Without a fight the result callback would not run, so the caller is notified here.
    if (!hasOpened) return cb();
    // Attached after showFight, which opens the scene; the result callback requires this component
    // on it.
    controller.fsvl->object().add<SpecialFight>();
}

void SpecialFight::destorySpeicalFight() {
    FightController::instance().hideFight();
}

void SpecialFight::waveStarted() {
    // Whatever becomes of the script, a new player must get past the show.
    script_ = startRoutine([this]() -> Routine {
        try {
            co_await play();
        } catch (const std::exception& error) {
            log::exception(error);
        }
        // Reached after a failure as well. The outcome is Lost either way, and the callback from
        // startSpecialFight ignores it.
        object().require<FightEnding>().leaveWith(FightOutcome::Lost);
    });
}

Routine SpecialFight::play() {
    Battle& battle = object().require<FightSceneVL>().battle();
    const Fighters& cast = battle.leftRoles();
    RoleStateMachine &seer = *cast.at(0), &striker = *cast.at(1), &mage = *cast.at(2), &king = *cast.at(3);
    RoleStateMachine& knight = *battle.rightRoles().at(0);

    report(1);
    co_await say("UI_special_fight_giveMeTheHolyCore", kVillainFace, kOnRight);
    co_await say("UI_special_fight_theCoreBelongToKing", kSeerFace);
    co_await say("UI_speical_fight_iWillKillYouAll", kVillainFace, kOnRight);
    co_await say("UI_special_fight_letUsFightToDie", kSeerFace);
    co_await say("UI_special_fight_whatAABigTrouble", kStrikerFace);
    report(3);
    co_await forceSkill(striker, kOpeningStrike, knight);
    report(5);
    co_await say("UI_special_fight_StromFrozeAllTheEvil", kMageFace);
    report(7);
    co_await forceSkill(mage, kFrostStorm, knight);
    report(9);
    co_await say("UI_speical_fight_HolySwordWillDestoryAllEvil", kKingFace);
    report(11);
    // Set for the king's skill alone and taken back as soon as that is over.
    battle.model.setWaitingfor(&king);
    co_await forceSkill(king, kHolySword, knight);
    battle.model.setWaitingfor(nullptr);
    report(13);
    knight.frm->clearAllBuffs(false);
    co_await say("UI_speical_fight_LetMeShowTheRealPower", kVillainFace, kOnRight);
    report(15);
    co_await forceSkill(knight, kRealPower, seer);
    report(17);
    co_await say("UI_speical_fight_NothingInTheWorldCanStopHimIBeliveTheProphecy", kSeerFace, kOnRight);
    report(19);
    co_await pray(seer);
    report(21);
    co_await twirl();
    report(23);
}

Routine SpecialFight::say(const char* key, const char* portrait, bool isOnRight) {
    const Ref<SceneObject> line = ResUtil::LoadAndAdd(kLineTemplate, &object());
    // Mirrors the layout: on the right the portrait sits at x 396 and the speech at x -160, on the
    // left at -396 and 160.
    const float side = isOnRight ? -1 : 1;
    Picture& speaker = findNamed(*line, "portrait").require<Picture>();
    speaker.setImage(ResUtil::getOtherTexture(portrait));
    speaker.flip = isOnRight ? Flip::Horizontal : Flip::None;
    speaker.object().setLocalPosition({side * kPortraitPlace.x, kPortraitPlace.y});
    findNamed(*line, "speech").setLocalPosition({side * kSpeechPlace.x, kSpeechPlace.y});
    findNamed(*line, "label_line").require<Label>().setKey(key);
    line->require<Button>().onClick = [line] { line->destroy(); };
    // The reference turns null once the click has destroyed the line, which lets the script go on.
    // Capturing it by reference works because the coroutine's frame keeps it alive during the
    // wait.
    co_await until([&] { return !line; });
}

// Makes a fighter use a given skill by filling in its selection and target and switching its
// state, then waits until it is done.
Routine SpecialFight::forceSkill(RoleStateMachine& fighter, int skillId, RoleStateMachine& target) {
    fighter.frm->selectSkill = fighter.frm->getSkillById(skillId);
    // The exception ends the show through the handler in waveStarted, before a null skill can
    // enter the attack state.
    if (!fighter.frm->selectSkill) throw KeyError(fmt::format("The show's fighter lacks the skill {}", skillId));
    fighter.frm->selectTarget = target;
    fighter.translateTo(RoleStateNames::skillAttack);
    // Death ends the wait as well, since a dead fighter may not return to waiting. In both cases
    // the script also holds until the battle is no longer paused.
    co_await until([&] { return (fighter.isWait() || fighter.isDie()) && !fighter.battle.model.isPause(); });
}

Routine SpecialFight::pray(RoleStateMachine& fighter) {
    fighter.translateTo(RoleStateNames::looping);
    auto& figure = object().require<FightSceneVL>().viewOf(fighter)->object().require<SkeletonAnimation>();
    figure.play("skill7", false);
    // Waits for one run of the animation on track 0. The length is read from the current entry, so
    // play must come first.
    co_await seconds(figure.state().current(0)->length);
}

Routine SpecialFight::twirl() {
    for (float angle = 1 + kTwirlPerFrame; angle < kFullTwirl; angle += kTwirlPerFrame) {
        Display::instance().twirl = Twirl{.radius = kTwirlRadius, .angle = angle};
        // Gives each angle a frame of its own; without this the loop would end within a single
        // frame and the effect would not be seen.
        co_await nextFrame();
    }
    // The screen is whole again before the show hands over.
    Display::instance().twirl.reset();
}

void SpecialFight::onDestroy() {
    // The display outlives the scene, and a script stopped in mid-twirl does not reach its own
    // reset.
    Display::instance().twirl.reset();
}

}  // namespace velmora
