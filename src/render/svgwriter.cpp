/*
 * Writes a scene as SVG text to a sink: a white ground, the segments, then each block through
 * drawBlock on an SvgCanvas. The canvas turns drawing calls into elements and passes them to Out,
 * which gathers text into larger pieces and remembers a refusal by the sink. moveTo and lineTo
 * only collect points; the polyline is written when another call, or the canvas's destruction,
 * ends it. Since later SVG elements cover earlier ones, the order of writing is the stacking
 * order.
 */
#include "render/svgwriter.h"

#include "render/qtcanvas.h"
#include "render/scenepainter.h"
#include "model/canvas.h"

#include <QFontMetrics>
#include <QString>

#include <cstdio>
#include <vector>

namespace tok {
namespace {

// At 96 dots per inch a pixel is about 0.2646 mm, so 960 pixels make 254 mm.
constexpr double millimetresPerPixel = 25.4 / documentDpi;

// Collects the text and hands it to the sink in pieces of some size.
class Out {
public:
    // Twice the size at which the text is handed on, so that the buffer seldom has to grow.
    explicit Out(const ByteSink &sink) : sink_(sink) { buffer_.reserve(1 << 17); }

    Out &operator<<(std::string_view s)
    {
        buffer_.append(s);
        if (buffer_.size() >= (1 << 16))
            flush();
        return *this;
    }
    Out &operator<<(std::int64_t v) { return *this << std::string_view(std::to_string(v)); }
    // A pixel's centre: lines drawn through it cover that pixel, as on screen.
    Out &centre(std::int64_t v) { return *this << v << std::string_view(".5"); }
    Out &real(double v)
    {
        char s[32];
        std::snprintf(s, sizeof s, "%.3f", v);
        return *this << std::string_view(s);
    }
    // Text and attribute values, with XML's special characters escaped.
    Out &text(std::string_view s)
    {
        for (char c : s) {
            // Ordinary characters go straight into the buffer; its size is checked at the next <<.
            // Bytes of multibyte UTF-8 characters are 0x80 and above and pass the unsigned
            // comparison, where a signed char would be negative and be dropped.
            switch (c) {
            case '&': *this << std::string_view("&amp;"); break;
            case '<': *this << std::string_view("&lt;"); break;
            case '>': *this << std::string_view("&gt;"); break;
            case '"': *this << std::string_view("&quot;"); break;
            default:
                // XML 1.0 has no other characters below the space.
                if (static_cast<unsigned char>(c) >= 0x20 || c == '\t')
                    buffer_.push_back(c);
            }
        }
        return *this;
    }
    bool flush()
    {
        // A refusal sticks: the sink is not called again, and the text is still discarded, so a
        // failed write does not pile up in memory.
        ok_ = ok_ && sink_(buffer_);
        buffer_.clear();
        return ok_;
    }

private:
    const ByteSink &sink_;
    std::string buffer_;
    bool ok_ = true;
};

std::string_view colour(Color c)
{
    switch (c) {
    case Color::red: return "#ff0000";
    case Color::white: return "#ffffff";
    case Color::black: break;
    }
    return "#000000";
}

// The block canvas as SVG elements, with the document point (x0, y0) at the
// picture's (0, 0). Lines run through pixel centres, as QtCanvas's do.
class SvgCanvas : public Canvas {
public:
    SvgCanvas(Out &out, std::int64_t x0, std::int64_t y0) : out_(out), x0_(x0), y0_(y0) {}
    // A block may end with a line still being collected, which is written here. Out must therefore
    // outlive the canvas.
    ~SvgCanvas() override { endLine(); }

