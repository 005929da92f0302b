#include "driver/Driver.h"

#include <utility>

#include "app/Client.h"
#include "battle/scene/FightController.h"
#include "battle/scene/FightSceneVL.h"
#include "driver/SceneQuery.h"
#include "foundation/util/RandomUtil.h"
#include "lineup/FightParterModel.h"
#include "login/Login.h"
#include "mainpage/tutorial/Lessons.h"
#include "net/http/HttpClient.h"
#include "net/push/TcpClient1.h"
#include "platform/backend/Window.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/PendingWork.h"
#include "platform/engine/DisplayRandom.h"
#include "platform/engine/Folders.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"
#include "player/RoleMercenaryModel.h"
#include "screen/loading/LoadingController.h"

namespace velmora {
namespace {

constexpr const char* kEmptyScene = "Scenes/Empty";
constexpr int kMoveFrames = 8, kRestFrames = 10;
/// One frame to load or react, and one for the start hooks of whatever that made.
constexpr int kSettleFrames = 2;
/// How long the driven client's requests, and its socket's login, may take to reach the local server. On a busy machine
/// a frame that builds a long list can take seconds: within the server's own deadline of five, a socket whose login
/// came late would be cut off and come back ten seconds of the game's clock later, in other frames than alone.
constexpr std::chrono::milliseconds kReadingDeadline = std::chrono::minutes(2);

const SceneObject* firstReachable(std::string_view target) {
    for (const SceneObject* object : sceneQuery::matches(target))
        if (!sceneQuery::obstacleTo(*object)) return object;
    return nullptr;
}

}  // namespace

Driver::Driver() : clock_(std::make_shared<ManualClock>()) {
    Time::useClock(clock_);
    // Fights off the campaign, names and tips draw from these, which otherwise start from the time of day.
    displayRandom::seed(1);
    RandomUtil::MTseed(1);
}

Driver::~Driver() = default;

void Driver::start(Options options, Progress progress) {
    const bool veteran = progress == Progress::Veteran || progress == Progress::SeasonedVeteran;
    const bool seasoned = progress == Progress::SeasonedVeteran, chapterEnd = progress == Progress::ChapterEnder;
    progress_ = progress;
    if (!options.dataFolder) throw DriveError("a driven client needs a data folder");
    if (veteran) *options.dataFolder /= seasoned ? "seasoned" : "veteran";
    if (chapterEnd) *options.dataFolder /= "chapter-end";
    if (!options.settingsFile) {
        server_ = std::make_unique<LocalServer>(LocalServer::Options{.dataFolder = *options.dataFolder / "server",
                                                                     .veteran = veteran,
                                                                     .seasoned = seasoned,
                                                                     .chapterEnd = chapterEnd,
                                                                     .readingDeadline = kReadingDeadline});
        options.settingsFile = server_->settingsFile();
    }
    client_ = std::make_unique<Client>(options, kEmptyScene);
    step(kSettleFrames);
    Resources::instance().addRoot(folders::project() / "tests/fixtures");
}

void Driver::stop() {
    client_.reset();
    if (!server_) return;
    for (const std::string& fault : server_->takeFaults())
        log::error("The local server failed at {}", fault);
    server_.reset();
}

LocalServer& Driver::server() {
    if (!server_) throw DriveError("there is no local server");
    return *server_;
}

void Driver::showLogin() {
    if (Login::instance) return;
    Scene::instance().load(Login::kScene);
    step(kSettleFrames);
}

void Driver::skipLogin() {
    if (!Login::instance) return;
    Scene::instance().load(kEmptyScene);
    step(kSettleFrames);
}

void Driver::logIn() {
    showLogin();
    until("btn_guest");
    tap("btn_guest");
    untilIdle();
    // Only a first visit enters by itself.
    if (Login::instance) tap("btn_login_platform_1");
    untilIdle();
    if (Login::instance) throw DriveError("the login was not accepted");
    if (sees("PopUpNotice")) tap("PopUpNotice/btn_ok");
    if (progress_ == Progress::ChapterEnder) keepTheChapterLineUp();
}

void Driver::keepTheChapterLineUp() {
    // The device keeps the line-up, as the last of the chapter's fights left it: the main character and every hero,
    // the first leader in front, as his lesson put him.
    FightController& fights = FightController::instance();
    const FightType before = std::exchange(fights.currFightType, FightType::Main);
    FightParterModel& lineUp = FightParterModel::instance();
    if (lineUp.selectHeros().empty()) {
        lineUp.Add(lineUp.role2hero());
        if (const Unit leader = RoleMercenaryModel::instance().hero(lessons::zuziId)) lineUp.Add(leader);
        for (const auto& [type, hero] : RoleMercenaryModel::instance().userHeros)
            if (lineUp.selectHeros().size() < FightParterModel::kMaxUnits) lineUp.Add(hero);
        lineUp.Save();
    }
    fights.currFightType = before;
}

void Driver::fight(FightPlan plan) {
    skipLogin();
    FightController& controller = FightController::instance();
    controller.showFight(std::move(plan));
    until([&] { return !controller.isFighting() || controller.fsvl->isFighting(); });
}

void Driver::untilIdle(double timeout) {
    until([] { return HttpClient::Instance().isIdle() && !LoadingController::instance().isLoading(); }, timeout);
    step(kSettleFrames);
}

void Driver::step(int frames) {
    for (int i = 0; i < frames; ++i)
        skip(kFrameSeconds);
}

void Driver::wait(double seconds) {
    step(ceilToInt(seconds / kFrameSeconds - 1e-3));
}

void Driver::skip(double seconds) {
    if (!(seconds >= 0)) throw DriveError("time does not run backwards");
    awaitWork();
    // What the client said on its socket is heard, and answered, before the clock moves.
    if (server_) server_->awaitMessages(TcpClient1::sentMessages());
    clock_->advance(seconds);
    if (server_) server_->advance(seconds);
    // A reply that the server held until now is on its way, and arrives in this frame.
    if (server_ && server_->mayHoldReplies()) awaitWork();
    Scene::instance().step();
}

SceneObject& Driver::until(std::string_view target, double timeout) {
    if (!runUntil([&] { return sees(target); }, timeout))
        throw DriveError(fmt::format("{} did not appear within {} s", target, timeout));
    return find(target);
}

void Driver::until(const std::function<bool()>& condition, double timeout) {
    if (!runUntil(condition, timeout)) throw DriveError(fmt::format("the condition was not met within {} s", timeout));
}

void Driver::untilGone(std::string_view target, double timeout) {
    if (!runUntil([&] { return !sees(target); }, timeout))
        throw DriveError(fmt::format("{} is still there after {} s", target, timeout));
}

void Driver::tap(Vec2 point) {
    press(point);
    release();
}

void Driver::press(Vec2 point) {
    if (Input::instance().isPointerHeld()) throw DriveError("the pointer is already pressed");
    send(Input::PointerButton{point, true});
}

void Driver::moveTo(Vec2 point) {
    const Vec2 from = Input::instance().pointer();
    for (int frame = 1; frame <= kMoveFrames; ++frame)
        send(Input::PointerMove{mix(from, point, float(frame) / kMoveFrames)});
}

void Driver::release() {
    if (!Input::instance().isPointerHeld()) throw DriveError("the pointer is not pressed");
    send(Input::PointerButton{Input::instance().pointer(), false});
    step(kSettleFrames);
}

void Driver::drag(Vec2 from, Vec2 to) {
    press(from);
    moveTo(to);
    step(kRestFrames);
    release();
}

void Driver::drag(std::string_view target, Vec2 distance) {
    const Vec2 from = reach(target);
    drag(from, from + distance);
}

void Driver::type(std::string text) {
    if (!Input::instance().isEnteringText()) throw DriveError("no field has the keyboard");
    send(Input::Typed{std::move(text)});
}

void Driver::key(Key key) {
    send(key);
    step(kSettleFrames);
}

SceneObject& Driver::open(std::string_view templateName) {
    const auto stored = Resources::instance().find<Template>(templateName);
    if (!stored) throw DriveError(fmt::format("there is no usable template {}", templateName));
    skipLogin();
    const Ref<SceneObject> screen = stored->instantiate(&find("anchor_main"));
    step();
    return *screen;
}

int Driver::count(std::string_view target) const {
    return int(sceneQuery::matches(target).size());
}

bool Driver::canTap(std::string_view target) const {
    return firstReachable(target) != nullptr;
}

SceneObject& Driver::find(std::string_view target) const {
    const auto found = sceneQuery::matches(target);
    if (found.empty()) throw DriveError(fmt::format("{} is not on the screen", target));
    return *found.front();
}

Vec2 Driver::reach(std::string_view target) {
    if (!runUntil([&] { return canTap(target); }, kTouchTimeout))
        throw DriveError(fmt::format("cannot touch {}: {}", target, *sceneQuery::obstacleTo(find(target))));
    return sceneQuery::aimPoint(*firstReachable(target));
}

std::string Driver::text(std::string_view target) const {
    const auto found = sceneQuery::textsOf(find(target));
    if (found.empty()) throw DriveError(fmt::format("{} shows no text", target));
    return found.front();
}

std::vector<std::string> Driver::texts(std::string_view target) const {
    std::vector<std::string> all;
    for (const SceneObject* object : sceneQuery::matches(target))
        std::ranges::move(sceneQuery::textsOf(*object), std::back_inserter(all));
    return all;
}

std::string Driver::tree(std::string_view target) const {
    if (!target.empty()) return sceneQuery::describeTree(find(target));
    std::string lines;
    for (const SceneObject* root : Scene::instance().roots())
        lines += sceneQuery::describeTree(*root);
    return lines;
}

void Driver::draw() {
    window().present();
}

Pixels Driver::capture() {
    settlePictures();
    return window().capture();
}

void Driver::shot(const std::filesystem::path& file) {
    settlePictures();
    window().saveScreenshot(file);
}

void Driver::settlePictures() {
    // Large pictures are painted on worker threads when they are first drawn, and shown from the next frame on.
    window().capture();
    PendingWork::awaitAll(patience);
}

bool Driver::runUntil(const std::function<bool()>& condition, double timeout) {
    for (const double deadline = clock_->seconds() + timeout; !condition(); step())
        if (!(clock_->seconds() < deadline)) return false;
    return true;
}

void Driver::awaitWork() {
    awaitWorkOrTire();
    // Work that outlasted the patience arrives in whatever frame the machine's speed chooses: told, for a run of the
    // same seed may then play another game.
    const bool mayBeHeld = server_ && server_->mayHoldReplies() && server_->waitingRepliesAtLeast() > 0;
    if (const int overdue = PendingWork::olderThan(patience); overdue > overdue_ && !mayBeHeld) {
        log::warning("{} piece(s) of work outlasted the driver's patience of {:.0f} s", overdue - overdue_,
                     patience.count());
    }
    overdue_ = PendingWork::olderThan(patience);
}

void Driver::awaitWorkOrTire() {
    if (!server_ || !server_->mayHoldReplies()) return PendingWork::awaitAll(patience);
    // The replies that the server holds back would only come once the clock has moved. What it told last is enough
    // when all the work is held, which spares a round trip at each frame; only a shortfall, work that may not have
    // reached it yet, is worth asking again.
    bool hasAsked = false;
    PendingWork::awaitAll(patience, [this, hasAsked]() mutable {
        return std::exchange(hasAsked, true) ? server_->waitingReplies() : server_->waitingRepliesAtLeast();
    });
}

void Driver::send(Input::Event event) {
    Input::instance().post(std::move(event));
    step();
}

Window& Driver::window() {
    if (!window_) window_ = std::make_unique<Window>(Client::kTitle, Window::Kind::OffScreen);
    return *window_;
}

}  // namespace velmora
