#pragma once
// Serbian for the texts Qt itself shows: the buttons of message boxes, the
// file, print and page dialogs, the print preview, the context menus of text
// fields and scroll bars. Compiled with lrelease from
// translations/qt_sr_latn.ts into the program as a resource.

namespace tok {

inline constexpr const char *qtTranslationFile = ":/translations/qt_sr_latn.qm";

// Installs the translation in the application, once; false when it is not
// there. The windows call it before they are built.
bool installQtTranslation();

} // namespace tok
