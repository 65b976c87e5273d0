/*
 * Builds the JSON object for a Comparison by joining strings in a fixed key order. A Comparison
 * holds block indexes, not texts, so place() looks up each block's kind and lines in the
 * documents; both must be passed in the same roles as when they were compared, and unchanged
 * since.
 */
#include "compare/comparisonjson.h"

#include "model/jsontext.h"

#include <cstdio>

namespace tok::compare {

namespace {

// Four decimals, rounded: 6/7 becomes 0.8571. A similarity is at most 1, so 32 bytes hold it
// easily.
std::string number(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    return buf;
}

// A negative index means that nothing answers on that side.
std::string index(std::int64_t i) { return i < 0 ? "null" : std::to_string(i); }

std::string place(const BlockRef &r, const Editor &document)
{
    if (!r.exists())
        return "null";
    std::string s = "{\"diagram\": " + std::to_string(r.diagram) + ", \"block\": " + std::to_string(r.block)
                  + ", \"relation\": " + jsonString(relationName(r.relation));
    // exists() has ruled out negative indexes, so only the upper bound is tested. If the block is
    // not found, the place is still written, without "oblik" and "lines".
    const TBlok *b = r.diagram < static_cast<std::int64_t>(document.diagrams.size())
                       ? blockAt(*document.diagrams[static_cast<std::size_t>(r.diagram)], r.block)
                       : nullptr;
    if (b) {
        s += ", \"oblik\": " + jsonString(kindName(b->oblik)) + ", \"lines\": [";
        for (int i = 0; i < b->lineCount(); ++i)
            s += (i ? ", " : "") + jsonString(b->lines[static_cast<std::size_t>(i)]);
        s += "]";
    }
    return s + "}";
}

// Without a default label, a compiler that warns about switches can point out a newly added value.
const char *byName(DiagramPair::By by)
{
    switch (by) {
    case DiagramPair::By::main: return "main";
    case DiagramPair::By::name: return "name";
    case DiagramPair::By::shape: return "shape";
    case DiagramPair::By::none: break;
    }
    return "none";
}

} // namespace

std::string comparisonJson(const Comparison &c, const Editor &solution, const Editor &student)
{
    std::string s = "{\"solution_file\": " + jsonString(solution.documentPath)
                  + ", \"student_file\": " + jsonString(student.documentPath)
                  + ", \"same\": " + (c.same() ? "true" : "false") + ", \"similarity\": " + number(c.similarity)
                  + ", \"distance\": " + std::to_string(c.distance) + ", \"too_large\": ";
    s += c.tooLarge ? "{\"solution\": " + index(c.tooLarge->first) + ", \"student\": " + index(c.tooLarge->second) + "}"
                    : std::string("null");
    s += ", \"diagrams\": [";
    for (std::size_t k = 0; k < c.diagrams.size(); ++k) {
        const DiagramPair &p = c.diagrams[k];
        // The std::string is needed: two character pointers cannot be added, so one operand has to
        // be a string before the first plus.
        s += (k ? ", " : "") + std::string("{\"solution\": ") + index(p.first) + ", \"student\": " + index(p.second)
           + ", \"by\": " + jsonString(byName(p.by)) + "}";
    }
    s += "], \"renamed\": [";
    for (std::size_t k = 0; k < c.renamed.size(); ++k)
        s += (k ? ", " : "") + std::string("{\"solution\": ") + jsonString(c.renamed[k].solution)
           + ", \"student\": " + jsonString(c.renamed[k].student) + "}";
    s += "], \"differences\": [";
    for (std::size_t k = 0; k < c.differences.size(); ++k) {
        const Difference &d = c.differences[k];
        s += (k ? ", " : "") + std::string("{\"kind\": ") + jsonString(differenceKindName(d.kind))
           + ", \"sentence\": " + jsonString(d.sentence) + ", \"blocks\": " + std::to_string(d.blocks)
           + ", \"solution\": " + place(d.solution, solution) + ", \"student\": " + place(d.student, student) + "}";
    }
    return s + "]}";
}

} // namespace tok::compare
