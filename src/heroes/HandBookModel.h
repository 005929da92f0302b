#pragma once

#include <string>
#include <vector>

#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"

namespace velmora {

/// The players' comments on heroes, as the handbook shows them. The requests call back on success only.
class HandBookModel {
public:
    static HandBookModel& instance();

    /// The comments on the hero fetched last, as the server sent them: "uid", "name", "lv", "content" and "support".
    std::vector<JsonData> jdList;

    void getHeroComment(int heroid, Callback callback = {});
    void addHeroComment(int heroid, const std::string& content, Callback callback = {});
    void supportHeroComment(int heroid, int commentUid, Callback callback = {});
};

}  // namespace velmora
