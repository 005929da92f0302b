/*
 * Feeds argument lists to Options::parse and checks the fields it fills or the ArgumentError it
 * throws. A port that cannot be read is forgiven, while an unknown option, a missing folder or a
 * bad size throws.
 */
#include <gtest/gtest.h>

#include "app/Options.h"
#include "platform/base/Errors.h"

namespace velmora {
namespace {

using Arguments = std::vector<const char*>;

TEST(OptionsTest, ReadsTheDataFolderAndTheSize) {
    const Options options = Options::parse(Arguments{"--size", "1920x1080", "--data", "saves"});
    EXPECT_EQ(options.dataFolder, "saves");
    EXPECT_EQ(options.windowSize.value().width, 1920);
    EXPECT_EQ(options.windowSize.value().height, 1080);
}

TEST(OptionsTest, RefusesWhatItDoesNotUnderstand) {
    const Arguments cases[] = {{"--fast"}, {"--data"}, {"--size", "1920"}, {"--size", "0x0"}, {"--size", "99999x600"}};
    for (const Arguments& arguments : cases)
        EXPECT_THROW(Options::parse(arguments), ArgumentError) << arguments.back();
}

TEST(OptionsTest, TheLastReadablePortWins) {
    struct Case {
        Arguments arguments;
        int port;
    };
    // An unreadable port leaves an earlier one standing, so 7000 followed by `seventy` still gives
    // 7000. With no earlier one, as for 99999 or a bare `-port`, the result is kAnyPort. A
    // following `-port` or `--data` is not swallowed as the value.
    const Case cases[] = {{{"-port", "7000"}, 7000},
                          {{"-port", "7000", "-port", "seventy"}, 7000},
                          {{"-port", "7000", "-port", "7001"}, 7001},
                          {{"-port", "99999"}, Options::kAnyPort},
                          {{"-port"}, Options::kAnyPort},
                          {{"-port", "--data", "saves"}, Options::kAnyPort},
                          {{"-port", "-port", "7000"}, 7000}};
    for (const auto& [arguments, port] : cases)
        EXPECT_EQ(Options::parse(arguments).servicePort, port) << arguments.back();
    // Without `-port` the field tests as false, though another option was read.
    EXPECT_FALSE(Options::parse(Arguments{"--data", "saves"}).servicePort);
    EXPECT_EQ(Options::parse(Arguments{"-port", "--data", "saves"}).dataFolder, "saves");
    EXPECT_THROW(Options::parse(Arguments{"-port", "--fast"}), ArgumentError) << "an unknown option is no port either";
}

}  // namespace
}  // namespace velmora
