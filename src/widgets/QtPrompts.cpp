// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtPrompts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QRegularExpression>

namespace evidor {

namespace {

QWidget* owner()
{
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                             : QApplication::activeWindow();
}

// The box's text as plain text, its long words shortened for the font the box shows it in.
void setText(QMessageBox& box, const std::string& text)
{
    box.setTextFormat(Qt::PlainText);
    box.setText(QtPrompts::elideLongWords(QString::fromStdString(text), box.font()));
}

} // namespace

QString QtPrompts::elideLongWords(const QString& text, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    static const QRegularExpression word(QStringLiteral("\\S+"));
    QString out;
    qsizetype done = 0;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(done, m.capturedStart() - done);
        const QString w = m.captured();
        out += metrics.horizontalAdvance(w) > width ? metrics.elidedText(w, Qt::ElideMiddle, width) : w;
        done = m.capturedEnd();
    }
    out += text.mid(done);
    return out;
}

void QtPrompts::message(const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), QString(), QMessageBox::Ok,
                    owner());
    setText(box, text);
    box.exec();
}

IPrompts::Answer QtPrompts::messageBox(const std::string& text, const std::string& caption, Icon icon,
                                       Buttons buttons)
{
    QMessageBox::Icon qicon = QMessageBox::NoIcon;
    switch (icon) {
    case Icon::Information:
        qicon = QMessageBox::Information;
        break;
    case Icon::Warning:
        qicon = QMessageBox::Warning;
        break;
    case Icon::Error:
        qicon = QMessageBox::Critical;
        break;
    case Icon::Question:
        qicon = QMessageBox::Question;
        break;
    case Icon::None:
        break;
    }
    QMessageBox::StandardButtons set = QMessageBox::Ok;
    if (buttons == Buttons::OkCancel)
        set = QMessageBox::Ok | QMessageBox::Cancel;
    else if (buttons == Buttons::YesNo)
        set = QMessageBox::Yes | QMessageBox::No;
    else if (buttons == Buttons::YesNoCancel)
        set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; // Escape is Cancel
    QMessageBox box(qicon, QString::fromStdString(caption), QString(), set, owner());
    setText(box, text);
    switch (box.exec()) {
    case QMessageBox::Cancel:
        return Answer::Cancel;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Ok;
    }
}

void QtPrompts::beep()
{
    QApplication::beep();
}

void QtPrompts::toneBeep(int, int)
{
    // Qt has no tone generator; the short default beep is the nearest the desktop offers.
    QApplication::beep();
}

} // namespace evidor
