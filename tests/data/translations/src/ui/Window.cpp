// A window with texts marked and not: the check must name exactly the four unmarked ones.
#include "Window.h"

void Window::build()
{
    setObjectName(QStringLiteral("fWindow"));
    setWindowTitle(tr("Nastavenie"));
    label->setText(QStringLiteral("Názov sviatku"));
    other->setText(QStringLiteral("Mesiac :"));
    button->setText(QStringLiteral("Grafy"));
    tabs->addTab(page, QStringLiteral("Tarify"));
    edit->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    link->setText(QStringLiteral("<a href=\"%1\">%1</a>")); // notr
    items->addItem(QCoreApplication::translate("Window", "Pridať sviatok"));
    QFont font(QStringLiteral("Arial"));
    prompts.message(tx("Evidor", "Súbor s tarifou"));
}
