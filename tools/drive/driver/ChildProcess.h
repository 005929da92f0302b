#pragma once

#include <string>
#include <vector>

namespace velmora {

/// A program that prints a line when it is ready. It dies with this object or this process, however that ends.
class ChildProcess {
public:
    /// Runs the program with its arguments, and waits for the line. Throws `IoError` when none comes.
    explicit ChildProcess(std::vector<std::string> words);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    int id() const { return id_; }
    const std::string& firstLine() const { return firstLine_; }
    /// Sends the signal and waits. Tells whether the program then ended by itself, with success.
    bool stop(int signal);

private:
    int id_ = 0;
    std::string firstLine_;
};

}  // namespace velmora
