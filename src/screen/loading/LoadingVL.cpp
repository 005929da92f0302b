/*
 * Runs a loading screen with two looks, between which `hideTexttureAndProgress` switches by
 * showing one set of objects and hiding the other. `refresh` runs on every update and does the
 * timed work: a new tip in the art look, the moving dots, and the darkening of the dim look once
 * enough real time has passed since `startTime`. A new tip also brings a new picture, and a hero's
 * picture brings that hero's name, rank icon and star ratings. `setProgress` is driven from
 * outside and moves only the bar and its runner.
 */
#include "screen/loading/LoadingVL.h"

#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/FighterRows.h"
#include "foundation/text/Lan.h"
#include "foundation/util/RandomUtil.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/DisplayRandom.h"
#include "platform/engine/Time.h"
#include "platform/engine/graphics/Display.h"
#include "platform/script/ScriptClass.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace velmora {
namespace {

constexpr double kSecondsPerTip = 8;
/// A quick request should not make the screen flicker.
constexpr double kSecondsBeforeDimming = 1;
constexpr float kUnseenAlpha = 0.01f, kDimAlpha = 0.8f;
constexpr int kDotsPerSecond = 2, kMostDots = 4;
constexpr int kRatings = 4, kMostStars = 5;
// Offset of "jihuocao" from the right end of the progress bar, in the bar's local units.
constexpr Vec3 kRunnerFromBarEnd{-2, 1};

constexpr std::string_view kGameLoadingPicture = "game_loading_1";
// The ids have gaps, so they are listed one by one. Each needs a picture named like "1001_d" under
// "Icons/lihui/".
constexpr std::array kPicturedHeroes{1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 2001, 2003, 2004,
                                     2005, 2006, 2007, 2009, 3002, 3003, 3004, 3005, 3006, 3007, 3008};

}  // namespace

VELMORA_COMPONENT(LoadingVL);

// Empties the tip label, so that nothing it held before shows until the first tip is set.
void LoadingVL::init() {
    label("Label").setText("");
}

void LoadingVL::hideTexttureAndProgress(bool art) {
    // The two lists are opposites: each object belongs to one look and is hidden in the other.
    for (const char* name : {"bg", "Texture_b", "label_ing"})
        show(name, !art);
    for (const char* name : {"Sprite_progress", "Texture_background", "Label"})
        show(name, art);
    // Only the dim look is timed. Both layers restart almost transparent here, so they don't flash
    // up at the alpha left from last time before the next `refresh`.
    if (art) return;
    startTime = Time::realtime();
    widget("bg").setAlpha(kUnseenAlpha);
    widget("Texture_b").setAlpha(kUnseenAlpha);
}

void LoadingVL::setProgress(float pro) {
    if (!object("Sprite_progress").isActiveSelf()) return;
    Sprite& bar = sprite("Sprite_progressBar");
    // Cuts the width to whole units: at a design width of 1000, a `pro` of 0.3337 gives 333. `pro`
    // is a fraction from 0 to 1 and is not clamped here.
    bar.setWidth(std::trunc(pro * Display::kDesignSize.x));
    // Uses the width read back from the bar, so the runner stays at the end of what is drawn.
    object("jihuocao").setLocalPosition(Vec3{bar.width(), 0} + kRunnerFromBarEnd);
}

void LoadingVL::refresh() {
    const double now = Time::realtime();
    // Switching looks does not reset the tip timer, so an art look that comes back within 8
    // seconds keeps its tip and picture.
    if (now - lastTipTime_ > kSecondsPerTip && object("Label").isActive()) changeRandomTip();

    // Cycles through 0 to 4 dots, half a second each. At 3.2 seconds: floor(6.4) = 6, and 6 % 5 =
    // 1 dot.
    const int dots = floorToInt(now * kDotsPerSecond) % (kMostDots + 1);
    label("label_ing").setText(text + std::string(std::size_t(dots), '.'));

    if (!object("bg").isActiveSelf()) return;
    // The alpha jumps after one second instead of fading. Until then both layers stay at the
    // barely visible value.
    const bool dimmed = now - startTime >= kSecondsBeforeDimming;
    widget("bg").setAlpha(dimmed ? (allBlack ? 1 : kDimAlpha) : kUnseenAlpha);
    widget("Texture_b").setAlpha(dimmed ? 1 : kUnseenAlpha);
}

