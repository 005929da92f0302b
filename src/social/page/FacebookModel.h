#pragma once

namespace velmora {

/// The request for the reward of the social page.
class FacebookModel {
public:
    static FacebookModel& instance();

    /// Once something has been given, closes the panel and shows it.
    void GetLikeFBPageAward();
};

}  // namespace velmora
