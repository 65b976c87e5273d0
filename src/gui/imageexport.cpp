/*
 * Turns the diagrams into the bytes of a PNG, SVG or PDF and writes them to disk. The dialog at
 * the end settles the file name and calls exportImage, which picks the format by extension, fixes
 * the area and the stacking order once, and passes both to the encoder of that format. The three
 * encoders share paintArea and build the whole file in memory, so the disk is touched only when
 * the bytes are complete.
 */
#include "gui/imageexport.h"

#include "document/atomicfile.h"
#include "gui/qtui.h"
#include "gui/scenepainter.h"
#include "gui/settings.h"

#include <QBuffer>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <string_view>

namespace tok {
namespace {

// One document unit is one pixel at this resolution. The PNG's density, the SVG's resolution and
// the PDF's page size all derive from it, which keeps the printed size equal across the formats.
constexpr int screenDpi = 96;

// Atomically: a failed export leaves the old picture as it was.
bool writeBytes(const QString &path, const QByteArray &bytes, QString *error)
{
    // The file is opened by its name in the file system's encoding, while the error text below
    // takes the path as UTF-8.
    const std::string file = QFile::encodeName(path).toStdString();
    const WriteResult written =
        writeFileAtomically(file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!written.ok() && error)
        *error = QString::fromStdString(writeErrorText(written, path.toStdString()));
    return written.ok();
}

void paintArea(const Editor &editor, QPainter &painter, const QRect &area, const std::vector<const TBlok *> &stacking)
{
    // Filled before the translation, because this rectangle starts at the picture's corner and not
    // at the area's. With an area starting at (-20, -20), the document's (0, 0) then lands on the
    // picture's (20, 20).
    painter.fillRect(QRect(QPoint(0, 0), area.size()), Qt::white);
    painter.translate(-area.topLeft());
    paintScene(editor, painter, area, false, stacking);
}

// Empty when the picture is too large to be held in memory.
QByteArray png(const Editor &editor, const QRect &area, int scale, const std::vector<const TBlok *> &stacking)
{
    QImage image(area.size() * scale, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    image.fill(Qt::white);
    // PNG stores dots per metre: 96 / 0.0254 rounds to 3780, and at scale 2 it is 7559. Twice the
    // pixels at twice the density print at the same size.
    const int dpm = qRound(screenDpi * scale / 0.0254);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    QPainter painter(&image);
    // Set before paintArea moves the origin, so that the move counts in document units. The shapes
    // are drawn anew at the larger scale, not enlarged from pixels.
    painter.scale(scale, scale);
    paintArea(editor, painter, area, stacking);
    // The painter must let go of the image before it is saved.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray svg(const Editor &editor, const QRect &area, const std::vector<const TBlok *> &stacking)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(area.size());
    generator.setViewBox(QRect(QPoint(0, 0), area.size()));
    generator.setResolution(screenDpi);
    generator.setTitle(QString::fromStdString(editor.documentName()));
    QPainter painter(&generator);
    paintArea(editor, painter, area, stacking);
    // The generator writes its document out when painting ends, so `bytes` is not complete before
    // this call.
    painter.end();
    return bytes;
}

QByteArray pdf(const Editor &editor, const QRect &area, const std::vector<const TBlok *> &stacking)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(QString::fromStdString(editor.documentName()));
    writer.setCreator(QStringLiteral("Tokovnik"));
    // One device unit per screen pixel, on a page exactly the picture's size.
    writer.setResolution(screenDpi);
    // Page sizes are in points, 72 to an inch: 960 pixels at 96 dpi make 720 points. ExactMatch
    // keeps Qt from replacing the size with a standard page close to it.
    writer.setPageSize(QPageSize(QSizeF(area.width() * 72.0 / screenDpi, area.height() * 72.0 / screenDpi),
                                 QPageSize::Point, QString(), QPageSize::ExactMatch));
    // With any margin the painter's origin would move in from the page's corner, and the far edges
    // of the picture would fall off the page.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    paintArea(editor, painter, area, stacking);
    painter.end();
    return bytes;
}

} // namespace

QRect exportArea(const Editor &editor)
{
    // An empty scene still gives a picture: the 1 x 1 rectangle grows by the margin of 20 on each
    // side to 41 x 41.
    QRect bounds = sceneBounds(editor);
    if (bounds.isEmpty())
        bounds = QRect(0, 0, 1, 1);
    return bounds.adjusted(-exportMargin, -exportMargin, exportMargin, exportMargin);
}

QString doubleSizePath(const QString &pngPath)
{
    const QFileInfo info(pngPath);
    const QString suffix = info.suffix();
    // The 1 taken off is the dot, so the path must have an extension; exportImage calls this only
    // after finding "png" there. The suffix keeps the case it was typed in.
    const QString stem = pngPath.left(pngPath.size() - suffix.size() - 1);
    return stem + QStringLiteral("@2x.") + suffix;
}

bool exportImage(const Editor &editor, const QString &path, QString *error,
                 const std::vector<const TBlok *> *given)
{
    // A null `given` means the editor's own stacking order. The list is taken once, so both sizes
    // of a PNG are drawn in the same order.
    const std::vector<const TBlok *> stacking = given ? *given : blockStacking(editor);
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext != QLatin1String("png") && ext != QLatin1String("svg") && ext != QLatin1String("pdf")) {
        if (error)
            *error = path + QStringLiteral(": nepoznat format slike (ime mora da se zavrsava sa .png, .svg ili .pdf)");
        return false;
    }
    const QRect area = exportArea(editor);
    if (ext == QLatin1String("png")) {
        // Both sizes are made before either is written, so a picture too large at scale 2 leaves
        // no file at all.
        const QByteArray normal = png(editor, area, 1, stacking);
        const QByteArray doubled = png(editor, area, 2, stacking);
        if (normal.isEmpty() || doubled.isEmpty()) {
            if (error)
                *error = path + QStringLiteral(": slika je prevelika (%1 x %2 piksela)")
                                    .arg(area.width())
                                    .arg(area.height());
            return false;
        }
        // The copy is written only once the first file is; if the copy then fails, the result is
        // false although the first file stands.
        return writeBytes(path, normal, error) && writeBytes(doubleSizePath(path), doubled, error);
    }
    if (ext == QLatin1String("svg"))
        return writeBytes(path, svg(editor, area, stacking), error);
    return writeBytes(path, pdf(editor, area, stacking), error);
}

