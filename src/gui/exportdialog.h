#pragma once
// "Izvezi sliku...": the file dialog with the scale of a PNG under it.
class QWidget;

namespace tok {

class Editor;

// Asks for a file name and a PNG's scale, exports (render/imageexport.h),
// shows a failure in a box. Returns whether a file was written.
bool exportImageDialog(const Editor &editor, QWidget *parent);

} // namespace tok
