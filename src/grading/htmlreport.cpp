/*
 * Builds the whole report as one string, with the style sheet and the pictures inside it.
 * resultsHtml() writes the class table by points, then the similar pairs, then one section for
 * each student; studentSection() puts a section together from note lists and testSection(), which
 * shows outputs through markedOutput(). Table rows link to sections through anchor(), which must
 * get the same student index in both places. Names, notes and outputs pass through htmlEscaped(),
 * while the picture goes in as markup.
 */
#include "grading/htmlreport.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace tok {
namespace {

// The class names for outcomes and statuses are the words of outcomeName() and statusName(). A
// word changed there must be changed here too, or its cells lose their colour.
const char *const style = R"(
body { font-family: "Liberation Sans", Arial, sans-serif; margin: 1.5em; color: #222; }
h1 { margin-bottom: 0.2em; }
table.razred { border-collapse: collapse; margin: 1em 0; }
table.razred th, table.razred td { border: 1px solid #bbb; padding: 3px 8px; text-align: left; }
table.razred th { background: #eee; }
td.broj { text-align: right; }
.prosao { background: #d9f2d9; }
.pogresan_izlaz, .greska_u_izvrsavanju, .ne_prevodi_se, .nije_dokument { background: #f8d7d7; }
.isteklo_vreme, .nezavrsen { background: #fbe8c8; }
.nije_pokrenut { background: #e8e8e8; }
section.ucenik { border-top: 2px solid #888; margin-top: 2em; padding-top: 0.5em; }
.slika { overflow-x: auto; border: 1px solid #ddd; padding: 4px; max-height: 60em; overflow-y: auto; }
.slika svg { height: auto; }
.izlazi { display: grid; grid-template-columns: repeat(3, minmax(10em, 1fr)); gap: 0.5em; }
.izlazi h4 { margin: 0.2em 0; }
pre { background: #f6f6f6; border: 1px solid #ddd; padding: 4px; margin: 0; overflow-x: auto; white-space: pre; }
pre .razlika { background: #ffe08a; }
pre mark { background: #e33; color: #fff; }
.kraj { color: #e33; font-style: italic; }
.napomena { color: #555; }
)";

std::string number(int n) { return std::to_string(n); }

// A student's section is named by its place in the order of the files.
std::string anchor(std::size_t i) { return "ucenik-" + std::to_string(i + 1); }

std::string notesList(const char *title, const std::vector<BlockNote> &notes)
{
    // An empty list gives no heading either, so the caller can add every list without asking.
    if (notes.empty())
        return {};
    std::string out = "<h3>" + std::string(title) + "</h3>\n<ul>\n";
    for (const BlockNote &n : notes)
        out += "<li>" + (n.place.empty() ? std::string() : htmlEscaped(n.place) + ": ") + htmlEscaped(n.text) + "</li>\n";
    return out + "</ul>\n";
}

// An output with its first difference marked: the line in yellow, the
// character in red, or a note where the text ended before it.
std::string markedOutput(const std::string &text, const TextPlace &at, bool mark)
{
    std::string out = "<pre>";
    int line = 1, column = 1;
    // Remembers whether the difference has been shown; if it is still false after the last
    // character, the text ended before that place.
    bool marked = false;
    // The two helpers test the same line number, so line must not change between an opening and
    // its closing, or the span would be left unbalanced.
    const auto openLine = [&] {
        if (mark && line == at.line)
            out += "<span class=\"razlika\">";
    };
    const auto closeLine = [&] {
        if (mark && line == at.line)
            out += "</span>";
    };
    // The first line has no line break before it to open it, so it is opened here.
    openLine();
    for (std::size_t i = 0; i < text.size();) {
        // Takes a whole UTF-8 character by adding its continuation bytes. Columns then count
        // characters, as the places from compareOutput() do, and a mark never splits a character.
        std::size_t len = 1;
        while (i + len < text.size() && (static_cast<unsigned char>(text[i + len]) & 0xC0) == 0x80)
            ++len;
        const std::string ch = text.substr(i, len);
        if (ch == "\n") {
            // The difference can lie on the line break itself, which shows nothing, so a marked
            // space stands for it. With "ab" and a line break expected and "abc" written, the
            // place in the expected text is column 3, where its line ends.
            if (mark && line == at.line && !marked) {
                out += "<mark> </mark>";
                marked = true;
            }
            // The span is closed before the line break and before line moves on, and the next line
            // is opened only after both.
            closeLine();
            out += "\n";
            ++line;
            column = 1;
            openLine();
        } else if (mark && line == at.line && column == at.column) {
            out += "<mark>" + htmlEscaped(ch) + "</mark>";
            marked = true;
            ++column;
        } else {
            out += htmlEscaped(ch);
            ++column;
        }
        i += len;
    }
    // The last line has no line break after it to close it; when the text ends in one, this closes
    // the empty line that follows.
    closeLine();
    // With "12" and a line break expected but only "12" written, the actual text ends before
    // column 3, so the note is put after it.
    if (mark && !marked)
        out += "<span class=\"kraj\">(ovde se zavrsava)</span>";
    return out + "</pre>";
}

std::string testSection(const TestResult &t)
{
    std::string out = "<h4 class=\"" + std::string(outcomeName(t.outcome)) + "\">" + htmlEscaped(t.name)
        + (t.hidden ? " (skriven)" : "") + ": " + outcomeWords(t.outcome) + ", " + number(t.points) + " od "
        + number(t.maxPoints) + "</h4>\n";
    // The block's place goes before the detail when the error has one; a timeout without a place
    // shows the detail alone.
    if (!t.detail.empty())
        out += "<p>" + (t.error.place.empty() ? std::string() : htmlEscaped(t.error.place) + ": ")
            + htmlEscaped(t.detail) + "</p>\n";
    // A test that passed or did not run has no failure to show, so its heading and detail are
    // enough.
    if (t.outcome == TestOutcome::passed || t.outcome == TestOutcome::notRun)
        return out;
    // Only a wrong output has places worth marking. After a timeout or a run-time error the three
    // texts are shown unmarked, and the places in match are not read.
    const bool wrong = t.outcome == TestOutcome::wrongOutput;
    out += "<div class=\"izlazi\">\n<div><h4>Ulaz</h4>" + markedOutput(t.input, {}, false) + "</div>\n";
    out += "<div><h4>Ocekivani izlaz</h4>" + markedOutput(t.expected, t.match.expected, wrong) + "</div>\n";
    out += "<div><h4>Izlaz programa" + std::string(t.actualCut ? " (skracen)" : "") + "</h4>"
        + markedOutput(t.actual, t.match.actual, wrong) + "</div>\n</div>\n";
    if (wrong)
        out += "<p class=\"napomena\">Prva razlika: red " + number(t.match.expected.line) + ", kolona "
            + number(t.match.expected.column) + " ocekivanog izlaza; red " + number(t.match.actual.line) + ", kolona "
            + number(t.match.actual.column) + " izlaza programa.</p>\n";
    return out;
}

// The picture as the page holds it: an SVG element, without the prolog of a file.
std::string inlinePicture(const std::string &svg)
{
    // Drops whatever stands before the element, such as an XML declaration, which has no place
    // inside an HTML body. Without an "<svg" the result is empty and the caller leaves the picture
    // out.
    const std::size_t start = svg.find("<svg");
    return start == std::string::npos ? std::string() : svg.substr(start);
}

std::string studentSection(const StudentResult &r, std::size_t i)
{
    std::string out = "<section class=\"ucenik\" id=\"" + anchor(i) + "\">\n<h2>" + htmlEscaped(r.file) + "</h2>\n";
    // The underscored name picks the colour and the spaced words are what is read.
    out += "<p><span class=\"" + std::string(statusName(r.status)) + "\">" + statusWords(r.status) + "</span>, "
        + number(r.points) + " od " + number(r.maxPoints) + " poena</p>\n";
    if (!r.detail.empty())
        out += "<p>" + htmlEscaped(r.detail) + "</p>\n";
    // The picture is not escaped, since the browser has to draw it and not show its source.
    if (const std::string svg = inlinePicture(r.picture); !svg.empty())
        out += "<div class=\"slika\">" + svg + "</div>\n<p class=\"napomena\">Crveno su oznaceni blokovi sa greskom, "
               "narandzasto oni na kojima provera algoritma nesto nalazi, plavo oni koji se razlikuju od resenja.</p>\n";
    out += notesList("Nezavrseno", r.unfinished);
    out += notesList("Poruke prevodioca", r.compilerMessages);
    out += notesList("Provera algoritma", r.findings);
    out += notesList("Razlike od resenja", r.differences);
    if (!r.tests.empty()) {
        out += "<h3>Testovi</h3>\n";
        for (const TestResult &t : r.tests)
            out += testSection(t);
    }
    return out + "</section>\n";
}

} // namespace

std::string htmlEscaped(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    // One pass over the source characters, so the ampersand of an entity just written is not
    // escaped again: "a<b" gives "a&lt;b". Bytes of a longer UTF-8 character match none of the
    // cases and pass through unchanged.
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string resultsHtml(const ClassResults &results)
{
    const std::string title = "Ocene: " + results.title;
    std::string out = "<!DOCTYPE html>\n<html lang=\"sr\">\n<head>\n<meta charset=\"utf-8\">\n<title>"
        + htmlEscaped(title) + "</title>\n<style>" + style + "</style>\n</head>\n<body>\n<h1>" + htmlEscaped(title)
        + "</h1>\n";
    // The maximum comes from the tests of the class and not from a student, so it is right even
    // when there are no students.
    int maxPoints = 0;
    for (const ClassResults::Test &t : results.tests)
        maxPoints += t.points;
    out += "<p>" + number(static_cast<int>(results.students.size())) + " ucenika; " + number(static_cast<int>(results.tests.size()))
        + " testova, najvise " + number(maxPoints) + " poena.</p>\n";

    // By points, the most first; equal points in the order of the files.
    std::vector<std::size_t> order(results.students.size());
    // Indices are sorted and not the students, because an index also names the section. With
    // points 5, 9 and 5 the order is 1, 0, 2, and the first row links to "ucenik-2".
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return results.students[a].points > results.students[b].points;
    });
    out += "<table class=\"razred\">\n<thead><tr><th>#</th><th>Datoteka</th><th>Poeni</th><th>Stanje</th>";
    for (const ClassResults::Test &t : results.tests)
        out += "<th>" + htmlEscaped(t.name) + (t.hidden ? " (skriven)" : "") + "</th>";
    out += "</tr></thead>\n<tbody>\n";
    // A plain row number: students with equal points still get numbers that follow each other.
    std::size_t rank = 0;
    for (std::size_t i : order) {
        const StudentResult &r = results.students[i];
        out += "<tr><td class=\"broj\">" + std::to_string(++rank) + "</td><td><a href=\"#" + anchor(i) + "\">"
            + htmlEscaped(r.file) + "</a></td><td class=\"broj\">" + number(r.points) + " / " + number(r.maxPoints)
            + "</td><td class=\"" + statusName(r.status) + "\">" + statusWords(r.status) + "</td>";
        for (const ClassResults::Test &t : results.tests) {
            // Results are found by test name, not by position, so a student's list may be shorter
            // or in another order. A test without a result shows as not run, and of two results
            // with one name the first is taken.
            const auto test = std::find_if(r.tests.begin(), r.tests.end(),
                                           [&](const TestResult &x) { return x.name == t.name; });
            const TestOutcome o = test == r.tests.end() ? TestOutcome::notRun : test->outcome;
            out += "<td class=\"" + std::string(outcomeName(o)) + "\">" + outcomeWords(o) + "</td>";
        }
        out += "</tr>\n";
    }
    out += "</tbody>\n</table>\n";
    if (!results.similar.empty()) {
        out += "<h2>Najslicniji parovi</h2>\n<table class=\"razred\">\n<thead><tr><th>Slicnost</th><th>Prvi</th>"
               "<th>Drugi</th></tr></thead>\n<tbody>\n";
        for (const ClassResults::Pair &p : results.similar) {
            // Four decimals are written, and snprintf() keeps within the buffer by cutting what
            // does not fit.
            char similarity[16];
            std::snprintf(similarity, sizeof similarity, "%.4f", p.similarity);
            out += "<tr><td class=\"broj\">" + std::string(similarity) + "</td><td>" + htmlEscaped(p.first) + "</td><td>"
                + htmlEscaped(p.second) + "</td></tr>\n";
        }
        out += "</tbody>\n</table>\n";
    }
    // The sections follow the order of the files and not the table's, with the same index the
    // links were made from.
    for (std::size_t i = 0; i < results.students.size(); ++i)
        out += studentSection(results.students[i], i);
    return out + "</body>\n</html>\n";
}

} // namespace tok
