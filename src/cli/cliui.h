#pragma once
// The user interface of the command-line tool: no windows. Messages become
// lines on stderr naming the file being worked on; text is measured with the
// editor's fonts so that widths and layout come out as in the editor.
#include "model/userinterface.h"

#include <string>

namespace tok::cli {

class CliUi : public UserInterface {
public:
    // Named in every message, so that a batch says which file spoke.
    std::string file;
    // Messages shown so far.
    int messages = 0;

    int textWidth(const std::string &utf8, BlockFont font) override;
    Answer message(const std::string &text, MessageKind kind, Buttons buttons) override;
    void showTextDialog(const std::vector<std::string> &) override {}
    void changed(const Changes &) override {}
    // A fixed client area: the tool has no window to measure.
    std::int64_t clientWidth() override { return 1024; }
    std::int64_t clientHeight() override { return 768; }
    std::int64_t scrollX() override { return 0; }
    std::int64_t scrollY() override { return 0; }
    void setScroll(std::int64_t, std::int64_t) override {}
};

} // namespace tok::cli
