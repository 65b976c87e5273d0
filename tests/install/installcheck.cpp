// The installed icon and MIME type as a desktop sees them, through Qt's own
// readers: every PNG is its size and the SVG's picture, and the MIME
// database (compiled by update-mime-database, found through XDG_DATA_DIRS)
// knows a ".tkv" file by its name and, without the name, by its first record.
// Usage: install_check PREFIX EXAMPLE.tkv WORKDIR
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeDatabase>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

namespace {

int failures = 0;

void check(bool ok, const QString &what)
{
    if (!ok) {
        std::fprintf(stderr, "install_check: %s\n", qPrintable(what));
        ++failures;
    }
}

QImage render(QSvgRenderer &svg, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p);
    return image;
}

// Largest difference of one channel between two pictures of one size.
int largestDifference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int worst = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return worst;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

void checkIcons(const QDir &share)
{
    QSvgRenderer svg(share.filePath(QStringLiteral("icons/hicolor/scalable/apps/tokovnik.svg")));
    check(svg.isValid(), QStringLiteral("the scalable icon is no SVG drawing"));
    for (const QString &s : QStringLiteral(TOKOVNIK_ICON_SIZES).split(QLatin1Char(','))) {
        const int size = s.toInt();
        const QString file = share.filePath(QStringLiteral("icons/hicolor/%1x%1/apps/tokovnik.png").arg(size));
        const QImage png(file);
        check(!png.isNull(), file + QStringLiteral(" is no PNG picture"));
        if (png.isNull())
            continue;
        check(png.size() == QSize(size, size),
              file + QStringLiteral(" is %1x%2").arg(png.width()).arg(png.height()));
        // The drawing's sheet fills the middle, with the transparent corner outside it.
        check(qAlpha(png.pixel(size / 2, size / 2)) == 255, file + QStringLiteral(": the middle is not drawn"));
        check(qAlpha(png.pixel(0, 0)) == 0, file + QStringLiteral(": the corner is not transparent"));
        if (png.size() == QSize(size, size))
            check(largestDifference(png, render(svg, size)) <= 2, file + QStringLiteral(" is not the SVG's picture"));
    }
}

void checkMimeType(const QString &example, const QDir &work)
{
    const QString type = QStringLiteral("application/x-tokovnik");
    QMimeDatabase db;
    const QMimeType t = db.mimeTypeForName(type);
    check(t.isValid(), type + QStringLiteral(" is not in the MIME database"));
    check(t.globPatterns() == QStringList{QStringLiteral("*.tkv")},
          QStringLiteral("glob patterns: ") + t.globPatterns().join(QLatin1Char(' ')));
    check(t.iconName() == QStringLiteral("tokovnik"), QStringLiteral("MIME icon: ") + t.iconName());

    QFile in(example);
    check(in.open(QIODevice::ReadOnly), example + QStringLiteral(" cannot be read"));
    const QByteArray document = in.readAll();
    QByteArray procedureFirst = document;
    procedureFirst[0] = 19;
    QByteArray functionFirst = document;
    functionFirst[0] = 20;
    QByteArray dirtyPadding = document;
    dirtyPadding[5] = 1;
    const struct {
        const char *name;
        QByteArray bytes;
        bool tokovnik;
    } cases[] = {
        {"primer.tkv", dirtyPadding, true},         // by its name, whatever it holds
        {"PRIMER.TKV", dirtyPadding, true},         // names are matched without case
        {"bez-nastavka", document, true},           // by its first record
        {"procedura-prva", procedureFirst, true},
        {"funkcija-prva", functionFirst, true},
        {"nula-prva", QByteArray(512, '\0'), false}, // a statement first: no editor writes it
        {"pogresan-rub", dirtyPadding, false},      // the padding is not this editor's
        {"tekst", QByteArray("program p;\nbegin\nend.\n"), false},
    };
    for (const auto &c : cases) {
        const QString path = work.filePath(QString::fromLatin1(c.name));
        check(writeFile(path, c.bytes), path + QStringLiteral(" cannot be written"));
        const QString found = db.mimeTypeForFile(path).name();
        check((found == type) == c.tokovnik,
              QStringLiteral("%1 is taken for %2").arg(QString::fromLatin1(c.name), found));
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fputs("usage: install_check PREFIX EXAMPLE.tkv WORKDIR\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir share(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("share")));
    checkIcons(share);
    checkMimeType(QString::fromLocal8Bit(argv[2]), QDir(QString::fromLocal8Bit(argv[3])));
    return failures == 0 ? 0 : 1;
}