    void setPenColor(Color c) override
    {
        // The waiting line takes its colour when written, so it has to go out before the pen
        // changes. The brush needs no such step, as a polyline has no fill.
        endLine();
        pen_ = c;
    }
    void setBrushColor(Color c) override { brush_ = c; }
    void setFont(BlockFont family, int points) override
    {
        font_ = blockQFont(family, points);
        // Kept in step with font_, since textOut writes the family from here and the size from the
        // font.
        family_ = font_.family().toStdString();
    }
    void moveTo(std::int64_t x, std::int64_t y) override
    {
        endLine();
        line_.push_back({x, y});
    }
    void lineTo(std::int64_t x, std::int64_t y) override
    {
        // After an interruption the line goes on from where the pen stood. moveTo(0, 0),
        // lineTo(10, 0), a new pen colour and lineTo(10, 5) give two polylines, the second from
        // (10, 0).
        if (line_.empty())
            line_.push_back(last_);
        line_.push_back({x, y});
        last_ = {x, y};
    }
    void polygon(const std::vector<Point> &points) override
    {
        // A line drawn earlier must come before the shape in the text, or it would show on top of
        // it. The pen position stays where that line ended.
        endLine();
        out_ << "<polygon fill=\"" << colour(brush_) << "\" stroke=\"" << colour(pen_) << "\" points=\"";
        for (const Point &p : points) {
            out_.centre(p.x - x0_) << ",";
            out_.centre(p.y - y0_) << " ";
        }
        out_ << "\"/>\n";
    }
    void ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override
    {
        endLine();
        // As QtCanvas: the box's right and bottom edges are exclusive.
        const double w = static_cast<double>(x2 - x1 - 1), h = static_cast<double>(y2 - y1 - 1);
        // For x1 10 and x2 21 with the origin at 0, w is 10, the centre 15.5 and the radius 5. The
        // outline runs through 10.5 and 20.5, the centres of pixels 10 and 20.
        out_ << "<ellipse fill=\"" << colour(brush_) << "\" stroke=\"" << colour(pen_) << "\" cx=\"";
        out_.real(static_cast<double>(x1 - x0_) + w / 2 + 0.5) << "\" cy=\"";
        out_.real(static_cast<double>(y1 - y0_) + h / 2 + 0.5) << "\" rx=\"";
        out_.real(w / 2) << "\" ry=\"";
        out_.real(h / 2) << "\"/>\n";
    }
    void textOut(std::int64_t x, std::int64_t y, const std::string &utf8) override
    {
        endLine();
        // Black whatever the pen, as on screen; y is the top, SVG wants the baseline.
        out_ << "<text xml:space=\"preserve\" fill=\"#000000\" font-family=\"";
        out_.text(family_) << "\" font-size=\"" << static_cast<std::int64_t>(font_.pixelSize()) << "\" x=\"";
        out_ << (x - x0_) << "\" y=\"" << (y - y0_ + QFontMetrics(font_).ascent()) << "\">";
        out_.text(utf8) << "</text>\n";
    }
    int textWidth(const std::string &utf8) override
    {
        // Measured with the font whose family and size textOut writes, so that places worked out
        // from a width suit the text.
        return QFontMetrics(font_).horizontalAdvance(QString::fromUtf8(utf8));
    }

private:
    void endLine()
    {
        // A moveTo without a lineTo leaves one point, which draws nothing but still becomes the
        // pen position below.
        if (line_.size() >= 2) {
            out_ << "<polyline fill=\"none\" stroke=\"" << colour(pen_) << "\" points=\"";
            for (const Point &p : line_) {
                out_.centre(p.x - x0_) << ",";
                out_.centre(p.y - y0_) << " ";
            }
            out_ << "\"/>\n";
        }
        if (!line_.empty())
            last_ = line_.back();
        line_.clear();
    }

    Out &out_;
    std::int64_t x0_, y0_;
    Color pen_ = Color::black, brush_ = Color::white;
    QFont font_ = blockQFont(BlockFont::interfaceFont);
    // Initialised from font_, so it must stay declared after it.
    std::string family_ = font_.family().toStdString();
    std::vector<Point> line_;
    Point last_;
};

} // namespace

bool writeSvg(const SceneIndex &scene, const DocRect &area, const std::string &title, const ByteSink &sink)
{
    Out out(sink);
    const std::int64_t w = area.width(), h = area.height();
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<svg width=\"";
    out.real(static_cast<double>(w) * millimetresPerPixel) << "mm\" height=\"";
    // The size is in millimetres and the viewBox in document pixels, so every coordinate below can
    // be written in pixels relative to the area's corner.
    out.real(static_cast<double>(h) * millimetresPerPixel) << "mm\"\n viewBox=\"0 0 " << w << " " << h
        << "\"\n xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\">\n<title>";
    out.text(title) << "</title>\n<desc>Tokovnik</desc>\n"
        << "<g stroke-width=\"1\" stroke-linecap=\"square\" stroke-linejoin=\"bevel\" fill-rule=\"evenodd\">\n"
        << "<rect x=\"0\" y=\"0\" width=\"" << w << "\" height=\"" << h << "\" fill=\"#ffffff\"/>\n";

    std::vector<const TBlok *> blocks;
    std::vector<const Segment *> segments;
    scene.collect(area, blocks, segments);
    // Segments first, blocks over them in their stacking order, as paintScene.
    for (const Segment *s : segments) {
        const DocRect r = segmentArea(*s);
        // A thin segment is a filled rectangle without a stroke, covering exactly its own pixels.
        if (r.width() == 1 || r.height() == 1) {
            out << "<rect fill=\"#000000\" x=\"" << (r.left - area.left) << "\" y=\"" << (r.top - area.top)
                << "\" width=\"" << r.width() << "\" height=\"" << r.height() << "\"/>\n";
        } else {
            // The stroke adds half a pixel on each side: a segment 5 wide at 10 becomes a
            // rectangle from 10.5 with width 4, which covers pixels 10 to 14.
            out << "<rect fill=\"#ffffff\" stroke=\"#000000\" x=\"";
            out.centre(r.left - area.left) << "\" y=\"";
            out.centre(r.top - area.top) << "\" width=\"" << (r.width() - 1) << "\" height=\""
                                          << (r.height() - 1) << "\"/>\n";
        }
    }
    for (const TBlok *b : blocks) {
        const DocRect r = blockArea(*b);
        // The white ground hides the segments and lower blocks beneath this one.
        out << "<rect fill=\"#ffffff\" x=\"" << (r.left - area.left) << "\" y=\"" << (r.top - area.top)
            << "\" width=\"" << r.width() << "\" height=\"" << r.height() << "\"/>\n";
        // Made inside the loop, so that its destructor writes the block's last line before the
        // next block's ground or the closing tags.
        SvgCanvas canvas(out, area.left, area.top);
        canvas.setPenColor(Color::black);
        drawBlock(*b, canvas, false);
    }
    out << "</g>\n</svg>\n";
    // Hands on what is left in the buffer; the result is false also when an earlier piece was
    // refused.
    return out.flush();
}

} // namespace tok
