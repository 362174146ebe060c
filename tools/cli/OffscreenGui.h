// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGuiApplication>

#include <array>
#include <memory>

namespace evidor {

// Qt's own notes (such as a missing runtime directory) would read as errors of the command;
// only its errors go to standard error.
void qtErrorsOnly(QtMsgType type, const QMessageLogContext&, const QString& text);

// The chart is drawn without a display: the program picks the offscreen platform itself.
// A caller that already runs a Qt application (a test) lends it.
class OffscreenGui
{
public:
    OffscreenGui()
    {
        if (QCoreApplication::instance())
            return;
        m_previousHandler = qInstallMessageHandler(qtErrorsOnly);
        m_app = std::make_unique<QGuiApplication>(m_argc, m_argv.data());
    }
    ~OffscreenGui()
    {
        if (m_app) {
            m_app.reset();
            qInstallMessageHandler(m_previousHandler);
        }
    }
    OffscreenGui(const OffscreenGui&) = delete;
    OffscreenGui& operator=(const OffscreenGui&) = delete;
    bool usable() const { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

private:
    char m_name[11] = "evidor-cli";
    char m_platformOption[10] = "-platform";
    char m_platform[10] = "offscreen";
    int m_argc = 3;
    std::array<char*, 4> m_argv = {m_name, m_platformOption, m_platform, nullptr};
    QtMessageHandler m_previousHandler = nullptr;
    std::unique_ptr<QGuiApplication> m_app;
};

} // namespace evidor
