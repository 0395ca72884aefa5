#include "MessageBox.h"

#include "Context.h"
#include "Log.h"

namespace engine {

void MessageBoxService::show(const std::string& title, const std::string& text) {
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
