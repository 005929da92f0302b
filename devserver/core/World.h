#pragma once

#include <array>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>

#include "core/Database.h"
#include "core/Messages.h"
#include "core/Tables.h"

namespace velmora::server {

struct GameServer {
    const char* id;
    const char* name;
    /// The colour of its light in the list.
    int status;
};

inline constexpr std::array kGameServers{GameServer{"s1", "S1 Dawnreach", 2}, GameServer{"s2", "S2 Emberfall", 1}};

/// A message for the socket of one player.
struct Push {
    int uid;
    Json message;
};

/// Everything that outlasts a request. Whoever touches it holds `mutex`.
struct World {
    World(const std::filesystem::path& tableFolder, const std::filesystem::path& messageFolder,
          const std::filesystem::path& saveFile)
        : database(saveFile), tables(tableFolder), messages(messageFolder) {}

    /// Unix seconds.
    int now() const { return stoppedClock.value_or(int(std::time(nullptr))); }

    std::mutex mutex;
    Database database;
    /// The documents of `database` as read or last written, parsed, so that a request does not read and parse again
    /// what the ones before it left unchanged. Null for a key that has no document.
    std::map<std::string, std::shared_ptr<const Json>, std::less<>> savedDocuments;
    Tables tables;
    Messages messages;
    /// The settings file, with the addresses that this process really has.
    Json settings;
    /// Every new player starts far into the game.
    bool veterans = false;
    /// The veterans start further still: past the level that opens the inheritance, and a moment after evolving a
    /// hero to the grade that brings the week of gifts. Random play starts so, to reach what the veteran cannot.
    bool seasonedVeterans = false;
    /// Every new player starts two fights before the end of the campaign's first chapter, unless they are veterans.
    bool chapterEnders = false;
    std::optional<int> stoppedClock;
    std::mt19937 random{std::random_device()()};
    std::function<void(const Push&)> deliver;
};

}  // namespace velmora::server
