#pragma once
// The results of a grading as files: the JSON of everything, which the parts
// of a grading on several machines are merged from, and the CSV of points a
// spreadsheet reads.
#include "grading/assignment.h"
#include "grading/gradingresult.h"

#include <optional>
#include <string>
#include <vector>

namespace tok {

// The class's results with the assignment's title, digest and tests.
ClassResults classResults(const Assignment &assignment, const std::string &digest, std::vector<StudentResult> students);

// A part names itself: the K-th of N.
struct ShardMark {
    int part = 0;
    int parts = 0; // 0: a whole grading
};

std::string resultsJson(const ClassResults &results, ShardMark shard = {});

struct ResultsRead {
    std::optional<ClassResults> results;
    ShardMark shard;
    std::string error;
};
ResultsRead parseResultsJson(const std::string &json);

// The parts of one grading as the whole: the same assignment, the same
// tests, each part once, no file twice. The error says what does not fit.
std::optional<ClassResults> mergeResults(const std::vector<ResultsRead> &parts, std::string *error);

// "file,points,max_points,status," then one column per test named after it;
// a line per student in the order of the files.
std::string resultsCsv(const ClassResults &results);

} // namespace tok
