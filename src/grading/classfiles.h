#pragma once
// The documents of a class: the files and folders a teacher names, as one
// sorted list, and its equal parts for grading on several machines.
#include <string>
#include <vector>

namespace tok {

// Each file as it is named, whatever it holds (a file that is no document
// is a line of the report), and every ".tkv" file under each folder; sorted
// and each once. Empty with `*error` when a name is neither.
std::vector<std::string> classFiles(const std::vector<std::string> &named, std::string *error);

// The K-th (from 1) of N equal parts of `files`, in their order.
std::vector<std::string> shardOf(const std::vector<std::string> &files, int k, int n);

// "K/N" with 1 <= K <= N; false for anything else.
bool readShard(const std::string &text, int *k, int *n);

} // namespace tok
