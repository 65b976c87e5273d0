#pragma once
// An assignment: the task a teacher gives, the tests a student's program
// must pass and what the teacher keeps for grading, in one TOML file that a
// person can read, edit and mail: toml++ reads it, QtCore's base64 holds its
// documents.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tok {

// How a program's output is held against the expected one.
enum class OutputComparison : std::uint8_t {
    exact,   // byte for byte
    trim,    // spaces at the ends of lines and empty lines at the end do not count
    numbers, // word by word, numbers within the test's tolerance
};

const char *comparisonName(OutputComparison c);
std::optional<OutputComparison> comparisonNamed(const std::string &name);

struct TestCase {
    std::string name;
    std::string input;
    std::string expected;
    int points = 1;
    bool hidden = false; // run by the teacher's grading only, never shown to the student
    double timeoutSeconds = 2;
    OutputComparison comparison = OutputComparison::trim;
    double tolerance = 1e-6; // for numbers: the largest difference that still counts as equal
};

struct Assignment {
    std::string title;
    std::string text;
    // Whole ".tkv" files; empty for none.
    std::vector<std::uint8_t> start;
    std::vector<std::uint8_t> solution;
    // Given to every student's program after its own declarations; the
    // student cannot change them.
    std::vector<std::string> declarations;
    std::vector<TestCase> tests;

    int maxPoints() const;
};

// The file's extension, with its dot.
inline constexpr const char *assignmentExtension = ".toml";

// The assignment as the file's text. The documents go in base64, the rest as
// text a person edits.
std::string assignmentText(const Assignment &a);

// What a file says, or why it is no assignment ("red 3, kolona 7: ...",
// "test 2 nema ime").
struct AssignmentRead {
    std::optional<Assignment> assignment;
    std::string error;
};
AssignmentRead parseAssignment(const std::string &text);

// Reads and writes the file; the errors name it. Writing replaces the file
// whole or leaves it as it was.
AssignmentRead readAssignment(const std::string &path);
bool writeAssignment(const std::string &path, const Assignment &a, std::string *error);

// Why `name` cannot name a new test of `a` (empty, taken, or one of the
// report's own columns); empty when it can.
std::string testNameProblem(const Assignment &a, const std::string &name);

// What a student receives: the task and its visible tests, without the
// hidden tests and the model solution.
Assignment studentCopy(const Assignment &a);

} // namespace tok
