#pragma once
// The fixed round of editing commands the fuzz target runs on an opened file,
// and the corpus writer on the documents it builds.
#include "fuzz/driver.h"

#include <functional>
#include <string>

namespace tok::fuzz {

// On a few blocks of each of the first diagrams: every insertion kind, every
// closing, "Pomeri", the selection keys, a text edit and deletions. After
// each block's commands `check` is called; a non-empty answer ends the round
// and is returned.
std::string editingRound(Driver &d, const std::function<std::string()> &check = {});

} // namespace tok::fuzz
