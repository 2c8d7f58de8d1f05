/*
 * Text is written to standard error before the single program-wide handler, if set, is called.
 */
#include "engine/messages.h"

#include <cstdio>
#include <utility>

namespace {
// Built on first use, so it is ready even during static initialisation.
MessageBoxHandler& handler() {
    static MessageBoxHandler h;
    return h;
}
} // namespace

void ShowKitMessage(const std::string& text, const std::string& caption) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    if (handler()) handler()(text, caption);
}

void SetMessageBoxHandler(MessageBoxHandler h) {
    handler() = std::move(h);
}
