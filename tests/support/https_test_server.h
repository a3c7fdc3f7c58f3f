#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/run_command.h"

extern char** environ;

namespace quillmar::testing {

// A static HTTPS server on 127.0.0.1 for one test: a throwaway certificate
// authority and server certificate are made in `work` (and vanish with it),
// and `root` is served by python3 on a free port.
class HttpsTestServer {
public:
    HttpsTestServer(const std::filesystem::path& work, const std::filesystem::path& root) : ca_file_(work / "ca.pem") {
        std::filesystem::create_directories(work);
        std::filesystem::create_directories(root);
        const std::string w = "'" + work.string() + "/";
        const std::string ec = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes ";
        run_command("openssl req -x509" + ec + "-keyout " + w + "ca.key' -out " + w +
                    "ca.pem' -days 2 -subj '/CN=Quillmar Test CA' -addext basicConstraints=critical,CA:TRUE"
                    " -addext keyUsage=critical,keyCertSign,cRLSign 2>/dev/null");
        run_command("openssl req" + ec + "-keyout " + w + "server.key' -out " + w +
                    "server.csr' -subj '/CN=127.0.0.1' 2>/dev/null");
        run_command("printf 'subjectAltName=IP:127.0.0.1\\nbasicConstraints=CA:FALSE\\n' > " + w + "server.ext'");
        run_command("openssl x509 -req -in " + w + "server.csr' -CA " + w + "ca.pem' -CAkey " + w +
                    "ca.key' -CAcreateserial -out " + w + "server.pem' -days 2 -extfile " + w +
                    "server.ext' 2>/dev/null");
        start(root, work / "server.pem", work / "server.key");
    }

    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    ~HttpsTestServer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
    }

    const std::filesystem::path& ca_file() const { return ca_file_; }
    int port() const { return port_; }
    std::string url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port_) + path; }

private:
    void start(const std::filesystem::path& root, const std::filesystem::path& cert, const std::filesystem::path& key) {
        int out[2];
        if (::pipe(out) != 0) {
            ADD_FAILURE() << "pipe failed";
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string script = QUILLMAR_TEST_HTTPS_SERVER_SCRIPT;
        std::string args[] = {"python3", script, root.string(), cert.string(), key.string()};
        char* argv[] = {args[0].data(), args[1].data(), args[2].data(), args[3].data(), args[4].data(), nullptr};
        int rc = posix_spawnp(&pid_, "python3", &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        if (rc != 0) {
            ::close(out[0]);
            pid_ = -1;
            ADD_FAILURE() << "cannot start python3";
            return;
        }
        FILE* stream = ::fdopen(out[0], "r");
        if (std::fscanf(stream, "%d", &port_) != 1) ADD_FAILURE() << "the HTTPS test server did not start";
        std::fclose(stream);
    }

    std::filesystem::path ca_file_;
    pid_t pid_ = -1;
    int port_ = 0;
};

} // namespace quillmar::testing
