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

int parsePort(std::string_view value) {
    const int port = tryParseInt(value).value_or(-1);
    if (!std::in_range<std::uint16_t>(port)) throw ArgumentError(fmt::format("\"{}\" is no port", value));
    return port;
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
            options.servicePort = parsePort(value());
        else if (option == "--help")
            options.wantsHelp = true;
        else
            throw ArgumentError(fmt::format("Unknown option \"{}\"; --help lists them", option));
    }
    return options;
}

}  // namespace velmora
