#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/OrderedMap.h"

namespace velmora {

/// Short notes of what the player did, for the crash report.
class UserOperations {
public:
    using Section = OrderedMap<std::string, int>;

    static UserOperations& instance();

    void addOp(std::string op) { ops_->push_back(std::move(op)); }
    /// The held list itself; `clearOps` leaves it as it is and starts another.
    std::shared_ptr<std::vector<std::string>> getOps() const { return ops_; }
    /// A line break, then a line for each operation.
    std::string getopsS() const;
    void clearOps() { ops_ = std::make_shared<std::vector<std::string>>(); }

    /// A section of the built-in table "ops/opSta"; null when there is none of that name.
    const Section* getOp(std::string_view status);

private:
    std::shared_ptr<std::vector<std::string>> ops_ = std::make_shared<std::vector<std::string>>();
    std::optional<OrderedMap<std::string, Section>> _opsS;
};

}  // namespace velmora
