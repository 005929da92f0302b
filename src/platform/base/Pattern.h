#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// A Perl-style regular expression over UTF-8 text. Compiled forms are cached, so making one again is cheap. Usable
/// from any thread. Patterns come from downloaded tables, so a search that runs away throws `OverflowError`.
class Pattern {
public:
    struct Match {
        /// In bytes.
        std::size_t offset = 0;
        /// The whole match, then each group; empty for a group that took no part.
        std::vector<std::string> groups;

        const std::string& operator[](std::size_t group) const { return groups.at(group); }
    };

    /// Throws `FormatError`.
    explicit Pattern(std::string_view source);

    const std::string& source() const;

    /// Whether it matches anywhere in the text.
    bool isMatch(std::string_view text) const;
    std::optional<Match> find(std::string_view text, std::size_t from = 0) const;
    std::vector<Match> findAll(std::string_view text) const;

    /// Replaces every match; "$" means nothing special.
    std::string replace(std::string_view text, std::string_view replacement) const;
    std::string replace(std::string_view text, const std::function<std::string(const Match&)>& replacement) const;

private:
    class Compiled;
    std::shared_ptr<const Compiled> compiled_;
};

}  // namespace velmora
