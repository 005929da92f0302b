/*
 * Sends the invitation requests and keeps the latest record in `userInvite`, replaced as a whole
 * on success and left alone on refusal. The record is stored before the callback runs, because
 * callers read it from there.
 */
#include "social/invite/InviteFriendModel.h"

#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "net/Post.h"
#include "platform/base/Text.h"
#include "player/PlayerScope.h"
#include "player/UserModel.h"
#include "screen/dialogs/MessageText.h"

namespace velmora {
namespace {

const PostOptions kQuiet{.refusal = Refusal::Silent, .neverReloads = true};

/// A refusal calls back as it comes, and a success once its record is stored.
PostOptions answeringAlways(Callback cb) {
    // Works on a copy, so the shared `kQuiet` keeps no callback.
    PostOptions options = kQuiet;
    options.onFailed = [cb](const Response&) { cb(); };
    return options;
}

}  // namespace

// Three pieces count as 2; the floor keeps a text without pieces from giving -1.
int invitedCount(const UserInvite& record) {
    return std::max(0, int(text::split(record.myInvites, ',').size()) - 1);
}

InviteFriendModel& InviteFriendModel::instance() {
    return perPlayer<InviteFriendModel>();
}

void InviteFriendModel::getUserInvite(Callback cb) {
    // The same callback goes to both the refusal and the success handler, hence the wrapper.
    cb = atMostOnce(std::move(cb));
    post(ActionConfig::USERINVITE_GETUSERINVITE, {}, answeringAlways(cb), [this, cb](const Response& reply) {
        userInvite = recordIn<UserInvite>(reply.data);
        cb();
    });
}

void InviteFriendModel::getUserFirstInviteAward(Callback cb) {
    cb = atMostOnce(std::move(cb));
    post(ActionConfig::USERINVITE_GETFIRSTINVITEAWARD, {}, answeringAlways(cb), [this, cb](const Response& reply) {
        userInvite = recordIn<UserInvite>(reply.data);
        MessageText::AddMessageText(lan("UI_got_diamond_sucess"));
        cb();
    });
}

void InviteFriendModel::getInviteAward(int id, Callback cb) {
    post(ActionConfig::USERINVITE_GETINVITEAWARD, {{"inviteAwardId", id}}, kQuiet, [this, cb](const Response& reply) {
        // This reply carries the record under "userInvite" next to the award, whereas the other
        // replies are the record itself.
        auto invite = recordIn<UserInvite>(reply.data["userInvite"]);
        UserModel::instance().doWithAward(reply.data);
        userInvite = std::move(invite);
        cb();
    });
}

}  // namespace velmora
