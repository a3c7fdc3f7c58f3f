#pragma once

#include <atomic>

namespace quillmar {

// True from start-up until the page first asks; the page then discards its
// saved sign-in, so every start of the program asks for a new sign-in.
struct StartupAuthenticationState {
    std::atomic<bool> reauthentication_required{true};

    bool consume() { return reauthentication_required.exchange(false, std::memory_order_seq_cst); }
};

} // namespace quillmar
