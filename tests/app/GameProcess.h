#pragma once
// The real executable played on a script (`hundred-days --headless --script`), as a child
// process whose output the test reads line by line: for journeys and kills of the game.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace hd::test {

// `hundred-days --headless` as a child process with its output on a pipe. The child is
// always killed and reaped by the end of the test, whatever fails first.
class Game {
public:
    Game(const std::filesystem::path& script, const std::filesystem::path& saves,
         uint64_t seed = 7) {
        int out[2];
        if (pipe(out) != 0)
            throw std::runtime_error("no pipe");
        std::vector<std::string> args = {HD_BINARY_DIR "/hundred-days",
                                         "--data",
                                         HD_SOURCE_DATA_DIR,
                                         "--headless",
                                         "--script",
                                         script.string(),
                                         "--save-dir",
                                         saves.string(),
                                         "--seed",
                                         std::to_string(seed)};
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
        for (char** e = environ; *e; ++e) {
            if (std::string_view(*e).rfind("SDL_", 0) != 0)
                env.emplace_back(*e);
        }
        std::vector<char*> envp;
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        output = out[0];
        if (failed != 0)
            throw std::runtime_error("cannot start " + args[0]);
    }
    ~Game() {
        Kill();
        close(output);
    }

    // Output lines until one equals `line` (which is not kept), or the end of the output or
    // of the time allowed; `found` tells which.
    std::vector<std::string> ReadUntil(const std::string& line, bool& found, double seconds = 30) {
        std::vector<std::string> lines;
        found = false;
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            for (size_t nl; (nl = pending.find('\n')) != std::string::npos;) {
                std::string l = pending.substr(0, nl);
                pending.erase(0, nl + 1);
                if (l == line) {
                    found = true;
                    return lines;
                }
                lines.push_back(l);
            }
            pollfd p{output, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0)
                continue;
            char buffer[4096];
            const ssize_t n = read(output, buffer, sizeof buffer);
            if (n <= 0)
                break;
            pending.append(buffer, static_cast<size_t>(n));
        }
        return lines;
    }

    // The exit status, waiting at most a while before killing the child.
    int Wait(double seconds = 30) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (pid > 0 && std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                pid = 0;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            usleep(10000);
        }
        Kill();
        return -1;
    }

    void Kill() {
        if (pid <= 0)
            return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = 0;
    }

private:
    pid_t pid = 0;
    int output = -1;
    std::string pending;
};

// The script's text in a file of the folder.
inline std::filesystem::path WriteScript(const std::filesystem::path& dir, const std::string& name,
                                         const std::string& body) {
    const auto path = dir / name;
    std::ofstream(path) << body;
    return path;
}

}  // namespace hd::test
