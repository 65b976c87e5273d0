/*
 * Recognises a Free Pascal run-time error in a program's error output, both while the bytes arrive
 * and afterwards as a whole. The filter cuts the stream into lines, holds back those shaped like a
 * report and lets the others through. The collected report is then parsed into a code, a source
 * line and possibly an exception text, which the tables turn into Serbian words. Filter and parser
 * share the same two opening markers, so what one holds the other can read. A filter serves one
 * run: pass() for each piece, then report() and finish(), and clear() before the next run.
 */
#include "run/runtimeerror.h"

#include <charconv>
#include <vector>

namespace tok {
namespace {

constexpr std::string_view runtimeMarker = "Runtime error ";
constexpr std::string_view exceptionMarker = "An unhandled exception occurred";
constexpr std::string_view frameStart = "  $";
// A program that prints endless lines shaped like a report still shows them.
constexpr std::size_t reportLimit = 64 * 1024;

// substr stops at the end of a shorter `s`, which then simply compares unequal.
bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// The line without its end.
std::string_view body(std::string_view line)
{
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    return line;
}

// Begins with `marker`, or is the start of it so far.
bool mayBegin(std::string_view s, std::string_view marker) { return startsWith(s, marker) || startsWith(marker, s); }

// Reads the digits at the front and ignores what follows, so "7 of program.pas" gives 7. No
// digits, or a number too big for int, gives nothing.
std::optional<int> number(std::string_view s)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end == s.data())
        return std::nullopt;
    return value;
}

struct Meaning {
    int code;
    const char *text;
};

// A code missing here still gets a sentence, from the general wording in explainRuntimeError.
// Codes used by the two tables below should have a row here too.
constexpr Meaning meanings[] = {
    {2, "Datoteka nije pronadjena"},
    {3, "Putanja do datoteke nije pronadjena"},
    {4, "Otvoreno je previse datoteka"},
    {5, "Pristup datoteci nije dozvoljen"},
    {6, "Neispravna oznaka datoteke"},
    {12, "Neispravan nacin otvaranja datoteke"},
    {15, "Neispravna oznaka diska"},
    {16, "Tekuci folder ne moze da se obrise"},
    {17, "Datoteka ne moze da se preimenuje na drugi disk"},
    {100, "Citanje posle kraja datoteke"},
    {101, "Pisanje na disk nije uspelo (disk je mozda pun)"},
    {102, "Datoteci nije dodeljeno ime (nedostaje assign)"},
    {103, "Datoteka nije otvorena"},
    {104, "Datoteka nije otvorena za citanje (treba reset)"},
    {105, "Datoteka nije otvorena za pisanje (treba rewrite ili append)"},
    {106, "Na ulazu je tekst koji nije broj, a ocekuje se broj"},
    {107, "Na ulazu je vrednost koje nema u nabrojivom tipu"},
    {200, "Deljenje nulom"},
    {201, "Vrednost je van opsega (indeks niza ili vrednost van granica svog tipa)"},
    {202, "Stek je prepunjen (mozda rekurzija bez kraja)"},
    {203, "Nema dovoljno memorije"},
    {204, "Neispravna operacija sa pokazivacem"},
    {205, "Realan broj je prevelik"},
    {206, "Realan broj je premali"},
    {207, "Neispravna operacija sa realnim brojevima (na primer koren iz negativnog broja)"},
    {208, "Deljenje nulom u realnim brojevima"},
    {210, "Objekat nije inicijalizovan"},
    {211, "Poziv apstraktne metode"},
    {215, "Prekoracenje: rezultat racuna je prevelik za svoj tip"},
    {216, "Nedozvoljen pristup memoriji (na primer preko pokazivaca nil)"},
    {217, "Izuzetak koji program ne obradjuje"},
    {219, "Neispravna promena tipa objekta"},
    {227, "Uslov u assert nije ispunjen"},
};

// The exceptions SysUtils raises for run-time errors, by class, and its
// input/output errors by their texts.
struct Stand {
    // What is compared: a class name in the first table, a message text in the second.
    std::string_view name;
    int code;
};

// EOverflow and EZeroDivide belong to real numbers (205, 208), EIntOverflow and EDivByZero to
// integers (215, 200).
constexpr Stand exceptionClasses[] = {
    {"EDivByZero", 200}, {"ERangeError", 201}, {"EStackOverflow", 202}, {"EOutOfMemory", 203},
    {"EInvalidPointer", 204}, {"EOverflow", 205}, {"EUnderflow", 206}, {"EInvalidOp", 207},
    {"EZeroDivide", 208}, {"EObjectCheck", 210}, {"EAbstractError", 211}, {"EIntOverflow", 215},
    {"EAccessViolation", 216}, {"EInvalidCast", 219}, {"EAssertionFailed", 227},
};

// Compared whole and case-sensitively, so any other wording falls through to 217.
constexpr Stand inOutTexts[] = {
    {"File not found", 2}, {"Invalid filename", 3}, {"Too many open files", 4}, {"Access denied", 5},
    {"Invalid file handle", 6}, {"Invalid drive specified", 15}, {"Read past end of file", 100},
    {"Disk Full", 101}, {"File not assigned", 102}, {"File not open", 103},
    {"File not open for input", 104}, {"File not open for output", 105}, {"Invalid input", 106},
};

