#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Ref.h"

namespace velmora {

class ExcitingActivityView;

/// Opens and closes the welfare activity.
class ExcitingActivityController {
public:
    static ExcitingActivityController& instance();

    /// Fetches the record first and calls `call` when it came; a refusal opens nothing.
    void ShowView(Callback call = {});
    void HideView();

private:
    Ref<ExcitingActivityView> view;
};

}  // namespace velmora
