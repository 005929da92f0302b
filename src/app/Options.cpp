#include "app/Options.h"

#include <fmt/format.h>

#include <utility>

#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace velmora {
namespace {

constexpr int kLeastSide = 64, kGreatestSide = 8192;

Options::Size parseSize(std::string_view value) {
    const auto sides = text::split(value, 'x');
    const auto side = [&](std::size_t index) {
        const int pixels = sides.size() == 2 ? tryParseInt(sides[index]).value_or(0) : 0;
        if (pixels < kLeastSide || pixels > kGreatestSide)
            throw ArgumentError(fmt::format("\"{}\" is no window size; try 1920x1080", value));
        return pixels;
    };
    return {side(0), side(1)};
}

std::optional<int> parsePort(std::string_view value) {
    const int port = tryParseInt(value).value_or(-1);
    if (!std::in_range<std::uint16_t>(port)) return std::nullopt;
    return port;
}

/// No port is written with a leading dash, so such a word is the next option.
bool isOptionName(std::string_view word) {
    return word.starts_with('-');
}

/// A port that does not read leaves the one before it, or else any free one: the service starts all the same.
void readPort(Options& options, std::optional<int> port) {
    options.servicePort = port ? port : options.servicePort.value_or(Options::kAnyPort);
}

}  // namespace

Options Options::parse(std::span<const char* const> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        const auto value = [&] {
            if (++i == arguments.size()) throw ArgumentError(fmt::format("{} needs a value", option));
            return std::string_view(arguments[i]);
        };
        if (option == "--data")
            options.dataFolder = value();
        else if (option == "--settings")
            options.settingsFile = value();
        else if (option == "--size")
            options.windowSize = parseSize(value());
        else if (option == "-port")
            // An option right after it is read as that option, not swallowed as a port that does not read.
            readPort(options, i + 1 < arguments.size() && !isOptionName(arguments[i + 1]) ? parsePort(arguments[++i])
                                                                                          : std::nullopt);
        else if (option == "--help")
            options.wantsHelp = true;
        else
            throw ArgumentError(fmt::format("Unknown option \"{}\"; --help lists them", option));
    }
    return options;
}

}  // namespace velmora
