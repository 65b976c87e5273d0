#include "render/imageexport.h"

#include "render/pagination.h"
#include "render/pngwriter.h"
#include "render/scenepainter.h"
#include "render/streamedfile.h"
#include "render/svgwriter.h"

#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cstring>

namespace tok {
namespace {

// The widest row a band is painted in; the raster engine keeps its
// coordinates well inside this.
constexpr std::int64_t widestPngRow = 1 << 23;
// The most pixels a PNG is made of: 4 GB of grey to deflate, a minute or
// more. A picture larger than that is mostly empty space between blocks
// far apart, which an SVG or a PDF (in pages) shows better.
constexpr std::int64_t mostPngPixels = std::int64_t(1) << 32;
// A band of rows takes about this much memory, however wide the picture.
constexpr std::int64_t bandBytes = 16 << 20;
// PDF pages may be 200 inches on a side: 14,400 points.
constexpr double largestPdfPoints = 14400;

// The picture in bands of rows, each painted by the screen's paint code and
// handed to the encoder before the next is painted.
bool writePng(const SceneIndex &scene, const DocRect &area, int scale, const ByteSink &sink)
{
    const PaintOptions options;
    const bool grey = !options.colours();
    const std::int64_t width = area.width() * scale, height = area.height() * scale;
    PngWriter png(sink, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), grey,
                  static_cast<std::uint32_t>(qRound(documentDpi * scale / 0.0254)));
    // Whole document rows in each band, so that every band starts on one.
    std::int64_t rows = std::clamp<std::int64_t>(bandBytes / (width * 4), 1, 256);
    rows = std::max<std::int64_t>(scale, rows - rows % scale);
    // Painted in colour (the raster engine is many times slower on grey),
    // written in grey where the picture has none.
    QImage band(static_cast<int>(width), static_cast<int>(rows), QImage::Format_RGB32);
    if (band.isNull())
        return false;
    for (std::int64_t y = 0; y < height; y += rows) {
        // White; QImage::fill would hand a band this large to threads.
        std::memset(band.bits(), 0xff, static_cast<std::size_t>(band.sizeInBytes()));
        const std::int64_t top = area.top + y / scale;
        {
            QPainter painter(&band);
            painter.scale(scale, scale);
            paintScene(scene, painter, DocRect::of(area.left, top, area.width(), rows / scale), area.left, top,
                       options);
        }
        if (!png.addRows(band, static_cast<int>(std::min(rows, height - y))))
            return false;
    }
    return png.finish();
}

// One page when the picture fits on the largest PDF page, at its on-screen
// size; a wider one is scaled down to that page's width, and a taller one is
// cut into pages between its blocks, leaving out pages with nothing on them.
bool writePdf(const SceneIndex &scene, const DocRect &area, const QString &title, const ByteSink &sink)
{
    const double pointsPerPixel = 72.0 / documentDpi;
    const double scale = std::min(1.0, largestPdfPoints / (static_cast<double>(area.width()) * pointsPerPixel));
    const auto pageRows = static_cast<std::int64_t>(largestPdfPoints / pointsPerPixel / scale);
    const std::vector<DocRect> pages = pageStrips(scene, area, pageRows);
    SinkDevice device(sink);
    {
        QPdfWriter writer(&device);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Tokovnik"));
        // One device unit per screen pixel.
        writer.setResolution(documentDpi);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const DocRect &strip = pages[p];
            writer.setPageSize(QPageSize(QSizeF(static_cast<double>(strip.width()) * pointsPerPixel * scale,
                                                static_cast<double>(strip.height()) * pointsPerPixel * scale),
                                         QPageSize::Point, QString(), QPageSize::ExactMatch));
            if (p == 0 ? !painter.begin(&writer) : !writer.newPage())
                return false;
            painter.save();
            painter.scale(scale, scale);
            painter.fillRect(QRect(0, 0, toInt(strip.width()), toInt(strip.height())), Qt::white);
            paintScene(scene, painter, strip, strip.left, strip.top, PaintOptions{});
            painter.restore();
        }
        painter.end();
    }
    return device.isWholePdf();
}

enum class Format { png, svg, pdf, unknown };

Format formatOf(const QString &path)
{
    const QString ext = QFileInfo(path).suffix().toLower();
    return ext == QLatin1String("png") ? Format::png
        : ext == QLatin1String("svg")  ? Format::svg
        : ext == QLatin1String("pdf")  ? Format::pdf
                                       : Format::unknown;
}

// Why a picture of `area` at `scale` cannot be made in `format`; empty when it can.
QString tooLarge(Format format, const DocRect &area, int scale)
{
    const std::int64_t w = area.width() * scale, h = area.height() * scale;
    // SVG and PDF take any size (a PDF in pages); a PNG what its format allows.
    if (format != Format::png
        || (w <= std::min(PngWriter::maxSide, widestPngRow) && h <= PngWriter::maxSide
            && w * h <= mostPngPixels))
        return {};
    return QStringLiteral("slika je prevelika za PNG (%1 x %2 piksela); SVG i PDF mogu da je prikazu").arg(w).arg(h);
}

} // namespace

DocRect exportArea(const Editor &editor)
{
    return drawnArea(SceneIndex(editor), exportMargin);
}

bool exportImage(const Editor &editor, const QString &path, QString *error, int scale)
{
    const Format format = formatOf(path);
    if (format == Format::unknown) {
        if (error)
            *error = path + QStringLiteral(": nepoznat format slike (ime mora da se zavrsava sa .png, .svg ili .pdf)");
        return false;
    }
    const SceneIndex scene(editor);
    const DocRect area = drawnArea(scene, exportMargin);
    scale = format == Format::png ? std::clamp(scale, 1, largestPngScale) : 1;
    if (const QString why = tooLarge(format, area, scale); !why.isEmpty()) {
        if (error)
            *error = path + QStringLiteral(": ") + why;
        return false;
    }
    const QString title = QString::fromStdString(editor.documentName());
    switch (format) {
    case Format::png:
        return writeStreamed(path, [&](const ByteSink &sink) { return writePng(scene, area, scale, sink); }, error);
    case Format::svg:
        return writeStreamed(
            path, [&](const ByteSink &sink) { return writeSvg(scene, area, title.toStdString(), sink); }, error);
    default:
        return writeStreamed(path, [&](const ByteSink &sink) { return writePdf(scene, area, title, sink); }, error);
    }
}

} // namespace tok
