#pragma once
// The fixed round of editing commands the fuzz target runs on an opened file,
// and the corpus writer on the documents it builds.
#include "fuzz/driver.h"

#include <functional>
#include <string>

namespace tok::fuzz {

// A new procedure and function and every diagram dragged; then, on a few
// blocks of each of the first diagrams: every insertion kind, every closing,
// "Pomeri", the selection keys, text edits (wrapped ones too), deletions,
// every block menu entry, every command key, a dialog cancelled. After each
// step `check` is called; a non-empty answer ends the round and is returned.
std::string editingRound(Driver &d, const std::function<std::string()> &check = {});

} // namespace tok::fuzz
