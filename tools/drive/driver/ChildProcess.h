#pragma once

#include <string>
#include <vector>

namespace velmora {

/// A program that dies with this object or this process, however that ends.
class ChildProcess {
public:
    enum class Readiness {
        /// It prints a line once it is ready, and that line is waited for.
        FirstLine,
        /// It is not waited for, and what it prints goes nowhere.
        AtOnce,
    };

    /// Runs the program with its arguments. Throws `IoError` when the line that it should print does not come.
    explicit ChildProcess(std::vector<std::string> words, Readiness readiness = Readiness::FirstLine);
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
