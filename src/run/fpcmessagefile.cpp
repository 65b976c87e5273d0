/*
 * Finds the compiler's message file and hands it to a build: fpcMessageFile() picks the first
 * candidate that exists, and fpcMessageOption() writes its text into the build's folder and
 * returns the option that names the copy. Path and text are each looked up once per process and
 * kept.
 */
#include "run/fpcmessagefile.h"

#include "document/wholefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <string>

namespace tok {
namespace {

// canonicalFilePath() is empty for a path that does not exist; then the path is only tidied.
QString canonical(const QString &path)
{
    const QString c = QFileInfo(path).canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(path) : c;
}

} // namespace

QStringList fpcMessageFileCandidates(const QString &applicationDir)
{
    const QString name = QString::fromLatin1(fpcMessageFileName);
    QStringList found{QDir::cleanPath(applicationDir + QStringLiteral("/" TOKOVNIK_DATA_FROM_BIN "/") + name)};
    // Only a program of the build tree takes the build tree's file, so that
    // an installed one never speaks with a stale build's texts.
    const QString tree = canonical(QStringLiteral(TOKOVNIK_BUILD_TREE)) + QLatin1Char('/');
    // The slash on both sides keeps "/a/build-old" from passing as a part of "/a/build".
    if ((canonical(applicationDir) + QLatin1Char('/')).startsWith(tree))
        found << QStringLiteral(TOKOVNIK_BUILD_DATA "/") + name;
    return found;
}

// The first call settles the answer, an empty one too.
QString fpcMessageFile()
{
    static const QString file = [] {
        const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
        if (dir.isEmpty())
            return QString();
        for (const QString &candidate : fpcMessageFileCandidates(dir))
            if (QFileInfo(candidate).isFile())
                return candidate;
        return QString();
    }();
    return file;
}

QString fpcMessageOption(const QString &folder)
{
    const QString file = fpcMessageFile();
    if (file.isEmpty())
        return {};
    // Read once: a build needs only to write it.
    static const std::optional<std::string> text = [&file] {
        std::string error;
        return readWholeFile(QFile::encodeName(file).toStdString(), &error);
    }();
    const QString copy = QDir(folder).filePath(QString::fromLatin1(fpcMessageFileName));
    std::string error;
    // If the text could not be read or written there is no option.
    if (!text || !writeWholeFile(QFile::encodeName(copy).toStdString(), *text, &error))
        return {};
    return QStringLiteral("-Fr") + copy;
}

} // namespace tok
