#pragma once

#include <map>
#include <string>
#include <string_view>

namespace velmora {

/// The names that `$` can stand for at one place in a template: parameters, counters, and the palette behind them.
class TemplateScope {
public:
    explicit TemplateScope(const TemplateScope* outer = nullptr) : outer_(outer) {}

    void define(std::string name, std::string value) { values_[std::move(name)] = std::move(value); }
    /// Replaces `$name`, `${name}`, `$(arithmetic)` and `$$`. Throws `FormatError` for an unknown name or a bad sum.
    std::string substitute(std::string_view text) const;
    const std::string& valueOf(std::string_view name) const;

private:
    const TemplateScope* outer_;
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace velmora
