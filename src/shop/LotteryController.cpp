#include "shop/LotteryController.h"

#include "platform/base/Members.h"
#include "platform/script/ScriptClass.h"

namespace velmora {

void LotteryController::describe(Members<LotteryController>& members) {
    VELMORA_GETTERS(members, instance);
    members.method("showLottery",
                   [](LotteryController& self, int page, bool isLimitShop) { self.showLottery(page, isLimitShop); });
}

VELMORA_SCRIPT_CLASS(LotteryController);

}  // namespace velmora
