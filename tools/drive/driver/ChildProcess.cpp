/*
 * Forks and executes a program and holds its process id until it is reaped. The constructor either
 * returns at once or blocks until a first line comes through a pipe; stopping sends a signal,
 * reaps the child and clears the id, so a second stop does nothing.
 */
#include "driver/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>
#include <utility>

#include "platform/base/Errors.h"

namespace velmora {
namespace {

/// With no `output`, both standard output and standard error go nowhere.
int spawn(std::vector<std::string>& words, std::optional<int> output) {
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const int child = fork();
    if (child != 0) return child;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (output) {
        dup2(*output, STDOUT_FILENO);
    } else {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
    }
    execv(arguments[0], arguments.data());
    _exit(EXIT_FAILURE);
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> words, Readiness readiness) {
    if (readiness == Readiness::AtOnce) {
        id_ = spawn(words, std::nullopt);
        return;
    }
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) throw IoError("Cannot make a pipe");
    id_ = spawn(words, output[1]);
    // The parent drops its own copy of the write end, or a child that dies early would not show as
    // end of file and the read would hang.
    close(output[1]);
    for (char next = 0; read(output[0], &next, 1) == 1 && next != '\n';)
        firstLine_ += next;
    close(output[0]);
    if (!firstLine_.empty()) return;
    // No destructor runs when a constructor throws, so the child is killed and reaped here.
    stop(SIGKILL);
    throw IoError(words.front() + " did not start");
}

ChildProcess::~ChildProcess() {
    stop(SIGKILL);
}

bool ChildProcess::stop(int signal) {
    if (id_ <= 0) return false;
    kill(id_, signal);
    int status = 0;
    waitpid(std::exchange(id_, 0), &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace velmora
