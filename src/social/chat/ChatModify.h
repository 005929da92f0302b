#pragma once

#include <map>
#include <vector>

#include "platform/base/Ref.h"
#include "screen/View.h"

namespace velmora {

class Label;

/// Comments that fly over a screen from right to left, in ten lanes. No screen shows it yet.
class ChatModify : public View {
public:
    static constexpr int kLanes = 10;

    void init();
    /// Adds a comment to a lane drawn at random: after the lane's comment when one is flying, else on a fresh label.
    void RefreshTucao(const std::string& msg);
    void send() {}

    int minDistance = 10, maxDistance = 30;

protected:
    void onUpdate() override;

private:
    std::string uip;
    /// Labels that have left the screen, to use again.
    std::vector<Ref<Label>> cache_label;
    std::map<int, Ref<Label>> col_label;
};

}  // namespace velmora
