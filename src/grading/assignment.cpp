/*
 * Converts an assignment between its struct and TOML text, and reads or writes that text as a
 * file. Writing checks that the texts are UTF-8, renders them with the value helpers and replaces
 * the file atomically. Reading parses the TOML, pulls the values through a TableReader that keeps
 * the first error, then checks ranges and names test by test. Both directions share the key names
 * and comparison names, so what one writes the other accepts. Failures travel as message strings,
 * where an empty string means success.
 */
#include "grading/assignment.h"

#include "document/atomicfile.h"
#include "document/wholefile.h"

#include <QByteArray>
#include <QString>

#include <toml++/toml.h>

#include <charconv>
#include <cstdio>
#include <set>

namespace tok {
namespace {

// The file's keys: Serbian, as the teacher reads them.
namespace key {
// The writer and the reader both use these names. Changing one makes existing files fail, because
// TableReader::finish refuses a key it was not asked for.
constexpr const char *title = "naslov";
constexpr const char *text = "tekst";
constexpr const char *declarations = "deklaracije";
constexpr const char *start = "pocetni_dokument";
constexpr const char *solution = "resenje";
constexpr const char *tests = "test";
constexpr const char *name = "ime";
constexpr const char *input = "ulaz";
constexpr const char *expected = "izlaz";
constexpr const char *points = "poeni";
constexpr const char *hidden = "skriven";
constexpr const char *timeout = "vreme";
constexpr const char *comparison = "poredjenje";
constexpr const char *tolerance = "tolerancija";
} // namespace key

// The report's own columns, which no test may take.
const std::set<std::string> reportColumns = {"file", "points", "max_points", "status"};

// Decoding replaces malformed bytes with U+FFFD, which encodes to other bytes, so only valid UTF-8
// survives the round trip unchanged.
bool validUtf8(const std::string &s)
{
    const QByteArray bytes = QByteArray::fromStdString(s);
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

// A basic string, every character TOML cannot hold as it stands escaped.
std::string basic(const std::string &s)
{
    std::string out = "\"";
    for (char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            // The cast keeps bytes of 0x80 and above, negative where char is signed, from counting
            // as control characters; UTF-8 sequences pass through unescaped.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                char u[8];
                std::snprintf(u, sizeof u, "\\u%04X", static_cast<unsigned>(static_cast<unsigned char>(c)));
                out += u;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

// A text as its lines stand, where TOML allows it: a multi-line literal
// string holds everything but three quotes in a row, a carriage return and
// the other control characters; anything else goes escaped on one line.
std::string textValue(const std::string &s)
{
    // A quote at the very end would run into the closing three quotes, so such a text is escaped
    // as well.
    bool literal = s.find("'''") == std::string::npos && (s.empty() || s.back() != '\'');
    for (char c : s)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') || c == 0x7f)
            literal = false;
    if (!literal || s.find('\n') == std::string::npos)
        return basic(s);
    // TOML drops a line end directly after the opening quotes, so the one added here does not
    // become part of the value.
    return "'''\n" + s + "'''";
}

std::string realValue(double v)
{
    char s[32];
    // Without a precision, to_chars gives the shortest digits that read back as the same double.
    const auto r = std::to_chars(s, s + sizeof s, v);
    std::string out(s, r.ptr);
    // Keeps a whole number a TOML float: 2 is printed as "2" and becomes "2.0", while 1e-06
    // already has its exponent.
    if (out.find_first_of(".e") == std::string::npos)
        out += ".0";
    return out;
}

// Base64 has no quotes or backslashes, so it needs no escaping here. The line ends put in after
// every 76 characters do belong to the TOML value, and documentBytes removes them.
std::string documentValue(const std::vector<std::uint8_t> &bytes)
{
    const QByteArray b64 =
        QByteArray(reinterpret_cast<const char *>(bytes.data()), static_cast<qsizetype>(bytes.size())).toBase64();
    std::string out = "\"\"\"\n";
    for (qsizetype i = 0; i < b64.size(); i += 76)
        out += b64.mid(i, 76).toStdString() + "\n";
    return out + "\"\"\"";
}

// Ends every line, the last one too, so that splitLines gives back the same list: "a", "", "b"
// becomes "a\n\nb\n" and splits into those three again.
std::string joinLines(const std::vector<std::string> &lines)
{
    std::string s;
    for (const std::string &l : lines)
        s += l + "\n";
    return s;
}

// A final line end adds no empty line, and a carriage return before a line end is dropped:
// "a\r\n\nb\n" gives "a", "", "b". Empty text gives no lines.
std::vector<std::string> splitLines(const std::string &text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

std::string place(const toml::source_region &where)
{
    const toml::source_position p = where.begin;
    return "red " + std::to_string(p.line) + ", kolona " + std::to_string(p.column);
}

// Reads one table by its keys, naming the first key it does not know and
// the first value of the wrong kind.
class TableReader {
public:
    // Keeps a reference to the table, which must outlive the reader. The text in where is put
    // before the key in messages, such as "test 2: ".
    TableReader(const toml::table &t, std::string where) : table_(t), where_(std::move(where)) {}

    std::string error;

    template <typename T> std::optional<T> get(const char *name, const char *kind)
    {
        // Noted before any check, so that finish knows every key that was asked for, even one
        // whose value is missing or of the wrong kind.
        seen_.insert(name);
        const toml::node *n = table_.get(name);
        // A missing key is no error here; the caller picks the default. After a first error
        // nothing more is read, so that error is the one reported.
        if (!n || !error.empty())
            return std::nullopt;
        if (std::optional<T> v = n->value_exact<T>())
            return v;
        // value_exact does not convert, so a whole number typed for a real one, as in "vreme = 2",
        // is taken here as 2.0.
        if constexpr (std::is_same_v<T, double>)
            if (std::optional<std::int64_t> i = n->value_exact<std::int64_t>())
                return static_cast<double>(*i);
        error = place(n->source()) + ": " + where_ + name + " treba da bude " + kind;
        return std::nullopt;
    }
    // A missing key and an empty text look the same to the caller.
    std::string text(const char *name) { return get<std::string>(name, "tekst").value_or(std::string()); }
    // Marks the key as known without checking its value; the caller has to check the kind itself.
    const toml::node *raw(const char *name)
    {
        seen_.insert(name);
        return table_.get(name);
    }
    // After every get: a key nobody asked for is a typing error.
    void finish()
    {
        if (!error.empty())
            return;
        for (const auto &[k, v] : table_) {
            if (!seen_.count(std::string(k.str()))) {
                error = place(k.source()) + ": " + where_ + "nepoznat kljuc \"" + std::string(k.str()) + "\"";
                return;
            }
        }
    }

private:
    const toml::table &table_;
    std::string where_;
    std::set<std::string> seen_;
};

// No value means malformed base64; a missing key gives an empty vector. A value of the wrong kind
// also gives an empty vector, so the caller has to look at r.error before using the result.
std::optional<std::vector<std::uint8_t>> documentBytes(TableReader &r, const char *name)
{
    const std::string b64 = r.text(name);
    std::string compact;
    for (char c : b64)
        if (c != '\n' && c != '\r' && c != ' ' && c != '\t')
            compact += c;
    // By default Qt skips characters outside the base64 alphabet. This option makes them an error,
    // which is why the white space had to be taken out first.
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(QByteArray::fromStdString(compact), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return std::vector<std::uint8_t>(decoded.decoded.begin(), decoded.decoded.end());
}

// Appends the test to a only after every check has passed, and returns an empty string then. Keys
// left out keep the defaults of TestCase: 1 point, 2 seconds, trim, 1e-6.
std::string readTest(const toml::table &t, std::size_t number, Assignment &a)
{
    TableReader r(t, "test " + std::to_string(number) + ": ");
    TestCase c;
    c.name = r.text(key::name);
    c.input = r.text(key::input);
    c.expected = r.text(key::expected);
    const std::optional<std::int64_t> points = r.get<std::int64_t>(key::points, "ceo broj");
    c.hidden = r.get<bool>(key::hidden, "true ili false").value_or(false);
    const std::optional<double> timeout = r.get<double>(key::timeout, "broj sekundi");
    const std::optional<std::string> comparison = r.get<std::string>(key::comparison, "tekst");
    const std::optional<double> tolerance = r.get<double>(key::tolerance, "broj");
    r.finish();
    if (!r.error.empty())
        return r.error;
    const std::string where = "test " + std::to_string(number) + " (" + c.name + "): ";
    // Compares with the tests read so far, so of two equal names the second is reported. It must
    // run before the push_back, or the test would clash with itself.
    if (const std::string why = testNameProblem(a, c.name); !why.empty())
        return "test " + std::to_string(number) + ": " + why;
    if (points) {
        // Checked on the 64-bit value, before the cast to int could change it.
        if (*points < 0 || *points > 1000000)
            return where + "poeni moraju biti od 0 do 1000000";
        c.points = static_cast<int>(*points);
    }
    if (timeout) {
        // TOML allows nan, for which every comparison is false; written as a negated condition,
        // the check refuses it too.
        if (!(*timeout > 0 && *timeout <= 3600))
            return where + "vreme mora biti vece od 0 i najvise 3600 sekundi";
        c.timeoutSeconds = *timeout;
    }
    if (comparison) {
        const std::optional<OutputComparison> k = comparisonNamed(*comparison);
        if (!k)
            return where + "poredjenje mora biti exact, trim ili numbers, a ne \"" + *comparison + "\"";
        c.comparison = *k;
    }
    if (tolerance) {
        // The upper bound keeps out inf, and the negated form keeps out nan.
        if (!(*tolerance >= 0 && *tolerance < 1e300))
            return where + "tolerancija mora biti broj od 0 navise";
        c.tolerance = *tolerance;
    }
    a.tests.push_back(std::move(c));
    return {};
}

} // namespace

const char *comparisonName(OutputComparison c)
{
    switch (c) {
    case OutputComparison::exact: return "exact";
    case OutputComparison::trim: return "trim";
    case OutputComparison::numbers: return "numbers";
    }
    // Reached only by a value that is none of the enumerators.
    return "trim";
}

// Tries the names comparisonName gives, so both directions agree. The match is exact: "Trim" finds
// nothing. A new enumerator has to be added to this list too.
std::optional<OutputComparison> comparisonNamed(const std::string &name)
{
    for (OutputComparison c : {OutputComparison::exact, OutputComparison::trim, OutputComparison::numbers})
        if (name == comparisonName(c))
            return c;
    return std::nullopt;
}

// Counts hidden tests as well, so a studentCopy can have a lower maximum than the full assignment.
int Assignment::maxPoints() const
{
    int sum = 0;
    for (const TestCase &t : tests)
        sum += t.points;
    return sum;
}

std::string assignmentText(const Assignment &a)
{
    std::string out = "# Zadatak za Tokovnik (TOML). Pravi ga i proverava tokovnik-cli assignment;\n"
                      "# tekst zadatka i testovi mogu da se menjaju i rukom.\n\n";
    out += std::string(key::title) + " = " + basic(a.title) + "\n";
    out += std::string(key::text) + " = " + textValue(a.text) + "\n";
    if (!a.declarations.empty())
        out += std::string(key::declarations) + " = " + textValue(joinLines(a.declarations)) + "\n";
    if (!a.start.empty())
        out += "# Pocetni dokument (.tkv, base64)\n" + std::string(key::start) + " = " + documentValue(a.start) + "\n";
    if (!a.solution.empty())
        out += "# Resenje nastavnika (.tkv, base64)\n" + std::string(key::solution) + " = "
            + documentValue(a.solution) + "\n";
    // The tests must come last: in TOML a key after a [[test]] header belongs to that test, no
    // longer to the assignment.
    for (const TestCase &t : a.tests) {
        out += "\n[[" + std::string(key::tests) + "]]\n";
        out += std::string(key::name) + " = " + basic(t.name) + "\n";
        out += std::string(key::input) + " = " + textValue(t.input) + "\n";
        out += std::string(key::expected) + " = " + textValue(t.expected) + "\n";
        out += std::string(key::points) + " = " + std::to_string(t.points) + "\n";
        out += std::string(key::hidden) + " = " + (t.hidden ? "true" : "false") + "\n";
        out += std::string(key::timeout) + " = " + realValue(t.timeoutSeconds) + "\n";
        out += std::string(key::comparison) + " = " + basic(comparisonName(t.comparison)) + "\n";
        // For the other comparisons the tolerance is left out, so reading the file back gives the
        // default 1e-6.
        if (t.comparison == OutputComparison::numbers)
            out += std::string(key::tolerance) + " = " + realValue(t.tolerance) + "\n";
    }
    return out;
}

// Returns either an assignment or an error, never both. Checks run from the outside in: TOML
// syntax, keys and kinds, base64, title, then each test in file order, stopping at the first
// problem.
AssignmentRead parseAssignment(const std::string &text)
{
    toml::table root;
    try {
        root = toml::parse(text);
    } catch (const toml::parse_error &e) {
        const toml::source_position p = e.source().begin;
        return {std::nullopt, "red " + std::to_string(p.line) + ", kolona " + std::to_string(p.column)
                                  + ": nije ispravan TOML (" + std::string(e.description()) + ")"};
    }
    Assignment a;
    TableReader r(root, "");
    a.title = r.text(key::title);
    a.text = r.text(key::text);
    a.declarations = splitLines(r.text(key::declarations));
    std::optional<std::vector<std::uint8_t>> start = documentBytes(r, key::start);
    std::optional<std::vector<std::uint8_t>> solution = documentBytes(r, key::solution);
    const toml::node *tests = r.raw(key::tests);
    r.finish();
    // Has to come before the base64 results are used, since a document value of the wrong kind
    // decodes as empty instead of failing.
    if (!r.error.empty())
        return {std::nullopt, r.error};
    if (!start)
        return {std::nullopt, std::string(key::start) + " nije ispravan base64"};
    if (!solution)
        return {std::nullopt, std::string(key::solution) + " nije ispravan base64"};
    a.start = std::move(*start);
    a.solution = std::move(*solution);
    if (a.title.empty())
        return {std::nullopt, "zadatak nema naslov (" + std::string(key::title) + ")"};
    if (tests) {
        const toml::array *list = tests->as_array();
        // Guarantees that every element is a table, so as_table in the loop below cannot return
        // null.
        if (!list || !list->is_array_of_tables())
            return {std::nullopt, place(tests->source()) + ": testovi se pisu kao [[" + std::string(key::tests) + "]]"};
        std::size_t number = 0;
        // The number goes up before the call, so messages count the tests from 1.
        for (const toml::node &t : *list)
            if (std::string why = readTest(*t.as_table(), ++number, a); !why.empty())
                return {std::nullopt, why};
    }
    return {std::move(a), {}};
}

AssignmentRead readAssignment(const std::string &path)
{
    std::string why;
    const std::optional<std::string> text = readWholeFile(path, &why);
    if (!text)
        return {std::nullopt, path + ": ne moze da se procita: " + why};
    AssignmentRead read = parseAssignment(*text);
    if (!read.assignment)
        read.error = path + ": " + read.error;
    return read;
}

// Checks every text before touching the file, since TOML must be UTF-8 and a file with other bytes
// could not be parsed again. The documents need no check, as base64 is plain ASCII. On failure
// *error is written, so error must not be null.
bool writeAssignment(const std::string &path, const Assignment &a, std::string *error)
{
    for (const std::string *s : {&a.title, &a.text})
        if (!validUtf8(*s)) {
            *error = path + ": tekst zadatka nije UTF-8";
            return false;
        }
    for (const TestCase &t : a.tests)
        if (!validUtf8(t.name) || !validUtf8(t.input) || !validUtf8(t.expected)) {
            *error = path + ": test " + t.name + ": ulaz ili izlaz nije tekst u UTF-8";
            return false;
        }
    if (!validUtf8(joinLines(a.declarations))) {
        *error = path + ": deklaracije nisu UTF-8";
        return false;
    }
    const WriteResult written = writeFileAtomically(path, assignmentText(a));
    if (!written.ok()) {
        *error = writeErrorText(written, path);
        return false;
    }
    return true;
}

std::string testNameProblem(const Assignment &a, const std::string &name)
{
    if (name.empty())
        return "test nema ime";
    // The cast matters for letters outside ASCII: their UTF-8 bytes are negative where char is
    // signed and would pass for control characters.
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20)
            return "ime testa ne sme da sadrzi znak za novi red ili tabulator";
    if (reportColumns.count(name))
        return "ime testa \"" + name + "\" je ime kolone izvestaja";
    for (const TestCase &t : a.tests)
        if (t.name == name)
            return "vec postoji test sa imenom \"" + name + "\"";
    return {};
}

// Works on a copy, so the teacher's assignment stays whole. The starting document and the
// declarations remain, and the visible tests keep their order.
Assignment studentCopy(const Assignment &a)
{
    Assignment copy = a;
    copy.solution.clear();
    std::erase_if(copy.tests, [](const TestCase &t) { return t.hidden; });
    return copy;
}

} // namespace tok
