/*
 * Drives a program through WebKitWebDriver by sending it JSON over HTTP with libcurl. The
 * constructor picks a port, starts the driver process there and waits until /status answers 200.
 * start_session then stores the session id, which the paths of the later commands are built from,
 * so it has to come before them. Those commands go through request, which unwraps the reply's
 * "value" or throws; only the status poll calls http directly.
 */
#include "program/web_driver.h"

#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace quillmar::testing {
namespace {

using nlohmann::json;

// Binding to port 0, left by the zeroed address, makes the kernel pick an unused port, and
// getsockname reads back which one. The socket is closed before returning so that the driver can
// bind the port itself.
int free_port() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

// libcurl may call this several times for one answer, so it appends. It must return the full byte
// count: a different number makes libcurl abort the transfer.
size_t collect(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

struct HttpReply {
    long status = 0; // 0: no answer
    std::string body;
};

HttpReply http(const std::string& method, const std::string& url, const std::string& body) {
    CURL* curl = curl_easy_init();
    HttpReply reply;
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // libcurl keeps only the pointer to these fields, so body has to stay alive until the transfer
    // is done.
    if (method != "GET") curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 60L);
    if (curl_easy_perform(curl) == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return reply;
}

} // namespace

WebDriver::WebDriver(const std::map<std::string, std::string>& env) : port_(free_port()) {
    driver_ = std::make_unique<ChildProcess>("/usr/bin/WebKitWebDriver",
                                             std::vector<std::string>{"--port=" + std::to_string(port_)}, env);
    const std::string status = "http://127.0.0.1:" + std::to_string(port_) + "/status";
    // While nothing listens on the port yet, http reports status 0, which simply counts as not
    // ready.
    if (!eventually([&] { return http("GET", status, "").status == 200; }, std::chrono::seconds(20))) {
        throw std::runtime_error("WebKitWebDriver did not come up");
    }
}

WebDriver::~WebDriver() {
    // A program that already ended has no session left to end; a throw here
    // would hide the test's own failure.
    try {
        if (!session_.empty()) end_session();
    } catch (...) {
    }
}

json WebDriver::request(const std::string& method, const std::string& path, const json& body) {
    const HttpReply answer =
        http(method, "http://127.0.0.1:" + std::to_string(port_) + path, body.is_null() ? "" : body.dump());
    auto reply = json::parse(answer.body, nullptr, false);
    // The parse above yields a discarded value instead of throwing, so an empty or non-JSON answer
    // ends here too. WebDriver reports a failed command with an error status, so a script that
    // throws in the page surfaces as this exception, with the driver's answer in its text.
    if (answer.status != 200 || reply.is_discarded() || !reply.contains("value")) {
        throw std::runtime_error(path + " answered " + std::to_string(answer.status) + ": " + answer.body);
    }
    return reply["value"];
}

void WebDriver::start_session(const std::string& program, const std::vector<std::string>& args) {
    // The tests' HTTPS servers have certificates of a throwaway authority.
    json capabilities = {
        {"capabilities",
         {{"alwaysMatch",
           {{"acceptInsecureCerts", true}, {"webkitgtk:browserOptions", {{"binary", program}, {"args", args}}}}}}}};
    session_ = request("POST", "/session", capabilities)["sessionId"].get<std::string>();
}

void WebDriver::end_session() {
    // The id is cleared before the request goes out: if the DELETE throws, the destructor finds
    // session_ empty and does not send a second one.
    const std::string session = std::exchange(session_, "");
    request("DELETE", "/session/" + session, nullptr);
}

json WebDriver::execute(const std::string& script, const json& args) {
    return request("POST", "/session/" + session_ + "/execute/sync", {{"script", script}, {"args", args}});
}

json WebDriver::execute_async(const std::string& script, const json& args) {
    return request("POST", "/session/" + session_ + "/execute/async", {{"script", script}, {"args", args}});
}

void WebDriver::perform_actions(const json& actions) {
    request("POST", "/session/" + session_ + "/actions", {{"actions", actions}});
}

json WebDriver::find_element(const std::string& css) {
    return request("POST", "/session/" + session_ + "/element", {{"using", "css selector"}, {"value", css}});
}

std::string WebDriver::current_url() { return request("GET", "/session/" + session_ + "/url", nullptr); }

void WebDriver::switch_to_frame(const json& element) {
    request("POST", "/session/" + session_ + "/frame", {{"id", element}});
}

// A null id is the protocol's way to select the top-level browsing context.
void WebDriver::switch_to_top_frame() { request("POST", "/session/" + session_ + "/frame", {{"id", nullptr}}); }

} // namespace quillmar::testing
