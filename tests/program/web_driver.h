#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "program/child_process.h"

namespace quillmar::testing {

// WebKitWebDriver on a port of its own, driving one session of a program
// it starts itself (W3C WebDriver over HTTP).
class WebDriver {
public:
    // env reaches the driver and, through it, the program.
    WebDriver(const std::map<std::string, std::string>& env);
    ~WebDriver();

    // Starts the program; the session's first browsing context is its
    // main window's web view.
    void start_session(const std::string& program, const std::vector<std::string>& args = {});
    // Ends the session, which closes the program's window.
    void end_session();
    // The program has ended by itself: there is no session left to end.
    void forget_session() { session_.clear(); }

    // The script's return value (W3C execute/sync).
    nlohmann::json execute(const std::string& script, const nlohmann::json& args = nlohmann::json::array());
    // The script calls arguments[arguments.length - 1] with its result.
    nlohmann::json execute_async(const std::string& script, const nlohmann::json& args = nlohmann::json::array());
    // W3C input actions.
    void perform_actions(const nlohmann::json& actions);
    // The element reference of the first match of a CSS selector.
    nlohmann::json find_element(const std::string& css);
    std::string current_url();
    // Later scripts run in this frame element's document, until the top
    // frame is chosen again.
    void switch_to_frame(const nlohmann::json& element);
    void switch_to_top_frame();

private:
    nlohmann::json request(const std::string& method, const std::string& path, const nlohmann::json& body);

    int port_ = 0;
    std::unique_ptr<ChildProcess> driver_;
    std::string session_;
};

} // namespace quillmar::testing
