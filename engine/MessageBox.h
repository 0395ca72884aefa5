#pragma once
// A modal message box (title, text). The host shows it its own way; the engine
// keeps the recent messages for tests and dumps and never blocks a frame for it.

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct Message {
    std::string title;
    std::string text;
};

class Log;

class MessageBoxService {
public:
    // Without a presenter, messages are logged to `log` as "MessageBox: TITLE: TEXT".
    explicit MessageBoxService(Log* log = nullptr) : log_(log) {}
    void show(const std::string& title, const std::string& text);
    void setPresenter(std::function<void(const Message&)> presenter) { presenter_ = std::move(presenter); }
    // The messages shown, oldest first (at most the last kKeepLimit).
    const std::vector<Message>& shown() const { return shown_; }

    static constexpr size_t kKeepLimit = 1000;

private:
    Log* log_;
    std::function<void(const Message&)> presenter_;
    std::vector<Message> shown_;
};

// Shows a message box through the current context.
void messageBox(const std::string& text, const std::string& title);

}  // namespace engine
