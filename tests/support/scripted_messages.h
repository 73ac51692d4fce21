#pragma once
// Message boxes that record what they were asked to show and answer confirmations from a
// script, and a message pump that runs a test's action at a given call.

#include <QStringList>
#include <deque>
#include <functional>
#include <map>

#include "support/null_message_boxes.h"

namespace glyphora::test {

class ScriptedMessageBoxes : public NullMessageBoxes {
public:
    struct Shown {
        QString kind;  // "information", "warning", "error", "confirm" or "choose"
        QString text;
    };

    // The answers to the next confirmations, in order; with none left the answer is No.
    void answer(std::initializer_list<bool> answers) { answers_.insert(answers_.end(), answers); }

    void information(const QString& text) override { shown_.push_back({"information", text}); }
    void warning(const QString& text) override { shown_.push_back({"warning", text}); }
    void error(const QString& text) override { shown_.push_back({"error", text}); }
    bool confirm(const QString& text) override {
        shown_.push_back({"confirm", text});
        if (answers_.empty()) {
            return false;
        }
        const bool yes = answers_.front();
        answers_.pop_front();
        return yes;
    }

    // The answers to the next questions of choose(), by index, in order; with none left the box
    // is closed without an answer (-1).
    void choose(std::initializer_list<int> choices) {
        choices_.insert(choices_.end(), choices);
    }
    int choose(const QString& text, const QStringList& answers) override {
        shown_.push_back({"choose", text});
        asked_.push_back(answers);
        if (choices_.empty()) {
            return -1;
        }
        const int choice = choices_.front();
        choices_.pop_front();
        return choice;
    }
    // The answers each question of choose() offered.
    const std::vector<QStringList>& offered() const { return asked_; }

    const std::vector<Shown>& shown() const { return shown_; }
    QStringList texts() const {
        QStringList texts;
        for (const Shown& s : shown_) {
            texts << s.text;
        }
        return texts;
    }
    void clear() { shown_.clear(); }

private:
    std::vector<Shown> shown_;
    std::deque<bool> answers_;
    std::deque<int> choices_;
    std::vector<QStringList> asked_;
};

// Counts its calls; at the calls named in the script it runs the given action (for example,
// pressing Cancel during item 4). The calls made while the program waits for work on another
// thread run an action of their own.
class ScriptedPump : public MessagePump {
public:
    void at(int call, std::function<void()> action) { script_[call] = std::move(action); }
    void pump() override {
        ++calls_;
        if (const auto it = script_.find(calls_); it != script_.end()) {
            it->second();
        }
    }
    int calls() const { return calls_; }

    // Runs `action` at every call made while the program waits for work on another thread;
    // those calls are not counted and do not move the script above on.
    void whileWaiting(std::function<void()> action) { whileWaiting_ = std::move(action); }
    void pumpWhileWaiting() override {
        if (whileWaiting_) {
            whileWaiting_();
        }
    }

private:
    int calls_ = 0;
    std::map<int, std::function<void()>> script_;
    std::function<void()> whileWaiting_;
};

}  // namespace glyphora::test
