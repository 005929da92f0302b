#pragma once

#include <string>
#include <vector>

#include "platform/base/Callback.h"

namespace velmora {

/// What the server keeps of the tutorial: the step counter, and the flags of the lessons that run only once.
class TutorialGuideModel {
public:
    static TutorialGuideModel& Instance();

    /// The counter that follows comes with the reply's profile.
    void FinishTutorialStep(int step, Callback cb = {});
    /// Adds the server's flags to those set here.
    void GetPlayerPrefs(Callback cb = {});
    /// The server hears of it once its own flags are known, since it takes only whole lists.
    void addFlag(const std::string& key);

    const std::vector<std::string>& flags() const { return localTutorialList; }

private:
    void SavePlayerPrefs();

    std::vector<std::string> localTutorialList;
    bool knowsServerFlags_ = false;
};

}  // namespace velmora
