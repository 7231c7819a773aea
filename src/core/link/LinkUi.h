#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tarnwick::link {

enum class Icon { Error, Warning, Information, Question };
enum class Buttons { Ok, OkCancel, RetryCancel };
enum class Answer { Ok, Cancel, Retry };

// A message box by text ids. The second text, when given, follows the first directly.
struct Message {
    int textId = 0;
    int secondTextId = 0;  // 0 = none
    int captionId = 0;     // 0 = empty caption
    Icon icon = Icon::Error;
    Buttons buttons = Buttons::Ok;
    bool defaultCancel = false;
    std::string detail = {};  // shown on a line of its own after the texts, e.g. the port's name
};

// What the radio conversation needs from a person. The GUI answers with message boxes and
// a progress window, the command line from its options, the tests from a script.
class LinkUi {
public:
    virtual ~LinkUi() = default;

    virtual Answer Ask(const Message& message) = 0;
    // A message (OK only) followed by a list, one entry a line.
    virtual void Report(const Message& message, const std::vector<std::string>& /*lines*/) {
        Ask(message);
    }
    // The data password prompt with the two embedded message lines. `accept` checks a typed
    // password (and reports a wrong one itself); true once it accepted one, false on Cancel.
    virtual bool AskPassword(const std::function<bool(const std::string&)>& accept,
                             const std::string& line1, const std::string& line2) = 0;
    // The trunking board's access code prompt: five digits into `code`; the edit opens holding
    // `prefill` when it is not empty. False on Cancel; a UI without the board cancels.
    virtual bool AskAccessCode(const std::string& /*prefill*/, std::string& /*code*/) {
        return false;
    }
    virtual void ProgressBegin(int captionId, int maximum) = 0;
    virtual void ProgressSet(int position) = 0;
    virtual void ProgressEnd() = 0;
    // A modeless window saying that the program waits for the radio.
    virtual void WaitBegin(int /*captionId*/, int /*textId*/) {}
    virtual void WaitEnd() {}
    // Called while waiting for the radio, so windows can stay painted.
    virtual void Idle() {}
};

}  // namespace tarnwick::link