// "EDivByZero: Division by zero": its error, or 217 with the line kept.
RuntimeError fromException(std::string_view line)
{
    // A line without ": " is taken whole as the class name, with an empty text.
    const std::size_t colon = line.find(": ");
    const std::string_view name = line.substr(0, colon);
    const std::string_view text = colon == std::string_view::npos ? std::string_view() : line.substr(colon + 2);
    for (const Stand &c : exceptionClasses)
        if (name == c.name)
            return {c.code, 0, {}};
    if (name == "EInOutError")
        for (const Stand &t : inOutTexts)
            if (text == t.name)
                return {t.code, 0, {}};
    return {217, 0, std::string(line)};
}

} // namespace

// Looks for the first report header, then for the first frame that names a line of `sourceName`.
// Frames come innermost first, so that is where the program failed; frames without line
// information or from other sources are skipped.
std::optional<RuntimeError> runtimeError(std::string_view errorOutput, std::string_view sourceName)
{
    std::optional<RuntimeError> error;
    bool exceptionNext = false;
    const std::string marker = std::string(" of ") + std::string(sourceName);
    while (!errorOutput.empty()) {
        const std::size_t end = errorOutput.find('\n');
        const std::string_view line = body(errorOutput.substr(0, end));
        errorOutput.remove_prefix(end == std::string_view::npos ? errorOutput.size() : end + 1);
        if (!error) {
            if (startsWith(line, runtimeMarker)) {
                // A header without a readable number still counts as an error, with code 0.
                error = RuntimeError{number(line.substr(runtimeMarker.size())).value_or(0), 0, {}};
            } else if (startsWith(line, exceptionMarker)) {
                // Provisional: 217 stands if the output ends before the line that names the
                // exception.
                error = RuntimeError{217, 0, {}};
                exceptionNext = true;
            }
            continue;
        }
        if (exceptionNext) {
            exceptionNext = false;
            error = fromException(line);
            continue;
        }
        // "  $000000000040117F  main,  line 7 of program.pas"
        const std::size_t at = line.find(" line ");
        // The size check comes first because the subtraction after it would wrap around on a line
        // shorter than the marker.
        if (at == std::string_view::npos || line.size() < marker.size()
            || line.substr(line.size() - marker.size()) != marker)
            continue;
        // 6 is the length of " line ", so reading starts at the row number.
        if (const std::optional<int> row = number(line.substr(at + 6))) {
            error->line = *row;
            break;
        }
    }
    return error;
}

const char *runtimeErrorMeaning(int code)
{
    for (const Meaning &m : meanings)
        if (m.code == code)
            return m.text;
    return nullptr;
}

std::string explainRuntimeError(const RuntimeError &error)
{
    const char *meaning = runtimeErrorMeaning(error.code);
    // For 217 with an exception kept, the result is like "Izuzetak koji program ne obradjuje
    // (greska 217): Exception: x".
    std::string text = std::string(meaning ? meaning : "Greska pri izvrsavanju") + " (greska "
        + std::to_string(error.code) + ")";
    if (!error.exception.empty())
        text += ": " + error.exception;
    return text;
}

std::string ErrorReportFilter::pass(std::string_view bytes)
{
    std::string shown;
    partial_.append(bytes);
    std::size_t start = 0, end;
    // Each completed line is judged with its line end still on it, so shown text keeps its bytes
    // unchanged.
    while ((end = partial_.find('\n', start)) != std::string::npos) {
        shown += releaseLine(std::string_view(partial_).substr(start, end + 1 - start));
        start = end + 1;
    }
    partial_.erase(0, start);
    // A line still being written waits only while it may be a report's.
    const std::string_view rest = body(partial_);
    // "Run" waits because it may grow into "Runtime error ", while "Unesi broj: " goes out at
    // once. A lone carriage return waits for its line feed. Frames and the exception's name are
    // waited for only inside a report.
    const bool mayBeReport = !lineShown_
        && (rest.empty() ? !partial_.empty()
                         : mayBegin(rest, runtimeMarker) || mayBegin(rest, exceptionMarker)
                               || (inReport_ && (exceptionNext_ || mayBegin(rest, frameStart))));
    if (!partial_.empty() && !mayBeReport) {
        shown += partial_;
        partial_.clear();
        // The rest of this line must now follow as ordinary output, even if the whole would look
        // like a report's line.
        lineShown_ = true;
    }
    return shown;
}

// Takes one complete line and either returns it for showing or adds it to the report and returns
// nothing.
std::string ErrorReportFilter::releaseLine(std::string_view line)
{
    const std::string_view text = body(line);
    bool held = false;
    // The limit is tested before adding, so the last line held may carry the report past it; later
    // lines are shown.
    if (lineShown_ || report_.size() >= reportLimit) {
        held = false;
    } else if (startsWith(text, runtimeMarker) || startsWith(text, exceptionMarker)) {
        held = inReport_ = true;
        exceptionNext_ = startsWith(text, exceptionMarker);
    } else if (inReport_) {
        // An ordinary line in the middle is shown but does not end the report, so frames after it
        // are still held.
        held = exceptionNext_ || text.empty() || startsWith(text, frameStart);
        exceptionNext_ = false;
    }
    // The line is over, so the next one is judged afresh.
    lineShown_ = false;
    if (!held)
        return std::string(line);
    report_.append(line);
    return {};
}

std::string ErrorReportFilter::finish(bool failed)
{
    // The report itself is left in place, so report() still works after this; clear() empties it.
    // An unfinished last line is handed over in either case.
    std::string rest = failed ? std::string() : report_;
    rest += partial_;
    partial_.clear();
    inReport_ = exceptionNext_ = lineShown_ = false;
    return rest;
}

void ErrorReportFilter::clear()
{
    partial_.clear();
    report_.clear();
    inReport_ = exceptionNext_ = lineShown_ = false;
}

} // namespace tok
