#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screen/View.h"

namespace velmora {

class UserHeroVO;

/// Lets the player pick one of some heroes, for whatever purpose. Opening another closes the first.
class SelectOneHeroVL : public View {
public:
    using Heroes = std::vector<std::shared_ptr<UserHeroVO>>;

    /// Calls back exactly once: with the chosen hero's type, or with 0 when the picker closes without a choice.
    static void showSelectOneHero(CallbackOf<int> selectCallBack, Heroes heros, std::string title, std::string desc);

private:
    void init();
    void installData(const Heroes& heros);
    void mark(const SceneObject& chosen);
    void select();
    void closeWith(int heroType);

    static inline Ref<SelectOneHeroVL> _view;

    CallbackOf<int> _callback;
    std::optional<int> chosenType_;
};

}  // namespace velmora
