#include "gui/exportdialog.h"

#include "gui/filedialog.h"
#include "gui/settings.h"
#include "model/editor.h"
#include "render/imageexport.h"
#include "render/scenepainter.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>

#include <algorithm>

namespace tok {

bool exportImageDialog(const Editor &editor, QWidget *parent)
{
    QFileDialog dialog(parent, QStringLiteral("Izvezi sliku"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // As the editor's other file dialogs: no overwrite question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    const QStringList filters = {QStringLiteral("PNG slika (*.png)"), QStringLiteral("SVG slika (*.svg)"),
                                 QStringLiteral("PDF dokument (*.pdf)")};
    dialog.setNameFilters(filters);
    prepareFileDialog(dialog);
    dialog.selectFile(QString::fromStdString(editor.documentName()) + QStringLiteral(".png"));
    // The scale of a PNG (SVG and PDF need none), on a row under the dialog's.
    auto *scale = new QComboBox(&dialog);
    scale->setObjectName(QStringLiteral("razmera"));
    for (int k = 1; k <= largestPngScale; ++k)
        scale->addItem(QStringLiteral("%1x (%2 dpi)").arg(k).arg(documentDpi * k), k);
    auto *scaleLabel = new QLabel(QStringLiteral("&Razmera PNG slike:"), &dialog);
    scaleLabel->setBuddy(scale);
    if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout())) {
        const int row = grid->rowCount();
        grid->addWidget(scaleLabel, row, 0);
        grid->addWidget(scale, row, 1);
    }
    // Unlike "Otvori" and "Snimi kao...", the current directory stays: it
    // decides where "Snimi PAS" writes.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    settings::setLastFolder(QFileInfo(dialog.selectedFiles().constFirst()).absolutePath());
    // A name typed without extension takes the format of the chosen filter.
    QString file = dialog.selectedFiles().constFirst();
    if (QFileInfo(file).suffix().isEmpty()) {
        static const char *const suffixes[] = {"png", "svg", "pdf"};
        const auto i = std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter()));
        file += QLatin1Char('.') + QLatin1String(suffixes[i]);
    }
    QString error;
    if (!exportImage(editor, file, &error, scale->currentData().toInt())) {
        QMessageBox::critical(parent, QStringLiteral("Tokovnik"), error);
        return false;
    }
    return true;
}


} // namespace tok
