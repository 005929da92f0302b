/*
 * Sends the finished character to the server and draws random names for it. createUser reads the
 * looks from createRole, which must be set by then because it is dereferenced unchecked.
 */
#include "login/creation/CreateModel.h"

#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/util/RandomUtil.h"
#include "net/Post.h"
#include "net/bridge/PlatformInterface.h"
#include "platform/base/Text.h"
#include "platform/host/Device.h"
#include "player/UserModel.h"
#include "player/records/UserRoleVO.h"
#include "player/records/UserVO.h"

namespace velmora {
namespace {

std::string anyOf(std::string_view listKey) {
    // The text behind the key is one comma-separated list, so "Ann,Bob" holds two names and the
    // draw has to be 0 or 1.
    const std::vector<std::string> names = text::split(lan(listKey), ',');
    return names[std::size_t(RandomUtil::rand(int(names.size())))];
}

}  // namespace

CreateModel& CreateModel::instance() {
    static CreateModel model;
    return model;
}

void CreateModel::createUser(const std::string& imei, const std::string& name, RequestCallBack callback) {
    const UserRoleVO& role = *createRole;
    post(ActionConfig::CREATE_CREATEUSER,
         {{"imei", imei},
          {"name", name},
          {"sex", role.sex},
          {"skin", role.skin},
          {"hair", role.hair},
          {"face", role.face},
          {"headIcon", role.sex == kMale ? "1" : "101"},
          {"weapon", role.equipWeapon},
          {"language", Lan::instance().autoLan()},
          {"systemLanguage", nameOf(Device::instance().systemLanguage)}},
         {.refusal = Refusal::Silent, .reloadWord = MessageBox::kOk, .onRefused = callback},
         [callback](const Response& reply) {
             // The new user is stored before the callback runs, so the callback can already rely
             // on UserModel.
             UserModel::instance().setUserInfo(recordIn<UserVO>(reply.data));
             PlatformInterface::instance().submitExtendData();
             callback(reply);
         });
}

std::string CreateModel::RandomName(int sex) {
    const std::string family = Lan::instance().nowLan == Lan::kEnglish ? "" : anyOf("randomSurname");
    return family + anyOf(sex == kMale ? "randomBoyName" : "randomGirlName");
}

}  // namespace velmora
