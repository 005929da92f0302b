// A post's reply as it comes from the game server: deciphered, unpacked, read into its code, message and data, its side
// channel taken by the player's models as the application wires them, and its code handled as a post handles it. The
// first byte says whether the target packs the rest before it enciphers it as the server does, so that the fuzzer need
// not make valid gzip, and how the post that asked would hear of a refusal; the rest is the reply's text.
#include "FuzzPlayer.h"
#include "FuzzSupport.h"
#include "app/Wiring.h"
#include "net/Post.h"
#include "net/Settings.h"
#include "net/UrlConfig.h"
#include "net/http/EncryptUtils.h"
#include "net/http/HttpClient.h"
#include "net/http/QueueLoader.h"
#include "platform/base/Encodings.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "player/RuneModel.h"
#include "player/UserModel.h"
#include "screen/loading/LoadingController.h"

using namespace velmora;

namespace {

constexpr std::string_view kPlainAction = "?act=Configs.getTablesLastChangeTimes";
/// The side channel places the power's change apart after this one.
constexpr std::string_view kRuneAction = "?act=UserRunes.strengthRunes";

template <class List>
bool holdsNoNull(const List& records) {
    return std::ranges::none_of(records, [](const auto& record) { return record == nullptr; });
}

/// What the side channel asked of the server goes nowhere: there is none.
void dropRequests() {
    for (SceneObject* root : Scene::instance().roots())
        if (auto* queue = root->get<QueueLoader>(); queue && !root->isDoomed()) queue->destory();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    fuzz::makeDataFolder("reply");
    Settings::install(Settings::read(Settings::defaultFile()));
    fuzz::installFightRules(false);
    fuzz::logInAPlayer();
    fuzz::makeInterfaceRoot();
    wireLayers();
    fuzz::onlyErrorsInTheLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t way = data[0];
    std::string text(fuzz::textOf(data + 1, size - 1));
    if (way & 1) text = gzip(text);
    const std::string body = xorWithKey(text, Settings::current().replyKey);
    const std::string url = UrlConfig::SERVER_ROOT + std::string(way & 2 ? kRuneAction : kPlainAction);
    const PostOptions options{.refusal = Refusal((way >> 2) % 3), .neverReloads = bool(way & 16)};

    int answers = 0;
    LoadingController::instance().showLoading({});
    try {
        HttpClient::takeReply(body, url, [&](const Response& reply) {
            ++answers;
            // As `post` takes it.
            LoadingController::instance().hideLoading();
            acceptReply(reply, options);
        });
    } catch (const Error& error) {
        fuzz::note("Damaged", error.what());
    }
    fuzz::require(answers <= 1, "a reply is answered at most once");

    const UserModel& store = UserModel::instance();
    fuzz::require(store.userInfo() && store.userInfo()->level >= 1, "the player keeps a profile of a level");
    fuzz::require(holdsNoNull(store.userItems) && holdsNoNull(RuneModel::instance().myRune),
                  "the player's items and runes hold no null");
    dropRequests();
    fuzz::closeScreens();
    return 0;
}
