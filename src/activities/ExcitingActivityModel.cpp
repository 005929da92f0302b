/*
 * Splits the welfare record into lists of items and sends the player's claims. A successful claim
 * replaces the record and rebuilds the lists before calling back, so the caller can redraw from
 * them at once.
 */
#include "activities/ExcitingActivityModel.h"

#include "activities/LuckyWheelModel.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/json/JsonMapper.h"
#include "net/Post.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "player/UserModel.h"

namespace velmora {
namespace {

// Entries are parted by commas and their fields by underscores: "201_30_2,103_5" becomes {"201",
// "30", "2"} and {"103", "5"}. Empty entries, as after a trailing comma, are dropped.
ExcitingActivityModel::Entries entriesOf(const JsonData& list) {
    ExcitingActivityModel::Entries entries;
    for (const std::string& entry : text::withoutEmpty(text::split(list.toText(), ',')))
        entries.push_back(text::split(entry, '_'));
    return entries;
}

}  // namespace

void ExcitingActivityModel::rebuildLists() {
    gotList = entriesOf(activityJD["got"]);
    unablegetList = entriesOf(activityJD["unableget"]);
    cangetList = entriesOf(activityJD["canget"]);
}

void ExcitingActivityModel::getCompositeWelfareAward(int type, int actid, int actidx, int need, Callback callback) {
    post(ActionConfig::USERACTIVITY_GETCOMPOSITEWELFAREAWARD,
         {{"type", type}, {"actid", actid}, {"actidx", actidx}, {"need", need}},
         [this, callback](const Response& reply) {
             log::debug("The welfare activity: {}", reply.data.ToJson());
             UserModel::instance().doWithAward(reply.data);
             if (reply.data.Contains("del"))
                 GetSomethingView::showAwards(LuckyWheelModel::obtainedAwards(reply.data["del"], reply.data["awards"]));
             const JsonData entry = LuckyWheelModel::entryOf(reply.data["userActivity"], kActivityId);
             // A reply without this activity's entry keeps the record already held, and the lists
             // are then rebuilt from that.
             if (entry.isPresent()) activityJD = entry;
             rebuildLists();
             callback();
         });
}

}  // namespace velmora
