#include "shop/LotteryModel.h"

#include "foundation/config/ConfigManager.h"
#include "foundation/time/TimeFormatUtil.h"
#include "net/Post.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "player/PlayerScope.h"

namespace velmora {
namespace {

/// "28800_3": a free summon every eight hours, three a day. Without the constant there is none.
struct FreeSummons {
    int interval = 0, perDay = 0;
};

FreeSummons freeSummons() {
    const auto parts = text::split(tables().findConstant("freeLotteryTime").value_or(""), '_');
    const auto number = [&](std::size_t index) {
        return index < parts.size() ? tryParseInt(parts[index]).value_or(0) : 0;
    };
    return {number(0), number(1)};
}

}  // namespace

LotteryModel& LotteryModel::instance() {
    static LotteryModel model;
    return model;
}

LotteryModel::LotteryModel() {
    PlayerScope::onChange(bind(this, &LotteryModel::forgetPlayer));
}

void LotteryModel::forgetPlayer() {
    lastFreeLotteryTime = advancedLotteryTimes = superLotteryTimes = todayFreeTime = 0;
    hasAskedForCounters_ = false;
}

void LotteryModel::getUserLottery(Callback callback) {
    const RequestCallBack callBack = [callback](const Response&) { callback(); };
    const PostOptions options{.refusalWord = MessageBox::kOk, .reloadWord = MessageBox::kRestart, .onFailed = callBack};
    post(ActionConfig::USERLOTTERY_GETUSERLOTTERY, {}, options, [this, callback](const Response& reply) {
        lastFreeLotteryTime = reply.data["lastFreeLotteryTime"].toInt();
        advancedLotteryTimes = reply.data["advancedLotteryTimes"].toInt();
        superLotteryTimes = reply.data["superLotteryTimes"].toInt();
        todayFreeTime = reply.data["todayFreeTime"].toInt();
        callback();
    });
}

void LotteryModel::fetchCountersOnce() {
    if (!std::exchange(hasAskedForCounters_, true) && lastFreeLotteryTime == 0) getUserLottery();
}

bool LotteryModel::hasFreeSummon() const {
    const FreeSummons free = freeSummons();
    return todayFreeTime < free.perDay && lastFreeLotteryTime + free.interval - TimeFormatUtil::serverTime() < 1;
}

}  // namespace velmora
