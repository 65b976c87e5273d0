#pragma once
// New procedure and function diagrams, placed where the background was clicked.
#include "model/editor.h"

namespace tok {

void P1Click(Editor &editor);
void Funkcija1Click(Editor &editor);
void createSubDiagram(Editor &editor);

} // namespace tok
