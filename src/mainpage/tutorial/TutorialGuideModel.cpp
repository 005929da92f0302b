/*
 * Keeps the player's one-time flags in step with the server's list and reports passed steps. Flags
 * set before the fetched list arrives stay local, and the merge sends them on.
 */
#include "mainpage/tutorial/TutorialGuideModel.h"

#include "net/Post.h"
#include "platform/base/Text.h"
#include "player/PlayerScope.h"

namespace velmora {
namespace {

bool addOnce(std::vector<std::string>& keys, const std::string& key) {
    const bool isNew = std::ranges::find(keys, key) == keys.end();
    if (isNew) keys.push_back(key);
    return isNew;
}

}  // namespace

TutorialGuideModel& TutorialGuideModel::Instance() {
    return perPlayer<TutorialGuideModel>();
}

void TutorialGuideModel::FinishTutorialStep(int step, Callback cb) {
    post(ActionConfig::USER_FINISHTUTORIALSTEP, {{"step", step}}, [cb](const Response&) { cb(); });
}

void TutorialGuideModel::GetPlayerPrefs(Callback cb) {
    knowsServerFlags_ = false;
    post(ActionConfig::USER_GETPLAYERPREFS, {}, [this, cb](const Response& reply) {
        // The server's list replaces ours, then ours is merged back: "a,b" from the server and
        // "b,c" here give "a,b,c", saved because c is new.
        const auto setHere =
            std::exchange(localTutorialList, text::withoutEmpty(text::split(reply.data.toText(), ',')));
        bool hasNews = false;
        // With |= each key is added; || would stop at the first new one.
        for (const std::string& key : setHere)
            hasNews |= addOnce(localTutorialList, key);
        knowsServerFlags_ = true;
        if (hasNews) SavePlayerPrefs();
        cb();
    });
}

void TutorialGuideModel::addFlag(const std::string& key) {
    if (addOnce(localTutorialList, key) && knowsServerFlags_) SavePlayerPrefs();
}

void TutorialGuideModel::SavePlayerPrefs() {
    post(ActionConfig::USER_SAVEPLAYERPREFS, {{"prefs", text::join(localTutorialList, ",")}}, {.veil = false}, {});
}

}  // namespace velmora
