#pragma once
// Where fpc finds its messages in Serbian: the file installed with the
// program, or, for a program run from the build tree, the build tree's copy.
#include <QString>

namespace tok {

inline constexpr const char *fpcMessageFileName = "fpc-sr.msg";

// The file, or empty when there is none: fpc then speaks its own English.
// Looked for once per process.
QString fpcMessageFile();

// Where it is looked for, beside the program `applicationDir` (the
// installed layout, then the build tree when the program is in it).
QStringList fpcMessageFileCandidates(const QString &applicationDir);

// The option that gives fpc the file, copied into the build's `folder` so
// that the compiler needs nothing outside it; empty without the file.
QString fpcMessageOption(const QString &folder);

} // namespace tok
