// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saves the whole screen of the display Qt opens (DISPLAY, the xcb platform) as a PNG: what a
// person at a virtual display would see, for the checks that run Evidor under Xvfb.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <iostream>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: evidor-screengrab OUT.png\n";
        return 2;
    }
    QGuiApplication app(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !screen->grabWindow(0).save(QString::fromLocal8Bit(argv[1]))) {
        std::cerr << "Cannot grab the screen into " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
