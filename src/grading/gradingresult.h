#pragma once
// What grading found: for each test how the program did, for each student
// the tests, the points and what was said on which block, for the class the
// students in the order of their files. The report's words are the CSV's
// ("prosao", "ne_prevodi_se"). Plain C++.
#include "grading/outputcompare.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tok {

enum class TestOutcome : std::uint8_t { passed, wrongOutput, timedOut, runtimeError, notRun };
enum class StudentStatus : std::uint8_t {
    ok,          // it compiled and its tests ran
    unfinished,  // a structure left open, an end without its structure, no END
    notCompiled, // the compiler refused it
    notDocument, // the file does not open as a document
};

// "prosao", "pogresan_izlaz", "isteklo_vreme", "greska_u_izvrsavanju", "nije_pokrenut".
const char *outcomeName(TestOutcome outcome);
// "ok", "nezavrsen", "ne_prevodi_se", "nije_dokument".
const char *statusName(StudentStatus status);
// The same as a person reads them: "prosao", "pogresan izlaz", ...
std::string outcomeWords(TestOutcome outcome);
std::string statusWords(StudentStatus status);

// Something said about a block: "dijagram 0, blok 2 (Prav, "s := n * 2")"
// and the text; diagram -1 when it is about no block (a typed line, a missing END).
struct BlockNote {
    std::int64_t diagram = -1;
    std::int64_t index = -1;
    std::string place;
    std::string text;
};

struct TestResult {
    std::string name;
    bool hidden = false;
    int points = 0; // earned
    int maxPoints = 0;
    TestOutcome outcome = TestOutcome::notRun;
    std::string input, expected, actual;
    bool actualCut = false; // the program wrote more than is kept
    OutputMatch match;      // where expected and actual first part, for a wrong output
    std::string detail;     // how the run ended, when it did not end well
    BlockNote error;        // a run-time error on its block
};

// A test as it stands before it runs.
TestResult notRunResult(const TestCase &test);

struct StudentResult {
    std::string file;
    StudentStatus status = StudentStatus::ok;
    std::string detail; // why it is no document, or what the compiler said without a place
    int points = 0;
    int maxPoints = 0;
    std::vector<BlockNote> unfinished;
    std::vector<BlockNote> compilerMessages;
    std::vector<BlockNote> findings; // of "Proveri algoritam"
    // How the structure differs from the model solution's, each on the
    // student's block where it has one; none without a solution.
    std::vector<BlockNote> differences;
    std::vector<TestResult> tests;
    // The diagrams as an SVG picture with the failed blocks marked; empty
    // when there is none.
    std::string picture;
};

struct ClassResults {
    std::string title;
    // The assignment's file, as a SHA-256 in hex: parts of one grading agree on it.
    std::string assignmentDigest;
    struct Test {
        std::string name;
        int points = 0;
        bool hidden = false;
    };
    std::vector<Test> tests;
    std::vector<StudentResult> students; // by file
    // When asked: the most similar pairs of documents, most similar first.
    struct Pair {
        std::string first, second;
        double similarity = 0;
    };
    std::vector<Pair> similar;
};

} // namespace tok
