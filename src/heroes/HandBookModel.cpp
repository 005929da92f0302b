/*
 * Sends the handbook's comment requests and holds the comments fetched last. Only getHeroComment
 * touches jdList; adding or supporting a comment leaves it as it was, so a caller that wants to
 * show the result has to fetch again.
 */
#include "heroes/HandBookModel.h"

#include "net/Post.h"
#include "player/PlayerScope.h"

namespace velmora {
namespace {

const PostOptions kOptions{.refusalWord = MessageBox::kOk, .reloadWord = MessageBox::kRestart};

// Adapts a callback without arguments to the reply handler; the reply's content is dropped.
RequestCallBack thenCall(Callback callback) {
    return [callback](const Response&) { callback(); };
}

}  // namespace

HandBookModel& HandBookModel::instance() {
    return perPlayer<HandBookModel>();
}

void HandBookModel::getHeroComment(int heroid, Callback callback) {
    post(ActionConfig::USERHEROCOMMENT_GETHEROCOMMENT, {{"heroid", heroid}}, kOptions,
         [this, callback](const Response& reply) {
             // Each reply replaces the list whole, before the callback runs, so the callback can
             // read jdList at once.
             jdList.clear();
             for (const JsonData& entry : reply.data.elements())
                 jdList.push_back(entry);
             callback();
         });
}

void HandBookModel::addHeroComment(int heroid, const std::string& content, Callback callback) {
    post(ActionConfig::USERHEROCOMMENT_ADDHEROCOMMENT, {{"heroid", heroid}, {"content", content}}, kOptions,
         thenCall(callback));
}

void HandBookModel::supportHeroComment(int heroid, int commentUid, Callback callback) {
    post(ActionConfig::USERHEROCOMMENT_SUPPORTHEROCOMMENT, {{"heroid", heroid}, {"commentUid", commentUid}}, kOptions,
         thenCall(callback));
}

}  // namespace velmora
