/*
 * Reacts to the end of a window's web process. Each end is translated and handed, with the time,
 * to one recovery object, whose answer either reopens the start page after a note or ends the
 * watching and calls failed.
 */
#include "platform/linux/shell/page_process_watch.h"

namespace quillmar::platform::linux_shell {
namespace {

shell::PageProcessEnd page_process_end(WebKitWebProcessTerminationReason reason) {
    switch (reason) {
    case WEBKIT_WEB_PROCESS_CRASHED:
        return shell::PageProcessEnd::crashed;
    case WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT:
        return shell::PageProcessEnd::exceeded_memory;
    case WEBKIT_WEB_PROCESS_TERMINATED_BY_API:
        break;
    }
    // Values without a case of their own end up here too.
    return shell::PageProcessEnd::ended_on_request;
}

} // namespace

PageProcessWatch::PageProcessWatch(WebViewWindow& window, Note note, Failed failed)
    : window_(window), view_(window.view()), note_(std::move(note)), failed_(std::move(failed)) {
    g_signal_connect(view_, "web-process-terminated", G_CALLBACK(on_web_process_terminated), this);
}

PageProcessWatch::~PageProcessWatch() { g_signal_handlers_disconnect_by_data(view_, this); }

void PageProcessWatch::on_web_process_terminated(WebKitWebView*, WebKitWebProcessTerminationReason reason,
                                                 gpointer data) {
    auto& self = *static_cast<PageProcessWatch*>(data);
    auto step = self.recovery_.page_process_ended(page_process_end(reason), shell::PageRecovery::Clock::now());
    if (step.action == shell::PageRecovery::Action::end_program) {
        // Disconnecting first keeps a later end from reaching failed_, which must not be called
        // once it is moved from.
        g_signal_handlers_disconnect_by_data(self.view_, &self);
        // The owner may drop the watch from inside the call.
        auto failed = std::move(self.failed_);
        // self may be gone when the call returns, so nothing may touch it afterwards.
        return failed(std::move(step.text));
    }
    self.note_(step.text);
    self.window_.open_start_page();
}

} // namespace quillmar::platform::linux_shell
