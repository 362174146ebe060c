// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "About.h"

#include "Main.h"
#include "widgets/ScrollingText.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace evidor {

const std::array<const char*, 17> kAboutLines = {
    QT_TRANSLATE_NOOP("TOPrograme", "Evidor pripojenia na internet"),
    "",
    "",
    QT_TRANSLATE_NOOP("TOPrograme", "Tento program slúži"),
    QT_TRANSLATE_NOOP("TOPrograme", "na zobrazenie informácii "),
    QT_TRANSLATE_NOOP("TOPrograme", "uložených programom"),
    QT_TRANSLATE_NOOP("TOPrograme", "Linkora "),
    "",
    QT_TRANSLATE_NOOP("TOPrograme", "Zobrazuje štatistiku"),
    QT_TRANSLATE_NOOP("TOPrograme", "minút strávených na internete"),
    "",
    "",
    "  ",
    TfMain::kWebAddress,
    "",
    "",
    QT_TRANSLATE_NOOP("TOPrograme", "© 2026 autori Evidoru"),
};

TOPrograme::TOPrograme(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("OPrograme"));
    setWindowTitle(tr("O programe"));
    // A small tool window: a narrow title bar with only the close button, no task-bar entry.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(243, 134);

    CoolScrollingText1 = new ScrollingText(this);
    CoolScrollingText1->setObjectName(QStringLiteral("CoolScrollingText1"));
    CoolScrollingText1->setGeometry(0, 0, 243, 134);
    QStringList lines;
    for (const char* l : kAboutLines)
        lines << (*l ? tr(l) : QString());
    CoolScrollingText1->setLines(lines);
    QFont tahoma(QStringLiteral("Tahoma")); // notr
    tahoma.setStyleHint(QFont::SansSerif);
    tahoma.setPixelSize(13);
    CoolScrollingText1->setFont(tahoma);
    CoolScrollingText1->setBackground(Qt::black);
    CoolScrollingText1->setTextColor(QColor(168, 184, 152));
    CoolScrollingText1->setShadow(Qt::red, 2);
    CoolScrollingText1->setInterval(40);
    CoolScrollingText1->setDirection(ScrollingText::Direction::BottomToTop);
    connect(CoolScrollingText1, &ScrollingText::clicked, this, [this] { CoolScrollingText1Click(); });
}

void TOPrograme::CoolScrollingText1Click()
{
    m_topToBottom = !m_topToBottom;
    CoolScrollingText1->setDirection(m_topToBottom ? ScrollingText::Direction::TopToBottom
                                                   : ScrollingText::Direction::BottomToTop);
}

void TOPrograme::FormKeyDown(int key)
{
    if (key == Qt::Key_Escape)
        reject(); // hides: the window lives on
}

void TOPrograme::keyPressEvent(QKeyEvent* event)
{
    // The dialog's own keys (Enter, Escape) go through the form's handler only.
    FormKeyDown(event->key());
    event->accept();
}

void TOPrograme::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void Oprograme1Click(TOPrograme& about)
{
    about.CoolScrollingText1->setActive(true);
    about.exec();
    about.CoolScrollingText1->setActive(false);
}

} // namespace evidor
