#pragma once

#include <string>

namespace velmora::chatCommands {

/// Carries out what a developer typed into the chat, and tells whether it was such a command. Whatever goes wrong
/// with one is only logged.
bool tryCommand(const std::string& typed);

/// Whether the text is a name and one argument, as "ss:1001". Nothing sends by it.
bool fightTest(const std::string& cmd);

/// Replays a fight record that lies in the data folder. Only a plain file name is taken.
void replayLocalRecord(std::string_view fileName);

}  // namespace velmora::chatCommands