void LoadingVL::changeRandomTip() {
    // Stamped here and not in `refresh`, so a direct call also gives its tip the full 8 seconds.
    lastTipTime_ = Time::realtime();
    label("Label").setText(outTips.empty() ? pickTip() : outTips);
    if (object("Texture_background").isActive()) {
        changePicture();
    } else {
        // Forgetting the name makes the next `changePicture` set its picture even if it draws the
        // same one again.
        currentImg_.clear();
    }
}

/// The first tip comes up twice as often as each of the others.
std::string LoadingVL::pickTip() {
    // The text is split once and kept, so a later change of "randomTip" does not reach this
    // object.
    if (tips_.empty()) tips_ = text::split(lan("randomTip"), ';');
    const int count = int(tips_.size());
    // With 3 tips the draw is 0 to 3, and 3 % 3 wraps to 0, so index 0 has two chances in four.
    return tips_[std::size_t(displayRandom::range(0, count + 1) % count)];
}

void LoadingVL::changePicture() {
    const int heroId = gameLoading ? 0 : kPicturedHeroes[std::size_t(RandomUtil::rand(int(kPicturedHeroes.size())))];
    const std::string name = gameLoading ? std::string(kGameLoadingPicture) : fmt::format("{}_d", heroId);
    // Stores the new name and compares it with the old one in a single step. If the same picture
    // is drawn twice running, the picture, name and ratings are left as they are.
    if (name == std::exchange(currentImg_, name)) return;

    picture("Texture_background").setPicture("Icons/lihui/" + name);
    // The game's own loading picture has no hero, so the lookup is skipped and the name label is
    // hidden, as it is for an id without a row.
    const auto hero = gameLoading ? nullptr : ConfigManager::instance().heroDic.find(heroId);
    show("Label_HeroName", hero != nullptr);
    if (hero) showHero(*hero);
}

void LoadingVL::showHero(const config_hero& hero) {
    label("Label_HeroName").setText(hero.name());
    // `nengli` is a comma-separated list of ratings; an empty text or "0" means none, and hides
    // the whole block.
    const bool isRated = !hero.nengli.empty() && hero.nengli != "0";
    show("GameObject_nengli", isRated);
    if (!isRated) return;

    sprite("Sprite_sab").setSprite(fmt::format("iconx_{}", hero.rank));
    std::vector<std::string> ratings = text::split(hero.nengli, ',');
    // Forces exactly four entries, one for each row "Label_1" to "Label_4". "3,5" becomes 3, 5, 0,
    // 0, and a fifth entry would be dropped.
    ratings.resize(kRatings);
    for (int number = 1; const std::string& rating : ratings)
        showRating(number++, tryParseInt(rating).value_or(0));
}

/// The first star always shows.
void LoadingVL::showRating(int number, int stars) {
    const SceneObject& row = object(fmt::format("Label_{}/stars", number));
    // Starts at child 1 and leaves child 0 alone. With `stars` 3, children 1 and 2 go on and 3 and
    // 4 go off; 0 and 1 look the same.
    for (int index = 1; index < kMostStars; ++index)
        row.childAt(index).setActive(index < stars);
}

void LoadingVL::describe(Members<LoadingVL>& members) {
    members.inherit<View>();
    VELMORA_METHODS(members, init, refresh, setProgress, hideTexttureAndProgress);
    VELMORA_FIELDS(members, text, startTime, allBlack);
    // These properties look the object up on each read, so no pointer is stored here.
    members.property("Texture_b", [](LoadingVL& veil) { return &veil.object("Texture_b"); });
    members.property("Sprite_progress", [](LoadingVL& veil) { return &veil.object("Sprite_progress"); });
    members.property("Sprite_progressBar", [](LoadingVL& veil) { return &veil.sprite("Sprite_progressBar"); });
    members.property("Texture_background", [](LoadingVL& veil) { return &veil.picture("Texture_background"); });
}

VELMORA_SCRIPT_CLASS(LoadingVL);

}  // namespace velmora
