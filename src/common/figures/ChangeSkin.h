#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace velmora {

struct MySkeletonDataDic;

/// Dresses the main character's base figure: set the parts, then call `changeSkin`.
class ChangeSkin : public Component {
public:
    struct Part {
        /// Without one, the figure keeps what it wears there. An empty name takes it off.
        std::optional<std::string> resource;
        /// Keys of the parts that are not drawn while this one is worn, such as "w_body_hair".
        std::vector<std::string> hideParts;
    };

    /// The part that a `config_equip::type` dresses; null for a kind that does not show, such as a ring.
    Part* partFor(int equipType);

    void changeSkin();
    /// Gives the worn art back to the cache. Destroying the figure does so too.
    void releaseAllRes();

    static void describe(Members<ChangeSkin>& members);

    /// Despite their names these serve either sex.
    Part w_body_skin, w_body_hair, w_body_face, w_equip_hair, w_equip_top, w_equip_low, w_equip_weapon;
    /// Whether the figure's attachments are named "w_…" rather than "m_…".
    bool isw = true;

protected:
    void onDestroy() override { releaseAllRes(); }

private:
    void findRelaese(const std::string& key);

    std::shared_ptr<MySkeletonDataDic> worn_;
};

}  // namespace velmora
