/*
 * Builds the modal question that lists a program directory's tariff files so the user can pick the
 * one the line is billed by, and wraps it in askTariffChoice. The dialog fills its list from
 * tariffFilesToCompare. Each entry shows the file name with the description read from that file,
 * and keeps the bare file name as the item's data. It preselects the entry equal to `current`
 * ignoring case, or else the first one. askTariffChoice first checks ZoznamTarif for the
 * directory: when that is empty it only tells the user through the prompts, otherwise the answer
 * is chosen() after an accepted exec.
 */
#include "TariffChoice.h"

#include "platform/AtomicFile.h"
#include "platform/Cp1250.h"
#include "platform/Texts.h"
#include "tariff/BillingCheck.h"
#include "tariff/Tarifa.h"
#include "tariff/TariffInUse.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace evidor {

namespace {

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// The description as the file holds it, read quietly: a damaged file is still a choice.
QString description(const std::string& programDir, const std::string& name)
{
    // A file that cannot be read gives an empty description, so its entry shows only the file
    // name.
    const auto bytes = readWholeFile(joinPath(programDir, name));
    if (!bytes)
        return {};
    // Whatever decodeTarifa found is used; simplified() folds line breaks and runs of spaces into
    // single spaces so each entry stays on one line.
    return qs(decodeTarifa(*bytes).tarifa.popis).simplified();
}

} // namespace

TfVolbaTarify::TfVolbaTarify(const std::string& programDir, const std::string& current,
                             const std::string& meterTarif, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fVolbaTarify"));
    setWindowTitle(tr("Tarifa na kontrolu"));
    auto* layout = new QVBoxLayout(this);

    lOtazka = new QLabel(tr("Podľa ktorej tarify vám operátor účtuje telefónnu linku?\n"
                            "Evidor podľa nej prepočíta každé spojenie a ukáže, ktoré merač "
                            "účtoval inak. Voľba platí pre tento priečinok merača."),
                         this);
    lOtazka->setObjectName(QStringLiteral("lOtazka"));
    lOtazka->setWordWrap(true);
    layout->addWidget(lOtazka);

    lbTarify = new QListWidget(this);
    lbTarify->setObjectName(QStringLiteral("lbTarify"));
    lOtazka->setBuddy(lbTarify);
    // The item text is only for display; the file name stored under Qt::UserRole is what chosen()
    // returns, so a description never becomes part of the remembered choice.
    for (const std::string& name : tariffFilesToCompare(programDir)) {
        const QString popis = description(programDir, name);
        auto* item =
            new QListWidgetItem(popis.isEmpty() ? qs(name) : tr("%1 – %2").arg(qs(name), popis), lbTarify);
        item->setData(Qt::UserRole, qs(name));
        item->setToolTip(item->text());
        // Every match replaces the current item, so when several names differ only in case the
        // last one listed stays selected.
        if (equalIgnoringCaseCp1250(name, current))
            lbTarify->setCurrentItem(item);
    }
    // When `current` matches nothing, the first file is preselected so OK still gives an answer;
    // an empty list leaves no current item.
    if (!lbTarify->currentItem() && lbTarify->count() > 0)
        lbTarify->setCurrentRow(0);
    layout->addWidget(lbTarify, 1);

    lMerac = new QLabel(this);
    lMerac->setObjectName(QStringLiteral("lMerac"));
    lMerac->setWordWrap(true);
    if (!meterTarif.empty()) {
        // folderTariff decides which text is shown: one says the meter's tariff is checked against
        // while it stays set, the other that the file is missing from this folder.
        lMerac->setText(
            folderTariff(programDir, meterTarif)
                ? tr("Merač má nastavenú tarifu %1; kým ju má, kontroluje sa podľa nej.").arg(qs(meterTarif))
                : tr("Merač má nastavenú tarifu %1, ktorá v tomto priečinku nie je.").arg(qs(meterTarif)));
    }
    // Hidden when the meter names no tariff, so an empty label takes no room.
    lMerac->setVisible(!meterTarif.empty());
    layout->addWidget(lMerac);

    bTlacidla = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    bTlacidla->setObjectName(QStringLiteral("bTlacidla"));
    bTlacidla->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    bTlacidla->button(QDialogButtonBox::Cancel)->setText(tr("Zrušiť"));
    connect(bTlacidla, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(bTlacidla, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Activating an item (a double click or Enter) accepts at once with that item current.
    connect(lbTarify, &QListWidget::itemActivated, this, &QDialog::accept);
    layout->addWidget(bTlacidla);
    lbTarify->setFocus();
    // Wide enough for the descriptions, which name the operator's prices, as far as a small
    // screen allows.
    int widest = 0;
    for (int i = 0; i < lbTarify->count(); ++i)
        widest = std::max(widest, lbTarify->fontMetrics().horizontalAdvance(lbTarify->item(i)->text()));
    // The widest entry plus 64 pixels, kept between 460 and 960: a 300 pixel text gives 460, a 700
    // pixel one gives 764, a 1000 pixel one gives 960.
    resize(std::clamp(widest + 64, 460, 960), 300);
}

std::string TfVolbaTarify::chosen() const
{
    const QListWidgetItem* item = lbTarify->currentItem();
    // Empty when no item is current, which askTariffChoice treats like a cancel.
    return item ? item->data(Qt::UserRole).toString().toStdString() : std::string();
}

std::optional<std::string> askTariffChoice(QWidget* parent, const std::string& programDir,
                                           const std::string& current, const std::string& meterTarif,
                                           IPrompts& prompts)
{
    // An empty folder is reported and nothing is asked, so the dialog is never shown with an empty
    // list from here.
    if (ZoznamTarif(programDir).empty()) {
        prompts.message(
            fillText(tx("Evidor", "V priečinku merača %1 nie je žiadna tarifa (súbor *.tfa), podľa "
                                  "ktorej by sa dali spojenia skontrolovať.\nVytvorte ju v okne "
                                  "Nastavenie na stránke Tarify tlačidlom „Nová tarifa“ a zadajte "
                                  "jej pásma podľa cenníka operátora."),
                     {programDir}));
        return std::nullopt;
    }
    TfVolbaTarify dialog(programDir, current, meterTarif, parent);
    // Cancelling and accepting with no selection both give nothing, so the caller is never handed
    // an empty name to remember.
    if (dialog.exec() != QDialog::Accepted || dialog.chosen().empty())
        return std::nullopt;
    return dialog.chosen();
}

} // namespace evidor
