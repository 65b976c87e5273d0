/*
 * Shows the outcome of a comparison as a heading and a list with one row per difference. Both show
 * methods empty the list before setting the heading, so no row of an earlier result can still be
 * chosen. A chosen row leaves as its number and closing leaves as a signal; the panel itself keeps
 * no comparison data.
 */
#include "gui/differencespanel.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace tok {

namespace {

// "1 razlika", "3 razlike", "12 razlika".
QString differenceCount(std::size_t n)
{
    // The last digit picks the form, except for 12 to 14: 3 and 22 give "razlike", while 13 and
    // 112 (last two digits 12) give "razlika".
    const std::size_t last = n % 10, lastTwo = n % 100;
    const bool few = last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14);
    return QString::number(n) + (few ? QStringLiteral(" razlike") : QStringLiteral(" razlika"));
}

} // namespace

DifferencesPanel::DifferencesPanel(QWidget *parent) : QDockWidget(QStringLiteral("Razlike"), parent)
{
    setObjectName(QStringLiteral("Razlike"));
    auto *box = new QWidget(this);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 4, 4, 4);
    naslov = new QLabel(box);
    naslov->setObjectName(QStringLiteral("naslov"));
    naslov->setWordWrap(true);
    lista = new QListWidget(box);
    lista->setObjectName(QStringLiteral("lista"));
    lista->setWordWrap(true);
    lista->setAlternatingRowColors(true);
    lista->setSpacing(2);
    lista->setMinimumWidth(260);
    layout->addWidget(naslov);
    layout->addWidget(lista);
    setWidget(box);
    // The row number stands for the index in c.differences, so the rows must keep the order in
    // which showComparison adds them; sorting the list would break this.
    const auto choose = [this](QListWidgetItem *item) { emit chosen(lista->row(item)); };
    connect(lista, &QListWidget::itemClicked, this, choose);
    connect(lista, &QListWidget::itemActivated, this, choose);
}

void DifferencesPanel::closeEvent(QCloseEvent *event)
{
    // The base class handles the event first, so receivers of closed run after it. A plain hide()
    // sends no close event and so does not emit closed.
    QDockWidget::closeEvent(event);
    emit closed();
}

void DifferencesPanel::showOutdated(const QString &solution)
{
    lista->clear();
    naslov->setText(QStringLiteral("Dokument je promenjen, a prevelik je da bi se posle svake izmene ponovo "
                                   "poredio sa %1: izaberite ponovo \"Uporedi sa...\".")
                        .arg(solution));
}

void DifferencesPanel::showComparison(const compare::Comparison &c, const QString &solution)
{
    lista->clear();
    // Tested before same(), so that an oversized comparison is never reported as equal structures.
    if (c.tooLarge) {
        naslov->setText(QStringLiteral("Poredjenje sa %1: dijagrami su preveliki za poredjenje.").arg(solution));
        return;
    }
    if (c.same()) {
        naslov->setText(QStringLiteral("Poredjenje sa %1: strukture su iste.").arg(solution));
        return;
    }
    // The similarity is shown with two decimals, so 0.876 reads 0.88.
    naslov->setText(QStringLiteral("Poredjenje sa %1: %2, slicnost %3.")
                        .arg(solution)
                        .arg(differenceCount(c.differences.size()))
                        .arg(c.similarity, 0, 'f', 2));
    for (const compare::Difference &d : c.differences) {
        auto *item = new QListWidgetItem(QString::fromStdString(d.sentence), lista);
        item->setToolTip(item->text());
    }
}

} // namespace tok
