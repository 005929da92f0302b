#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/base/TypeInfo.h"

namespace velmora {

/// The fields of a post, in order. A name may occur more than once.
class WebForm {
public:
    struct Field {
        Field(std::string name, const Value& value) : name(std::move(name)), value(value.toText()) {}

        std::string name;
        std::string value;
    };

    WebForm() = default;
    /// `WebForm{{"guildId", 7}, {"name", name}}`
    WebForm(std::initializer_list<Field> fields) : fields_(fields) {}

    void AddField(std::string name, const Value& value) { fields_.emplace_back(std::move(name), value); }

    const std::vector<Field>& fields() const { return fields_; }
    /// The URL-encoded body.
    std::string data() const;

    static void describe(Members<WebForm>& members);

private:
    std::vector<Field> fields_;
};

}  // namespace velmora
