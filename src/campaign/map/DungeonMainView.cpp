/*
 * Runs the campaign map, which shows either the world or one chapter. Init settles which stage is
 * remembered and which track is on, then either resumes a chapter or falls back to the world. A
 * chapter chosen on the world map or by the arrows goes through UpdateHardData, which fills
 * stages_, and then OnShowDungeonGroups, which draws from it. showFace makes the switch between
 * the two faces and clears the stage nodes each time. The track lives in FightController and the
 * remembered ids are static, so both outlast the screen.
 */
#include "campaign/map/DungeonMainView.h"

#include <fmt/format.h>

#include "activities/weituo/WeiTuoTaskController.h"
#include "battle/scene/FightController.h"
#include "campaign/DungeonMainController.h"
#include "campaign/DungeonMainModel.h"
#include "campaign/DungeonModel.h"
#include "campaign/WayBack.h"
#include "campaign/map/DungeonMoveMap.h"
#include "campaign/map/StageEntry.h"
#include "campaign/map/StageNode.h"
#include "campaign/map/StarAwardReview.h"
#include "campaign/map/StarAwardRow.h"
#include "campaign/map/WorldMap.h"
#include "common/story/StoryController.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "heroes/RoleSignController.h"
#include "mainpage/MainPageController.h"
#include "mainpage/ModuleName.h"
#include "mainpage/ModuleOpenController.h"
#include "mainpage/tutorial/TutorialGuideController.h"
#include "platform/engine/Preferences.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/tween/Tweens.h"
#include "player/UserModel.h"
#include "screen/ResUtil.h"
#include "screen/dialogs/MessageBox.h"

