// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Zuctovanie.h"

#include "platform/Prompts.h"
#include "platform/Regional.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace evidor {

// Builds the controls from the current settings; the checkbox starts checked exactly when a limit
// is set, and the limit field starts empty otherwise.
TfZuctovanie::TfZuctovanie(const BillingSettings& current, IPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_prompts(prompts)
{
    setObjectName(QStringLiteral("fZuctovanie"));
    setWindowTitle(tr("Zúčtovacie obdobie a limit"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    seZaciatok = new QSpinBox(this);
    seZaciatok->setObjectName(QStringLiteral("seZaciatok"));
    seZaciatok->setRange(kFirstBillingDay, kLastBillingDay);
    seZaciatok->setValue(current.billingDay);
    form->addRow(tr("Zúčtovacie obdobie začína dňom"), seZaciatok);

    cbLimit = new QCheckBox(tr("Limit za obdobie"), this);
    cbLimit->setObjectName(QStringLiteral("cbLimit"));
    cbLimit->setChecked(current.limit.has_value());
    eLimit = new QLineEdit(this);
    eLimit->setObjectName(QStringLiteral("eLimit"));
    eLimit->setAccessibleName(tr("Limit za obdobie"));
    // The stored limit is an integer in hundredths, so 50000 is shown as 500 with two decimals,
    // formatted with a default-constructed RegionalSettings.
    if (current.limit)
        eLimit->setText(QString::fromStdString(
            formatNumber(static_cast<double>(*current.limit) * 0.01, 2, RegionalSettings{})));
    // The field's enabled state follows the checkbox here at the start and, through the toggled
    // connection below, after every change.
    eLimit->setEnabled(cbLimit->isChecked());
    auto* limitRow = new QHBoxLayout;
    limitRow->addWidget(eLimit);
    limitRow->addWidget(new QLabel(tr("Sk"), this));
    form->addRow(cbLimit, limitRow);
    connect(cbLimit, &QCheckBox::toggled, eLimit, &QLineEdit::setEnabled);

    lGrafy = new QLabel(tr("Grafy ostávajú podľa kalendárnych mesiacov."), this);
    lGrafy->setObjectName(QStringLiteral("lGrafy"));
    lGrafy->setWordWrap(true);
    layout->addWidget(lGrafy);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfZuctovanie::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfZuctovanie::reject);
}

// With the box unchecked the limit stays empty whatever the field holds. With it checked, text
// that parseCrowns rejects makes the whole result nullopt, not settings without a limit.
std::optional<BillingSettings> TfZuctovanie::settings() const
{
    BillingSettings s;
    s.billingDay = seZaciatok->value();
    if (cbLimit->isChecked()) {
        s.limit = parseCrowns(eLimit->text().toStdString());
        if (!s.limit)
            return std::nullopt;
    }
    return s;
}

void TfZuctovanie::accept()
{
    // settings() serves as the check: OK closes the dialog only when the limit text parses or no
    // limit is asked for.
    if (!settings()) {
        // The dialog stays open, so what was typed can be corrected.
        m_prompts.message(tr("Limit musí byť suma v korunách, napríklad 500,00.").toStdString());
        eLimit->setFocus();
        return;
    }
    QDialog::accept();
}

std::optional<BillingSettings> askBillingSettings(QWidget* parent, const BillingSettings& current,
                                                  IPrompts& prompts)
{
    TfZuctovanie dialog(current, prompts, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The controls are read again after exec; accept let OK through only when settings() had a
    // value, so the same controls give it here.
    return dialog.settings();
}

} // namespace evidor
