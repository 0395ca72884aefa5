#include "MessageBox.h"

#include "Context.h"
#include "Log.h"

namespace engine {

void MessageBoxService::show(const std::string& title, const std::string& text) {
    // Keep the recent ones only: hosts may call back about ads for as long as the app runs.
    if (shown_.size() >= kKeepLimit) shown_.erase(shown_.begin(), shown_.begin() + kKeepLimit / 2);
    shown_.push_back({title, text});
    if (presenter_) {
        auto presenter = presenter_;  // a presenter may replace itself
        presenter(shown_.back());
    } else if (log_) {
        log_->write("", "MessageBox: " + title + ": " + text);
    }
}

void messageBox(const std::string& text, const std::string& title) { Context::current().messages().show(title, text); }

}  // namespace engine
