#pragma once
// A document of START, one statement and END, with one field of one record
// changed as a hostile or merely odd file could have it: 768 bytes.
#include "support/session.h"

#include "document/blockrecordcodec.h"
#include "document/diagramfile.h"

#include <QFile>
#include <QString>
#include <QTest>

#include <cstdint>
#include <cstring>
#include <vector>

namespace tok::test {

// Record `record` (0 START, 1 the statement, 2 END) changed at `offset`.
inline void writeOddDocument(const QString &file, int offset, std::int32_t value, int record = 1)
{
    Session s;
    s.command(MenuCommand::prvi, {"x := 1"});
    s.command(MenuCommand::kp);
    std::vector<std::uint8_t> bytes = encodeDiagramBytes(s.editor);
    QCOMPARE(bytes.size(), std::size_t(3 * recordSize));
    std::memcpy(bytes.data() + record * recordSize + offset, &value, sizeof value);
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char *>(bytes.data()), static_cast<qint64>(bytes.size()));
}

} // namespace tok::test
