/*
 * Gives outcomes and statuses their fixed words and builds the result of a test that has not run.
 * The underscored names serve as keys, for example as CSS classes in the HTML report, and the
 * spaced words for people are made from them, so the two forms can't drift apart.
 */
#include "grading/gradingresult.h"

#include <algorithm>

namespace tok {

const char *outcomeName(TestOutcome outcome)
{
    switch (outcome) {
    case TestOutcome::passed: return "prosao";
    case TestOutcome::wrongOutput: return "pogresan_izlaz";
    case TestOutcome::timedOut: return "isteklo_vreme";
    case TestOutcome::runtimeError: return "greska_u_izvrsavanju";
    case TestOutcome::notRun: return "nije_pokrenut";
    }
    // Reached only by a value outside the enumeration; the switch has no default, so a compiler
    // can warn when a new outcome is left out.
    return "nije_pokrenut";
}

const char *statusName(StudentStatus status)
{
    switch (status) {
    case StudentStatus::ok: return "ok";
    case StudentStatus::unfinished: return "nezavrsen";
    case StudentStatus::notCompiled: return "ne_prevodi_se";
    case StudentStatus::notDocument: return "nije_dokument";
    }
    return "nije_dokument";
}

namespace {
// "greska_u_izvrsavanju" becomes "greska u izvrsavanju".
std::string spaced(std::string s)
{
    std::replace(s.begin(), s.end(), '_', ' ');
    return s;
}
} // namespace

TestResult notRunResult(const TestCase &test)
{
    // The outcome and the earned points keep their defaults, notRun and 0.
    TestResult r;
    r.name = test.name;
    r.hidden = test.hidden;
    r.maxPoints = test.points;
    r.input = test.input;
    r.expected = test.expected;
    return r;
}

std::string outcomeWords(TestOutcome outcome) { return spaced(outcomeName(outcome)); }
std::string statusWords(StudentStatus status) { return spaced(statusName(status)); }

} // namespace tok
