#pragma once
// What every file dialog of the editor shares.
class QFileDialog;

namespace tok {

// Every file dialog of the editor is Qt's own, and starts in the folder last
// used in one of them, or where the document last opened or saved is.
void prepareFileDialog(QFileDialog &dialog);

} // namespace tok
