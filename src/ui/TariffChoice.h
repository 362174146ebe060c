// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Prompts.h"

#include <QCoreApplication>
#include <QDialog>

#include <optional>
#include <string>

class QDialogButtonBox;
class QLabel;
class QListWidget;

namespace evidor {

/// The question which tariff the telephone line is billed by: the folder's tariff files with
/// their descriptions. Asked where the meter's settings name none, so that a bill can be checked.
class TfVolbaTarify : public QDialog
{
    Q_DECLARE_TR_FUNCTIONS(TfVolbaTarify)

public:
    /// `current` is preselected; `meterTarif` is the meter's own setting, named when it is set.
    TfVolbaTarify(const std::string& programDir, const std::string& current, const std::string& meterTarif,
                  QWidget* parent = nullptr);

    /// The file name of the tariff selected, empty when none is.
    std::string chosen() const;

    QLabel* lOtazka = nullptr;
    QLabel* lMerac = nullptr;
    QListWidget* lbTarify = nullptr;
    QDialogButtonBox* bTlacidla = nullptr;
};

/// Asks with TfVolbaTarify; nothing when cancelled. A folder without any tariff file is named in
/// a message that says how to make one, and nothing is asked.
std::optional<std::string> askTariffChoice(QWidget* parent, const std::string& programDir,
                                           const std::string& current, const std::string& meterTarif,
                                           IPrompts& prompts);

} // namespace evidor
