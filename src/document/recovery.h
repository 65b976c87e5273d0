#pragma once
// The recovery copies: each editor window keeps its open document's bytes,
// with its name and path, in a copy of its own while it has unsaved changes,
// so that a crash or a killed process loses at most the last moments of work.
// A copy is locked by the process of its window while the window lives; an
// editor that starts offers the copies whose owner is gone.
#include "document/atomicfile.h"
#include "model/commandresult.h"
#include "model/editor.h"

#include <string>

namespace tok {

// Every copy's file name starts so and ends in ".tkv"; its lock file has the
// same name ending in ".lock".
inline constexpr const char *recoveryStem = "nesacuvano";

// One window's place for its copy in the recovery folder,
// `nesacuvano-<pid>-<n>.tkv`, and its lock file, which the window's process
// holds locked from here on: the lock goes with the process however it ends,
// and the copy then waits for the next start. Only a name where neither a
// copy nor a lock stands is taken, so no waiting copy is ever written over.
class RecoverySlot {
public:
    explicit RecoverySlot(const std::string &folder);
    // The lock goes; its file too once the copy is gone.
    ~RecoverySlot();
    RecoverySlot(const RecoverySlot &) = delete;
    RecoverySlot &operator=(const RecoverySlot &) = delete;

    // Empty when no copy can be kept; `problem` then says why.
    const std::string &copyPath() const { return copy_; }
    const std::string &problem() const { return problem_; }

private:
    std::string copy_, lock_, problem_;
    int fd_ = -1;
};

// The question of the start-up, naming the document the copy holds.
std::string recoveryQuestion(const std::string &documentName);

// What the status bar says of a copy that cannot be written.
std::string recoveryWriteProblem(const WriteResult &result, const std::string &path);

// Writes the window's copy (`editor.recoveryPath`) of the document as it
// stands; between commands only, so that it is always a whole document. Does
// nothing without a path.
WriteResult writeRecoveryCopy(const Editor &editor);

// Removes the window's copy: the document was saved, replaced or left on purpose.
void removeRecoveryCopy(const Editor &editor);

// At start-up: offers each copy in the folder of `editor.recoveryPath` whose
// owner is gone, the newest first. Da opens it with its old name and path
// and `modified` True, and it becomes this window's copy; the other copies
// wait for the next start. Ne removes it; Otkazi leaves it for later. A copy
// that cannot be read is removed without a word; a name of a copy that is no
// regular file is left alone and said in the status bar, never opened.
CommandResult recoverDocument(Editor &editor);

} // namespace tok