namespace velmora {
namespace {

constexpr int kChapterIdBase = 1000, kFirstChapter = 1001;
constexpr int kFirstMainStage = 1014, kFirstChapterEnd = 1030;
/// Stages after whose first win the map goes on to the world even though they are remembered.
constexpr std::array kChapterEnds{1030, 1054, 1082, 2054};
constexpr int kHardStageStep = 4;
constexpr int kActivityTag = 1;

constexpr float kWorldScale = 0.555f, kChapterScale = 2;
constexpr float kZoomSeconds = 0.5f, kCelebrationDelay = 0.5f;
/// The chapter-pass ribbon is shown half as large again as it is drawn.
constexpr float kChapterPassScale = 1.5f;
constexpr Color _yellow{1, 0.7764706f, 0}, kIdleTab{0.8f, 0.8f, 0.8f};

// Returns a reference, so assigning to it changes the fight controller's own current type.
FightType& track() {
    return FightController::instance().currFightType;
}

// A chapter is open when it exists, the player's level suffices and progress has reached its first
// stage. If its list starts with 1031, progress 1030 is too little and 1031 is enough. A chapter
// without stages never opens.
bool isChapterCanGo(int chapterId, bool isHard) {
    const Row<config_chapter> chapter = tables().chapterDic.find(chapterId);
    if (!chapter || UserModel::instance().profile().level < ChapterStages(chapter, isHard).openLevel()) return false;
    const std::vector<int> stages = ChapterStages::idsOf(isHard ? chapter->dungeonHard : chapter->dungeon);
    return !stages.empty() && ChapterStages::progressOn(isHard) >= stages.front();
}

/// Where the world map must lie for a chapter near its upper or lower edge to show.
std::optional<Vec3> placeToShow(int chapterId) {
    if (chapterId == 1012 || chapterId == 1013) return Vec3{2, -248, 0};
    if (chapterId == 1014 || chapterId == 1015) return Vec3{2, 248, 0};
    return std::nullopt;
}

}  // namespace

void DungeonMainView::remember(int chapterId, int dungeonId) {
    _selectChapterId = chapterId;
    _selectDungeonId = dungeonId;
}

void DungeonMainView::Init(int chapterId, int dungeonId) {
    bindControls();
    // The order matters: selectTrackTab reads the stage that was just recalled, and guideNewcomer
    // may then replace that stage without touching the track.
    const bool isRecalled = recallSelection(chapterId, dungeonId);
    selectTrackTab();
    const bool useSelection = guideNewcomer(isRecalled);

    bool& isShowWorldMap = DungeonMainModel::instance().isShowWorldMap;
    // A remembered chapter and stage outweigh a request for the world map.
    const bool wantsChapter = !isShowWorldMap || (_selectChapterId > 0 && _selectDungeonId > 0);
    // resumeChapter comes last because it acts as well as answers: it starts a waiting story or
    // the tutorial and draws the chapter. On the Random track none of that happens.
    if (track() != FightType::Random && wantsChapter && resumeChapter(useSelection)) return;

    // The request for the world is used up here; the return above leaves it as it was.
    isShowWorldMap = false;
    InitChapterButton();
    ModuleOpenController::instance().PlayModuleOpenEffect();
}

void DungeonMainView::Destory() {
    // A player still at or before the first main stage is not held to it. With the ids back at 0,
    // guideNewcomer can open the next time at the actual progress.
    if (ChapterStages::progressOn(false) <= kFirstMainStage && _selectDungeonId == kFirstMainStage) remember(0, 0);
    if (!return_show_before) wayBack::closeWaitingScreens(true);
}

void DungeonMainView::UpdateDungeonRedPoint() {
    for (StageNode* node : object("baidian").getAllInChildren<StageNode>())
        node->updateBadge();
}

void DungeonMainView::bindControls() {
    label("label_power_m").setText(std::to_string(UserModel::instance().GetTop5Power()));
    onClick("btn_return", &DungeonMainView::OnClickReturn);
    onClick("btn_preChapter", &DungeonMainView::showPreChapter);
    onClick("btn_nextChapter", &DungeonMainView::showNextChapter);
    onClick("btn_lucky", &wayBack::toMysteryShop);
    onClick("btn_setting", [] { RoleSignController::instance().ShowView(); });
    onClick("btn_weituo", [] {
        if (ModuleOpenController::instance().IsModelOpen(ModuleName::Weituo))
            WeiTuoTaskController::instance().ShowView();
    });

    // The tabs act through chooseTrack, which does nothing if its track is already on.
    toggle("tab_0").whenChosen(bind(this, [this] { chooseTrack(FightType::Main); }));
    toggle("tab_1").whenChosen(bind(this, [this] { chooseTrack(FightType::Hard); }));
    // While the hard track is closed its tab is disabled and the lock button over it takes the
    // tap, asking the module controller again.
    if (!ModuleOpenController::instance().IsModelOpen(ModuleName::HardDungeon, true)) {
        toggle("tab_1").setEnabled(false);
        show("btn_hard_lock");
        onClick("btn_hard_lock", [] { ModuleOpenController::instance().IsModelOpen(ModuleName::HardDungeon); });
    }

    // When the player's level is too low, UpdateHardData reports it and the world stays on show.
    component<WorldMap>("chapter_root").onChoose = bind(this, [this](Row<config_chapter> chapter) {
        if (UpdateHardData(std::move(chapter))) OnShowDungeonGroups();
    });
    component<StarAwardRow>("stars").onReview = bind(this, [this](const StarAwards::Tier& tier) {
        component<StarAwardReview>("stars_review").StarsAwardsReview(tier.awards, tier.isReached);
    });
}

// Ids count only as a pair. A full pair passed in wins; otherwise a full remembered pair is kept.
// Passing 1003 and 0 with nothing remembered stores those values but returns false, so they do not
// decide where the map opens.
bool DungeonMainView::recallSelection(int chapterId, int dungeonId) {
    const bool isExplicit = chapterId != 0 && dungeonId != 0;
    if (!isExplicit && _selectChapterId != 0 && _selectDungeonId != 0) return true;
    remember(chapterId, dungeonId);
    return isExplicit;
}

bool DungeonMainView::guideNewcomer(bool useSelection) {
    bool& isShowWorldMap = DungeonMainModel::instance().isShowWorldMap;
    TutorialGuideController& tutorial = TutorialGuideController::Instance();
    // These tutorials start from the world map, so the remembered stage is dropped.
    if (tutorial.FristHardDungeon() || tutorial.Dungeon1031()) {
        remember(0, 0);
        isShowWorldMap = true;
        useSelection = false;
    }
    // Tested after the tutorials, and able to overrule them, because they have just set the stage
    // to 0. Anyone with progress up to 1030 and no stage remembered goes to the first chapter.
    if (const int progress = ChapterStages::progressOn(false); progress <= kFirstChapterEnd && _selectDungeonId == 0) {
        remember(kFirstChapter, progress);
        // Needed as well as the ids: with progress 0 the remembered stage is still 0, and only a
        // cleared flag makes Init want a chapter.
        isShowWorldMap = false;
        useSelection = true;
    }
    return useSelection;
}

void DungeonMainView::selectTrackTab() {
    // The first digit of a stage id tells its track: 1054 is normal, 2054 is hard. An id of 0
    // leaves the track alone, and a normal stage does not pull the player off the hard track,
    // though it does replace any other type.
    const char firstDigit = std::to_string(_selectDungeonId).front();
    if (firstDigit == '2') {
        track() = FightType::Hard;
    } else if (firstDigit == '1' && track() != FightType::Hard) {
        track() = FightType::Main;
    }
    // On a type that is neither of the two, both tabs are off.
    toggle("tab_0").setValue(track() == FightType::Main);
    toggle("tab_1").setValue(track() == FightType::Hard);
    tintTabs();
}

bool DungeonMainView::resumeChapter(bool useSelection) {
    // Called before any return, so that a waiting story or the tutorial starts even if the world
    // is shown in the end.
    const bool isStoryPlaying = TriggerFinishedStory();
    const DungeonModel& model = DungeonModel::instance();
    // Without a remembered stage the model's current chapter is used. If there is none, or it
    // carries the activity tag, the world shows.
    if (!useSelection && (!model.currConfigChapter || model.currConfigChapter->tag == kActivityTag)) return false;

    // A player who has cleared nothing yet is remembered on the first chapter without a stage.
    const auto stage = useSelection ? tables().dungeonDic.find(_selectDungeonId) : model.currConfigDungeon;
    stages_ = {useSelection ? tables().chapterDic.at(_selectChapterId) : model.currConfigChapter,
               track() == FightType::Hard};

    const bool isLast = stage && !stages_.mainStages.empty() && stage->id == stages_.mainStages.back();
    // A remembered stage normally keeps its chapter open. It lets go only at a listed chapter end
    // whose successor is the very next stage: 1030 with progress 1031 moves on, but 1030 replayed
    // at progress 1040 does not.
    const bool mayMoveOn = !useSelection || (std::ranges::count(kChapterEnds, _selectDungeonId) > 0 &&
                                             ChapterStages::progressOn(stages_.isHard) == _selectDungeonId + 1);
    // The last fight must also have been won. Returning false then brings up the world, over which
    // the celebration plays.
    if (isLast && mayMoveOn && model.dungeonFightData["win"].toInt() == 1) {
        celebrateChapter(stage->id, isStoryPlaying);
        return false;
    }
    OnShowDungeonGroups();
    return true;
}

bool DungeonMainView::TriggerFinishedStory() {
    const int storyId = DungeonModel::instance().finishedStoryID();
    // With no story to play, or off the main track, the tutorial may go ahead at once.
    if (storyId == 0 || track() != FightType::Main) {
        TutorialGuideController::Instance().TriggerTutorial();
        return false;
    }
    // The guide is hidden while the story plays and comes back before the tutorial is triggered.
    TutorialGuideController::Instance().ToggleView(false);
    // delay_effect is filled only later, by celebrateChapter, so it is looked up when the story
    // ends rather than now. The exchange empties it, which makes it run once.
    const Callback runDelayed = bind(this, [this] { std::exchange(delay_effect, {})(); });
    StoryController::instance().playStory(storyId, [runDelayed] {
        StoryController::instance().hideStory();
        TutorialGuideController::Instance().ToggleView(true);
        DungeonModel::instance().setFinishedStoryID(0);
        TutorialGuideController::Instance().TriggerTutorial();
        runDelayed();
    });
    // A story that cannot be loaded has ended by now.
    return DungeonModel::instance().finishedStoryID() != 0;
}

void DungeonMainView::celebrateChapter(int lastStageId, bool afterStory) {
    // The id that progress has right after this stage is first cleared: 1031 after 1030 on the
    // normal track, 2058 after 2054 on the hard one. Any other progress means there is nothing new
    // to celebrate.
    const int nextStageId = lastStageId + (stages_.isHard ? kHardStageStep : 1);
    if (track() == FightType::Hero || ChapterStages::progressOn(stages_.isHard) != nextStageId) return;
    // The ids are captured by value, since stages_ may hold another chapter by the time the effect
    // runs.
    delay_effect = [this, chapterId = stages_.chapter->id, lastStageId] {
        after(kCelebrationDelay, [=, this] { ChapterPassEffect(chapterId, lastStageId); });
    };
    // With a story under way the effect stays in the member until runDelayed picks it up.
    if (!afterStory) std::exchange(delay_effect, {})();
}

void DungeonMainView::ChapterPassEffect(int chapterId, int lastStageId) {
    // The last chapter gets no ribbon: with chapterMax 15 that is chapter 1015.
    if (chapterId == kChapterIdBase + tables().intConstant("chapterMax")) return;
    // One key for each stage and player: stage 1030 and uid 77 give "103077". It is written before
    // the effect loads, so winning the stage again while progress stands still does not repeat the
    // ribbon.
    const std::string seenKey = fmt::format("{}{}", lastStageId, UserModel::instance().profile().uid);
    if (Preferences::instance().has(seenKey)) return;
    Preferences::instance().setInt(seenKey, 1);

    const Ref<SceneObject> effect = ResUtil::LoadAndAdd("DungeonMain/ChapterPass", &object());
    effect->setLocalScale(Vec3::all(kChapterPassScale));
    AnimationState& animation = effect->getInChildren<SkeletonAnimation>()->state();
    animation.onEvent.add(bind(this, [this](int, const std::string& event) {
        if (event == "start") label("label_boss_tip").setKey("UI_dungeon_new");
        if (event == "end") label("label_boss_tip").setText("");
    }));
    // Clears the tip again in case the animation finishes without its "end" event, then removes
    // the effect if it still exists.
    animation.onEnd.add(bind(this, [this, effect](int) {
        label("label_boss_tip").setText("");
        if (effect) effect->destroy();
    }));
}

void DungeonMainView::showFace(bool isChapter) {
    showsChapter_ = isChapter;
    UIVisible(!isChapter);
    show("chapter_root", !isChapter);
    show("Texture", isChapter);
    show("cloud", isChapter);
    picture("texbg").setEnabled(!isChapter);
    component<DungeonMoveMap>("texbg").setEnabled(!isChapter);
    // Nodes are always built afresh by OnShowDungeonGroups. Without this, turning from chapter to
    // chapter would pile them up.
    object("baidian").destroyChildren();

    // For a chapter, stages_ must be filled before this is called.
    const int chapterId = isChapter ? stages_.chapter->id : 0;
    // Going back needs only an existing chapter, while going on also needs the next one to be open
    // to the player.
    show("btn_preChapter", isChapter && tables().chapterDic.contains(chapterId - 1));
    show("btn_nextChapter", isChapter && isChapterCanGo(chapterId + 1, stages_.isHard));
}

void DungeonMainView::InitChapterButton() {
    showFace(false);
    // Every track but the main one counts as hard here. For chapters without a place of their own,
    // the map is not moved.
    const int currentChapter = component<WorldMap>("chapter_root").showChapters(track() != FightType::Main);
    if (const auto place = placeToShow(currentChapter)) component<DungeonMoveMap>("texbg").SetPos(*place);
}

void DungeonMainView::chooseTrack(FightType chosen) {
    // Choosing the track already on must not throw the player from a chapter back to the world.
    if (std::exchange(track(), chosen) == chosen) return;
    tintTabs();
    InitChapterButton();
}

void DungeonMainView::tintTabs() {
    caption("tab_0").setColor(track() == FightType::Main ? _yellow : kIdleTab);
    caption("tab_1").setColor(track() == FightType::Hard ? _yellow : kIdleTab);
}

bool DungeonMainView::UpdateHardData(Row<config_chapter> chapter) {
    // Filled before the level test, which asks it for the opening level, so it holds the new
    // chapter even when the answer is false.
    stages_ = {std::move(chapter), track() == FightType::Hard};
    const bool hasLimit = track() == FightType::Main || track() == FightType::Hard;
    if (!hasLimit || UserModel::instance().profile().level >= stages_.openLevel()) return true;
    MessageBox::showMessage(lan("UI_dungeon_limit_level", stages_.openLevel()), MessageBox::kOk);
    return false;
}

void DungeonMainView::OnShowDungeonGroups() {
    showFace(true);
    const int progress = ChapterStages::progressOn(stages_.isHard);
    // The chapter counts as passed once progress is beyond its last main stage: last 1030,
    // progress 1031. A chapter without main stages never does.
    CreateSubDungeon(!stages_.mainStages.empty() && stages_.mainStages.back() < progress);
    createMainStages();
    // Its marker must not hide behind a neighbour.
    if (SceneObject* next = object("baidian").child(std::to_string(progress)))
        next->setSiblingIndex(int(object("baidian").childList().size()) - 1);
    TweenMapPos();
}

StageNode& DungeonMainView::addNode() {
    return object("render_dungeon").clone(&object("baidian")).require<StageNode>();
}

void DungeonMainView::createMainStages() {
    const int progress = ChapterStages::progressOn(stages_.isHard);
    for (const int id : stages_.mainStages) {
        const Row<config_dungeon> stage = tables().dungeonDic.at(id);
        StageNode& node = addNode();
        node.showMainStage(*stage, progress, bind(this, [this, stage] { chooseMainStage(stage); }));
        // The remembered stage is highlighted unless it is also the next one to clear.
        if (id == _selectDungeonId && id != progress) node.highlight();
        if (track() == FightType::Main || track() == FightType::Hard) node.showDrop(*stage);
    }
}

void DungeonMainView::CreateSubDungeon(bool isPassChapter) {
    for (const int id : stages_.subStages) {
        // Each node's handler keeps its own copy of the entry, so it does not depend on stages_
        // staying the same.
        const StageEntry entry{stages_.chapter, tables().dungeonDic.at(id)};
        addNode().showSubStage(*entry.stage, ChapterStages::progressOn(stages_.isHard), isPassChapter, [entry] {
            DungeonModel::instance().isSubDungeon = true;
            entry.TriggerStartStory();
        });
    }
}

void DungeonMainView::TweenMapPos() {
    SceneObject& background = object("texbg");
    // A zoom begun by TweenMapBack would otherwise go on changing the scale set below.
    for (Tween* running : background.getAll<Tween>())
        running->setEnabled(false);
    background.setLocalScale(Vec3::all(kChapterScale));
    background.setLocalPosition({});

    const config_chapter& chapter = *stages_.chapter;
    // The picture is numbered by the chapter's place after 1000, behind a fixed "00": 1003 gives
    // ditu003 and 1012 gives ditu0012.
    picture("Texture").setImage(
        ResUtil::getUITexture(fmt::format("Textures/UI/ditu00{}", chapter.id % kChapterIdBase)));
    label("label_title").setText(chapter.name());
    sprite("sprite_title").setSprite(track() == FightType::Main ? "map/biaoti04" : "map/biaoti05");
    component<StarAwardRow>("stars").Pass3StarAwards(stages_);
    PlayCloudEffect();
}

void DungeonMainView::TweenMapBack() {
    // The chapters come up once the map has zoomed out; until then the stage map is still the one shown, over the
    // world's own picture.
    picture("texbg").setEnabled(true);
    TweenScale& zoom = TweenScale::begin(object("texbg"), kZoomSeconds, Vec3::all(kWorldScale));
    // Handlers from an earlier zoom are dropped, so the world is set up once when this one ends.
    zoom.onFinished.clear();
    zoom.onFinished.add(bind(this, [this] {
        stopAllRoutines();
        InitChapterButton();
    }));
}

void DungeonMainView::PlayCloudEffect() {
    // Blocks turnChapter until the first cloud has finished. The others are not waited for, and
    // there must be at least one.
    _isPlayingCloudEffect = true;
    const std::vector<TweenPosition*> clouds = object("cloud").getAllInChildren<TweenPosition>();
    for (TweenPosition* cloud : clouds)
        cloud->restart();
    clouds.at(0)->onFinished = bind(this, [this] { _isPlayingCloudEffect = false; });
}

void DungeonMainView::turnChapter(int step) {
    // Over the world no chapter is shown to turn from.
    if (!stages_.chapter) return;
    const Row<config_chapter> chapter = tables().chapterDic.find(stages_.chapter->id + step);
    // Taps during the cloud effect are dropped, not queued.
    if (_isPlayingCloudEffect || !chapter) return;
    // The answer is not needed to go forward: showFace offers the next arrow only if the player's
    // level was enough.
    UpdateHardData(chapter);
    OnShowDungeonGroups();
}

void DungeonMainView::chooseMainStage(Row<config_dungeon> stage) {
    DungeonModel::instance().isSubDungeon = false;
    const StageEntry entry{stages_.chapter, stage};
    // A stage not yet cleared starts directly; a cleared one first shows its popup, which is
    // handed the start as a callback. With progress 1018, tapping 1018 starts it and tapping 1014
    // opens the popup.
    if (stage->id >= ChapterStages::progressOn(stages_.isHard)) return entry.TriggerStartStory();
    DungeonMainController::instance().ShowDungeonPop(stage, stages_.chapter, [entry] { entry.TriggerStartStory(); });
}

void DungeonMainView::OnClickReturn() {
    // Forgotten first, or the next opening would go straight back to this stage.
    remember(0, 0);
    // Leaving a chapter leads to the world, but a player still within the first chapter leaves the
    // screen altogether.
    if (showsChapter_ && ChapterStages::progressOn(false) > kFirstChapterEnd) return TweenMapBack();

    // Set before the screen is hidden, because Destory goes by it.
    return_show_before = wayBack::showWaitingScreen();
    DungeonMainModel::instance().isShowWorldMap = true;
    DungeonMainController::instance().HideDungeonMainVL();
    if (!return_show_before) MainPageController::instance().showMainPage(true);
}

}  // namespace velmora
