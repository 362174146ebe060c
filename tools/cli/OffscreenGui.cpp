// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OffscreenGui.h"

#include <cstdio>

namespace evidor {

void qtErrorsOnly(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "evidor-cli: %s\n", text.toLocal8Bit().constData());
}

} // namespace evidor
