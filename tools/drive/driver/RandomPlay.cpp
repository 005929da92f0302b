#include "driver/RandomPlay.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "battle/core/Battle.h"
#include "battle/scene/FightController.h"
#include "battle/scene/FightSceneVL.h"
#include "campaign/DungeonModel.h"
#include "driver/Driver.h"
#include "driver/LocalServer.h"
#include "driver/SceneQuery.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/GameConfig.h"
#include "lineup/FightParterModel.h"
#include "lineup/ParterRender.h"
#include "mainpage/CampaignAccess.h"
#include "mainpage/MainPageController.h"
#include "platform/base/Errors.h"
#include "platform/base/Text.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/graphics/Display.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/resources/Resources.h"
#include "platform/host/Store.h"
#include "screen/View.h"
#include "screen/loading/LoadingController.h"
#include "screen/loading/LoadingVL.h"

namespace velmora {
namespace {

/// What players put into fields: names, numbers, other scripts, and what breaks careless code.
constexpr std::string_view kTexts[] = {
    "Ash",
    "ash ash",
    "李小龙",
    "Ñandú",
    "12345",
    "0",
    "-1",
    "99999999999",
    "a b",
    "名前なまえ",
    "😀🐉",
    "%s%n%d",
    "{}",
    "\\",
    "'; --",
    "<b>",
    "\"",
    "",
    "Averyveryveryverylongnamethatgoesonandonandonforeverandever",
};

constexpr std::string_view kQuietMark = "# nothing to touch";
constexpr std::string_view kLeaving = "(leaving)";

/// After so many actions without a screen that it had not seen, the player takes the back key more often, as one
/// who has played a corner out goes back to the town.
constexpr int kHomesickAfter = 300;
/// A homesick player takes a screen's way back at least with this weight, however often it has been touched: the
/// screens take the back key only in the town.
constexpr double kWayBackWeight = 0.25;
/// A player sees a fight through for so long, on the game's clock, before giving it up crosses its mind: longer than
/// the campaign's fights take to be won.
constexpr double kSeeingThrough = 300;
constexpr std::string_view kGiveUp = "btn_giveUp";
/// A player beaten at the stage where the campaign goes on takes the way into that fight, where it sees it, at one
/// touch in so many, for so many actions.
constexpr int kKeenOnceIn = 2, kKeenFor = 1000;
/// Now and then the player puts the phone down for hours.
constexpr int kPutDownOnceIn = 2000;
/// Now and then the rest of the world does something that the player sees.
constexpr int kWorldOnceIn = 500;

/// A broadcast comes from this sender, on the line of the system's messages.
constexpr int kBroadcast = -7, kSystemLine = 102'002;
/// The other players whose deeds the server announces.
constexpr std::string_view kOtherPlayers[] = {"Brannoc", "Ilsa Venn", "Meriwen", "Tobiah", "琳达", "小虎"};

std::string described(const SceneObject& object) {
    return text::replaceAll(object.path(), "(Clone)", "");
}

/// A card of a fighter who is not in the line-up while it has room: a player fills the line-up before a fight.
bool fillsTheLineUp(const SceneObject& object) {
    const ParterRender* card = object.getInParents<ParterRender>();
    if (!card || !card->unit()) return false;
    FightParterModel& lineUp = FightParterModel::instance();
    return lineUp.selectHeros().size() < FightParterModel::kMaxUnits && !lineUp.Contains(*card->unit());
}

/// How many of the latest actions the summary tells for a screen that was left under the town.
constexpr std::size_t kTrailBehindTown = 12;

/// A screen that another shows within itself lies so deep below it at most; deeper views are the parts of lists.
constexpr int kPanelDepth = 2;

/// The names of the templates' roots.
const std::set<std::string>& templateNames() {
    static const std::set<std::string> names = [] {
        std::set<std::string> found;
        for (const std::string& path : Resources::instance().list("", ".xml"))
            found.insert(path.substr(path.rfind('/') + 1));
        return found;
    }();
    return names;
}

/// The views below a screen that stand for templates of their own, such as the sky arena's inside the arena's.
void notePanels(const SceneObject& screen, int depth, std::set<std::string>& found) {
    for (const SceneObject* child : screen.childList()) {
        if (!child->isActive() || child->isDoomed()) continue;
        const std::string name = text::replaceAll(child->name(), "(Clone)", "");
        if (child->get<View>() && templateNames().contains(name)) found.insert(name);
        if (depth > 1) notePanels(*child, depth - 1, found);
    }
}

}  // namespace

RandomPlayer::RandomPlayer(Driver& driver, std::uint32_t seed)
    : driver_(driver), seed_(seed), dice_(seed), faultHook_([this](const log::Entry& entry) {
          if (entry.level < log::Level::Missing) return;
          const std::lock_guard lock(faultMutex_);
          const std::string message = entry.message.substr(0, entry.message.find('\n'));
          if (faults_.empty()) firstFault_ = entry.message + '\n' + entry.stack;
          ++faults_[message];
      }) {}

void RandomPlayer::play(int actions) {
    planned_ = played_ + actions;
    touchableSince_ = Time::realtime();
    veilSince_ = -1;
    while (played_ < planned_) {
        try {
            act();
        } catch (const DriveError& error) {
            fail(error.what());
        }
        if (stopsAtFault && faultCount() > 0) fail("the client logged: " + firstFault_);
        ++played_;
        if (betweenActions && betweenActions()) {
            touchableSince_ = Time::realtime();
            veilSince_ = -1;
        }
    }
}

void RandomPlayer::makeStoreMisbehave(std::uint32_t seed) {
    storeDice_.emplace(seed);
}

void RandomPlayer::drawStoreOutcome() {
    if (!storeDice_) return;
    // Whatever the player buys next goes this way; most payments go through.
    const int roll = std::uniform_int_distribution(0, 99)(*storeDice_);
    using enum LocalStore::Outcome;
    LocalStore::instance().outcome = roll < 55 ? Pays : roll < 70 ? Fails : roll < 85 ? Cancels : PaysTwice;
}

void RandomPlayer::lookAround() {
    std::set<std::string> open{"scene " + Scene::instance().name()}, panels;
    std::vector<std::string> beneath;
    if (const SceneObject* root = SceneObject::findActive(GameConfig::AnchorMain))
        for (const SceneObject* screen : root->childList())
            // A screen that slides away on closing is put aside under a name that says so, and is no screen any more.
            if (screen->isActive() && !screen->isDoomed() && !screen->name().ends_with(kLeaving)) {
                const std::string name = text::replaceAll(screen->name(), "(Clone)", "");
                open.insert(name);
                notePanels(*screen, kPanelDepth, panels);
                if (name == "MainPage") {
                    // A screen under the town was left behind by a way that led elsewhere.
                    for (const std::string& other : beneath) {
                        const auto [left, isFirst] = behindTown_.try_emplace(other, LeftBehind{.since = played_ + 1});
                        ++left->second.times;
                        if (isFirst) left->second.trail = latestActions(kTrailBehindTown);
                    }
                    beneath.clear();
                } else if (isFeatureScreen(*screen)) {
                    beneath.push_back(name);
                }
            }
    for (const std::string& name : open) {
        if (openNow_.contains(name)) continue;
        // The way from the town, as far as it goes: the touches that opened a screen.
        if (name == "MainPage") {
            wayIn_.clear();
        } else if (!lastTouch_.empty() && (wayIn_.empty() || wayIn_.back() != lastTouch_)) {
            wayIn_.push_back(lastTouch_);
        }
        if (!screensSeen_.contains(name)) sinceNewScreen_ = 0;
        ++screensSeen_[name];
    }
    for (const std::string& name : panels)
        if (!panelsNow_.contains(name)) ++panelsSeen_[name];
    openNow_ = std::move(open);
    panelsNow_ = std::move(panels);
    ++sinceNewScreen_;
}

bool RandomPlayer::isSeeingTheFightThrough() const {
    return fightSince_ >= 0 && Time::realtime() - fightSince_ < kSeeingThrough;
}

void RandomPlayer::followTheCampaign() {
    const bool isFighting = FightController::instance().isFighting();
    if (!isFighting) {
        fightSince_ = -1;
    } else if (fightSince_ < 0) {
        fightSince_ = Time::realtime();
    }
    if (isFighting && !fightingStage_) {
        const FightType type = FightController::instance().currFightType;
        const auto& stage = DungeonModel::instance().currConfigDungeon;
        if ((type != FightType::Main && type != FightType::Hard) || !stage) return;
        fightingStage_ = stage->id;
        hasGivenUp_ = false;
        StageFights& fights = campaign_[stage->id];
        ++fights.fought;
        fighters_ = 0;
        isNextStage_ = campaignAccess::nextStage() == stage->id;
        wayToTheFight_ = wayIn_;
    } else if (isFighting && fightingStage_ && fighters_ == 0) {
        const FightSceneVL& scene = *FightController::instance().fsvl;
        if (scene.hasBattle()) fighters_ = int(scene.battle().leftRoles().size());
    } else if (!isFighting && fightingStage_) {
        StageFights& fights = campaign_[*fightingStage_];
        const bool hasWon = campaignAccess::lastWonStage() == fightingStage_;
        ++(hasWon ? fights.won : hasGivenUp_ ? fights.gaveUp : fights.lost);
        fights.alone += fighters_ <= 1;
        if (hasWon) {
            keenUntil_ = 0;
        } else if (isNextStage_) {
            // Beaten where the campaign goes on, the player goes back the same way to try again.
            keenUntil_ = played_ + kKeenFor;
            wayBack_ = {wayToTheFight_.begin(), wayToTheFight_.end()};
        }
        fightingStage_.reset();
    }
}

std::size_t RandomPlayer::pickTouch(const std::vector<sceneQuery::Touch>& touchable) {
    std::vector<double> weights;
    weights.reserve(touchable.size());
    if (played_ < keenUntil_) {
        std::vector<std::size_t> wayBack;
        for (std::size_t index = 0; index < touchable.size(); ++index)
            if (wayBack_.contains(described(*touchable[index].object))) wayBack.push_back(index);
        if (!wayBack.empty() && below(kKeenOnceIn) == 0) return wayBack[std::size_t(below(int(wayBack.size())))];
    }
    const bool isHomesick = sinceNewScreen_ > kHomesickAfter;
    for (const sceneQuery::Touch& touch : touchable) {
        const double weight = 1.0 / (1 + touchedTimes_[described(*touch.object)]);
        const bool isFavoured = (isHomesick && sceneQuery::isWayBack(*touch.object)) || fillsTheLineUp(*touch.object);
        weights.push_back(isFavoured ? std::max(weight, kWayBackWeight) : weight);
        if (touch.object->name() == kGiveUp && isSeeingTheFightThrough()) weights.back() = 0;
    }
    if (std::ranges::all_of(weights, [](double weight) { return weight == 0; })) weights.assign(weights.size(), 1);
    return std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(dice_);
}

void RandomPlayer::act() {
    drawStoreOutcome();
    if (below(kWorldOnceIn) == 0 && driver_.hasLocalServer()) actAsTheWorld();
    lookAround();
    followTheCampaign();
    lastTouch_.clear();
    // A screen that a list made 100,000 long has filled is a dead end: a phone would stall on it, and so would the
    // search for what can be touched.
    if (const int objects = sceneQuery::objectsOnTheScreens(); objects > sceneQuery::kMostObjects)
        throw DriveError(fmt::format("the screens hold {} objects", objects));
    const std::vector<sceneQuery::Touch> touchable = sceneQuery::touchable();
    // The veil takes touches only to keep them from what lies below.
    const bool isWayOut = std::ranges::any_of(
        touchable, [](const sceneQuery::Touch& touch) { return !touch.object->getInParents<LoadingVL>(); });
    checkForDeadEnd(isWayOut);
    if (Input::instance().isEnteringText() && below(2) == 0) return typeSomething();
    if (!touchable.empty()) return actOn(touchable);

    // Nothing takes a touch: a player waits, or tries the back key. The trail keeps one line for the whole while.
    const bool triesBack = below(5) == 0;
    ++tally_[triesBack ? "back" : "wait"];
    if (!recent_.empty() && recent_.back().starts_with(kQuietMark)) recent_.pop_back();
    recent_.push_back(
        fmt::format("{} for {:.0f} s (waits and the back key)", kQuietMark, Time::realtime() - touchableSince_ + 1));
    if (triesBack) {
        driver_.key(Key::Escape);
    } else {
        driver_.wait(1);
    }
}

void RandomPlayer::actOn(const std::vector<sceneQuery::Touch>& touchable) {
    if (sinceNewScreen_ > kHomesickAfter && below(10) == 0) {
        note("back", "key escape  # homesick");
        return driver_.key(Key::Escape);
    }
    const auto [object, point] = touchable[pickTouch(touchable)];
    const SceneObject& target = *object;
    ++touchedTimes_[described(target)];
    const std::string place = fmt::format("{:.0f} {:.0f}", point.x, point.y);
    const int roll = below(100);
    if (roll < 86) {
        lastTouch_ = described(target);
        if (fightingStage_ && target.name() == kGiveUp) hasGivenUp_ = true;
    }
    if (roll < 70) {
        note("tap", fmt::format("tap {}  # {}", place, described(target)));
        driver_.tap(point);
    } else if (roll < 82) {
        // Mostly along one axis, as lists scroll, and now and then flung.
        const double angle = below(4) * 1.5707963 + between(-0.3, 0.3);
        const double length = between(40, 600);
        const Vec2 to = sceneQuery::fingersDragTo(target).value_or(
            onScreen(point + Vec2{float(length * std::cos(angle)), float(length * std::sin(angle))}));
        if (below(4) == 0) {
            note("fling",
                 fmt::format("press {}  # {}\nmove {:.0f} {:.0f}\nrelease", place, described(target), to.x, to.y));
            driver_.press(point);
            driver_.moveTo(to);
            driver_.release();
        } else {
            note("drag", fmt::format("drag {} {:.0f} {:.0f}  # {}", place, to.x, to.y, described(target)));
            driver_.drag(point, to);
        }
    } else if (roll < 86) {
        const double seconds = between(0.5, 2);
        note("long press", fmt::format("press {}  # {}\nwait {:.2f}\nrelease", place, described(target), seconds));
        driver_.press(point);
        driver_.wait(seconds);
        driver_.release();
    } else if (roll < 90) {
        note("back", "key escape");
        driver_.key(Key::Escape);
    } else if (roll < 99) {
        const double seconds = between(0.2, 5);
        note("wait", fmt::format("wait {:.2f}", seconds));
        driver_.wait(seconds);
    } else if (below(kPutDownOnceIn / 100) != 0) {
        note("wait", "wait 30");
        driver_.wait(30);
    } else {
        putDown();
    }
}

void RandomPlayer::putDown() {
    // The game stands still meanwhile, as a phone's does when it sleeps, and the days, the tournaments and the
    // timers of the game move on.
    const double seconds = std::round(between(1, 8) * 3600);
    note("put down", fmt::format("skip {:.0f}", seconds));
    driver_.skip(seconds);
    touchableSince_ = Time::realtime();
    veilSince_ = -1;
}

void RandomPlayer::actAsTheWorld() {
    // Another player summons a hero, draws a piece, advances a hero or climbs the arena, and the server tells
    // everybody, in the words that its broadcasts use.
    const auto pick = [this](const auto& table) {
        const auto rows = table.rows();
        return rows.empty() ? 0 : rows[std::size_t(below(int(rows.size())))]->id;
    };
    const std::string_view who = kOtherPlayers[below(int(std::size(kOtherPlayers)))];
    std::string deed;
    switch (below(4)) {
        case 0: deed = fmt::format("Lottery_gotSomeHero$@&${}$@&${}", who, pick(tables().heroDic)); break;
        case 1: deed = fmt::format("Lottery_gotSomeEquip$@&${}$@&${}", who, pick(tables().equipDic)); break;
        case 2:
            deed = fmt::format("Strength_someBodyStrengthHeroToSpecialLevel$@&${}$@&${}$@&${}", who,
                               pick(tables().heroDic), 2 + below(5));
            break;
        default: deed = fmt::format("Arean_somebodyReachxxx$@&${}$@&${}", who, pick(tables().areaAwardDic)); break;
    }
    const std::string message = nlohmann::json{{"from", kBroadcast}, {"id", kSystemLine}, {"c", deed}}.dump();
    note("world", fmt::format("push {}  # the world", message));
    try {
        driver_.server().push(message);
    } catch (const IoError&) {
        // Nobody has logged in yet, and there is nobody to tell.
    }
}

void RandomPlayer::typeSomething() {
    const int roll = below(10);
    if (roll < 6) {
        const std::string_view text = kTexts[below(int(std::size(kTexts)))];
        if (text.empty()) return note("type", "# typed nothing");
        note("type", fmt::format("type {}", text));
        driver_.type(std::string(text));
    } else if (roll < 8) {
        note("type", "key backspace");
        driver_.key(Key::Backspace);
    } else {
        note("type", "key enter");
        driver_.key(Key::Enter);
    }
}

void RandomPlayer::checkForDeadEnd(bool anythingTouchable) {
    const double now = Time::realtime();
    if (anythingTouchable) touchableSince_ = now;
    if (now - touchableSince_ > kLongestQuiet)
        throw DriveError(fmt::format("nothing could be touched for {:.0f} s{}", now - touchableSince_,
                                     LoadingController::instance().isLoading() ? ", under the veil" : ""));

    if (!LoadingController::instance().isLoading()) {
        veilSince_ = -1;
    } else if (veilSince_ < 0) {
        veilSince_ = now;
    } else if (now - veilSince_ > kLongestVeil) {
        throw DriveError(fmt::format("the veil has stayed up for {:.0f} s", now - veilSince_));
    }
}

std::string RandomPlayer::latestActions(std::size_t count) const {
    std::string trail;
    for (auto line = recent_.end() - std::ptrdiff_t(std::min(count, recent_.size())); line != recent_.end(); ++line)
        trail += *line + '\n';
    return trail;
}

void RandomPlayer::fail(const std::string& what) const {
    const std::string trail = latestActions(kRemembered);
    throw DriveError(
        fmt::format("random play with seed {} failed at action {} of {}: {}\nThe latest actions:\n{}"
                    "To play it again, run 'random {} {}' after the same start.",
                    seed_, played_ + 1, planned_, what, trail, planned_, seed_));
}

void RandomPlayer::note(std::string_view kind, std::string line) {
    ++tally_[std::string(kind)];
    // Two runs of a seed are compared line by line: the first that differs tells where they parted.
    if (tracesActions) fmt::print(stderr, "trace {} {:.3f}: {}\n", played_, Time::realtime(), line);
    recent_.push_back(std::move(line));
    if (recent_.size() > kRemembered) recent_.pop_front();
}

Vec2 RandomPlayer::onScreen(Vec2 point) const {
    const Rect& view = Display::kView;
    return {std::clamp(point.x, view.min.x + 1, view.max.x - 1), std::clamp(point.y, view.min.y + 1, view.max.y - 1)};
}

std::string RandomPlayer::summary() const {
    std::string lines = fmt::format("{} actions with seed {}:", played_, seed_);
    for (const auto& [kind, count] : tally_)
        lines += fmt::format(" {} {}", count, kind);
    lines += fmt::format("\n{} screens seen:", screensSeen_.size());
    for (const auto& [screen, times] : screensSeen_)
        lines += fmt::format(" {} ({})", screen, times);
    lines += fmt::format("\n{} panels seen within them:", panelsSeen_.size());
    for (const auto& [panel, times] : panelsSeen_)
        lines += fmt::format(" {} ({})", panel, times);
    lines += '\n';
    if (!campaign_.empty()) {
        lines += "campaign fights by stage (fought, won, lost, given up, with one fighter or none):";
        for (const auto& [stage, fights] : campaign_)
            lines += fmt::format(" {} ({} {} {} {} {})", stage, fights.fought, fights.won, fights.lost, fights.gaveUp,
                                 fights.alone);
        lines += '\n';
    }
    if (!behindTown_.empty()) {
        lines += "behind the town:";
        for (const auto& [screen, seen] : behindTown_)
            lines += fmt::format(" {} (from action {}, {} times)", screen, seen.since, seen.times);
        lines += '\n';
        for (const auto& [screen, seen] : behindTown_)
            lines += fmt::format("  {} was left behind after:\n{}", screen, seen.trail);
    }
    const std::lock_guard lock(faultMutex_);
    for (const auto& [message, count] : faults_)
        lines += fmt::format("  logged {} time(s): {}\n", count, message);
    return lines;
}

int RandomPlayer::faultCount() const {
    const std::lock_guard lock(faultMutex_);
    int count = 0;
    for (const auto& entry : faults_)
        count += entry.second;
    return count;
}

}  // namespace velmora