bool exportImageDialog(const Editor &editor, QWidget *parent, const std::vector<const TBlok *> *stacking)
{
    QFileDialog dialog(parent, QStringLiteral("Izvezi sliku"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // As the editor's other file dialogs: no overwrite question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // The order must match `suffixes` below, which is indexed by the position of the chosen
    // filter.
    const QStringList filters = {QStringLiteral("PNG slika (*.png)"), QStringLiteral("SVG slika (*.svg)"),
                                 QStringLiteral("PDF dokument (*.pdf)")};
    dialog.setNameFilters(filters);
    prepareFileDialog(dialog);
    dialog.selectFile(QString::fromStdString(editor.documentName()) + QStringLiteral(".png"));
    // Unlike "Otvori" and "Snimi kao...", the current directory stays: it
    // decides where "Snimi PAS" writes.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    settings::setLastFolder(QFileInfo(dialog.selectedFiles().constFirst()).absolutePath());
    // A name typed without extension takes the format of the chosen filter.
    QString file = dialog.selectedFiles().constFirst();
    if (QFileInfo(file).suffix().isEmpty()) {
        static const char *const suffixes[] = {"png", "svg", "pdf"};
        // A filter not found gives -1, which becomes 0, so PNG is the fallback. "skica" typed
        // under the SVG filter becomes "skica.svg".
        const auto i = std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter()));
        file += QLatin1Char('.') + QLatin1String(suffixes[i]);
    }
    QString error;
    if (!exportImage(editor, file, &error, stacking)) {
        QMessageBox::critical(parent, QStringLiteral("Tokovnik"), error);
        return false;
    }
    return true;
}

} // namespace tok
