// The PNG writer: what Qt reads back from it is the picture given, in grey
// and in colour, however the rows come in bands; a sink that refuses ends it.
#include "render/pngwriter.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <QTest>

using namespace tok;

namespace {

QImage picture(int w, int h, bool grey)
{
    QImage img(w, h, QImage::Format_RGB32);
    QRandomGenerator rng(42);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Mostly white, as a drawing is, with runs of ink.
            const bool ink = (x * 7 + y * 3) % 11 == 0 || rng.bounded(10) == 0;
            const int v = ink ? rng.bounded(256) : 255;
            img.setPixel(x, y, grey ? qRgb(v, v, v) : ink ? qRgb(v, rng.bounded(256), 255 - v) : qRgb(255, 255, 255));
        }
    return img;
}

} // namespace

class PngWriterTest : public QObject {
    Q_OBJECT

private slots:
    void readsBackAsGiven_data()
    {
        QTest::addColumn<bool>("grey");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("bandRows");
        QTest::newRow("grey, one band") << true << 37 << 64;
        QTest::newRow("grey, bands of 5 rows") << true << 37 << 5;
        QTest::newRow("grey, a row narrower than 8") << true << 5 << 3;
        QTest::newRow("colour, bands of 7 rows") << false << 29 << 7;
    }

    void readsBackAsGiven()
    {
        QFETCH(bool, grey);
        QFETCH(int, width);
        QFETCH(int, bandRows);
        const QImage img = picture(width, 50, grey);
        QByteArray bytes;
        const ByteSink sink = [&](std::string_view s) {
            bytes.append(s.data(), static_cast<qsizetype>(s.size()));
            return true;
        };
        {
            PngWriter png(sink, static_cast<std::uint32_t>(width), 50, grey, 3780);
            for (int y = 0; y < img.height(); y += bandRows)
                QVERIFY(png.addRows(img.copy(0, y, width, bandRows), std::min(bandRows, img.height() - y)));
            QVERIFY(png.finish());
        }
        QImage back;
        QVERIFY(back.loadFromData(bytes, "PNG"));
        QCOMPARE(back.format(), grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
        QCOMPARE(back.dotsPerMeterX(), 3780);
        QCOMPARE(back.convertToFormat(QImage::Format_RGB32), img);
    }

    void aSinkThatRefusesEndsThePicture_data()
    {
        QTest::addColumn<int>("refused"); // the piece the sink refuses
        QTest::addColumn<int>("height");
        // The signature and the IHDR and pHYs chunks are pieces 1 to 7; the
        // rows come in chunks of three pieces each after them.
        QTest::newRow("in the header") << 4 << 10;
        QTest::newRow("the first rows") << 9 << 1200;
        QTest::newRow("a later chunk of rows") << 14 << 1200;
    }

    void aSinkThatRefusesEndsThePicture()
    {
        QFETCH(int, refused);
        QFETCH(int, height);
        int pieces = 0;
        const ByteSink sink = [&](std::string_view) { return ++pieces < refused; };
        // Noise deflates little: 1.2 MB of rows make three chunks.
        const QImage img = picture(1000, height, true);
        {
            PngWriter png(sink, 1000, static_cast<std::uint32_t>(height), true, 3780);
            bool ok = true;
            for (int y = 0; y < height && ok; y += 100)
                ok = png.addRows(img.copy(0, y, 1000, 100), std::min(100, height - y));
            QVERIFY(!(ok && png.finish()));
        }
        // Nothing more is offered once a piece was refused.
        QCOMPARE(pieces, refused);
    }

    void missingRowsAreNoPicture()
    {
        const ByteSink sink = [](std::string_view) { return true; };
        PngWriter png(sink, 10, 10, true, 3780);
        QVERIFY(png.addRows(picture(10, 4, true), 4));
        QVERIFY(!png.finish());
    }
};

QTEST_MAIN(PngWriterTest)
#include "pngwriter_test.moc"
