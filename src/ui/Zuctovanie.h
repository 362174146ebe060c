// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "stats/PeriodBounds.h"

#include <QCoreApplication>
#include <QDialog>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace evidor {

class IPrompts;

/// "Zúčtovacie obdobie a limit": the day the operator's billing period starts on and an optional
/// limit per period, Evidor's own settings of the folder.
class TfZuctovanie : public QDialog
{
    Q_DECLARE_TR_FUNCTIONS(TfZuctovanie)

public:
    TfZuctovanie(const BillingSettings& current, IPrompts& prompts, QWidget* parent = nullptr);

    QSpinBox* seZaciatok = nullptr;
    QCheckBox* cbLimit = nullptr;
    QLineEdit* eLimit = nullptr;
    QLabel* lGrafy = nullptr;

    /// What the controls say; nothing while the limit is not an amount.
    std::optional<BillingSettings> settings() const;

    void accept() override;

private:
    IPrompts& m_prompts;
};

/// Shows the dialog modally; the settings on OK, nothing when cancelled.
std::optional<BillingSettings> askBillingSettings(QWidget* parent, const BillingSettings& current,
                                                  IPrompts& prompts);

} // namespace evidor
