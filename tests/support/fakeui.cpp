/*
 * Answers the editor's questions from queues that a test fills beforehand, taking one entry per
 * question in order. A question with an empty queue fails the test without stopping it and is
 * answered as cancelled.
 */
#include "fakeui.h"

#include <gtest/gtest.h>

namespace tok::test {

Answer FakeUi::message(const std::string &text, MessageKind kind, Buttons buttons)
{
    shownMessages.push_back(text);
    shownBoxes.emplace_back(kind, buttons);
    if (answerAny)
        return *answerAny;
    if (expected.empty()) {
        ADD_FAILURE() << "unexpected message: " << text;
        return Answer::cancel;
    }
    ExpectedMessage e = expected.front();
    expected.pop_front();
    EXPECT_EQ(e.text, text);
    return e.answer;
}

// An entry that is itself empty stands for a dialog the user cancelled and is no failure, unlike
// an empty queue.
static std::optional<std::string> next(std::deque<std::optional<std::string>> &q, const char *what)
{
    if (q.empty()) {
        ADD_FAILURE() << "unexpected " << what << " dialog";
        return std::nullopt;
    }
    auto p = q.front();
    q.pop_front();
    return p;
}

std::optional<std::string> FakeUi::askOpenPath() { return next(openPaths, "open"); }
std::optional<std::string> FakeUi::askPascalPath() { return next(pascalPaths, "pascal"); }
std::optional<std::string> FakeUi::askSavePath() { return next(savePaths, "save"); }

} // namespace tok::test
