#pragma once

#include <memory>
#include <string>

#include "net/http/Response.h"

namespace velmora {

class UserRoleVO;

/// The main character while it is being made.
class CreateModel {
public:
    static constexpr int kMale = 1, kFemale = 2;

    static CreateModel& instance();

    /// The callback hears of a refusal too, but not of a lost login.
    void createUser(const std::string& imei, const std::string& name, RequestCallBack callback);
    /// A given name in English; in any other language a family name and a given name.
    static std::string RandomName(int sex);

    /// Its equipment ids are rows of `config_equip`. That it is set tells the main page that the player is new, so a
    /// reload clears it.
    std::shared_ptr<UserRoleVO> createRole;
};

}  // namespace velmora
