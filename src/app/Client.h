#pragma once

#include <string>

namespace velmora {

struct Options;

/// The game, from its start to its end, whoever steps its frames: the window's loop or a driver. One per process.
class Client {
public:
    static constexpr const char* kTitle = "Velmora";

    /// Opens the data folder and the log, joins the layers, and asks for the first scene. Throws `IoError`.
    Client(const Options& options, std::string firstScene);
    /// Runs the quit hooks.
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
};

}  // namespace velmora
