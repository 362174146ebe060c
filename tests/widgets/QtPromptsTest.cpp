// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/QtPrompts.h"
#include "support/WhenBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using namespace evidor;
using evidor::test::whenBox;
using Answer = IPrompts::Answer;
using Buttons = IPrompts::Buttons;

namespace {

// With EVIDOR_SHOT_DIR set, saves a picture of the box there, to be looked at.
void shot(QWidget* box, const char* name)
{
    if (const char* dir = std::getenv("EVIDOR_SHOT_DIR"))
        box->grab().save(QString::fromLocal8Bit(dir) + "/" + name);
}

} // namespace

// The save question's Escape is neither Yes nor No: it leaves things as they were.
TEST(QtPromptsTest, EscapeInAYesNoCancelQuestionIsCancel)
{
    QtPrompts prompts;
    QStringList buttons;
    whenBox([&](QMessageBox* box) {
        for (QAbstractButton* b : box->buttons())
            buttons << b->text();
        shot(box, "save-question.png");
        QTest::keyClick(box, Qt::Key_Escape);
    });
    EXPECT_EQ(
        prompts.messageBox("Uložiť zmeny ?", "Varovanie", IPrompts::Icon::Warning, Buttons::YesNoCancel),
        Answer::Cancel);
    EXPECT_EQ(buttons.size(), 3);

    for (const auto& [button, answer] :
         {std::pair{QMessageBox::Yes, Answer::Yes}, std::pair{QMessageBox::No, Answer::No},
          std::pair{QMessageBox::Cancel, Answer::Cancel}}) {
        whenBox(
            [button = button](QMessageBox* box) { QTest::mouseClick(box->button(button), Qt::LeftButton); });
        EXPECT_EQ(
            prompts.messageBox("Uložiť zmeny ?", "Varovanie", IPrompts::Icon::Warning, Buttons::YesNoCancel),
            answer);
    }
}

// A path of 300 characters is shortened in its middle: the box stays on the screen, and the
// folder's start and the file's name are both there to read.
TEST(QtPromptsTest, ALongPathIsShortenedInItsMiddleSoTheBoxFitsTheScreen)
{
    const std::string name(260, 'x');
    const std::string path = "/home/user/Linkora/" + name + "Y.tfa";
    const std::string text =
        "Súbor s tarifou " + path + " sa nepodarilo vytvoriť: názov súboru je príliš dlhý.";
    QtPrompts prompts;
    QString shown;
    QRect box;
    whenBox([&](QMessageBox* b) {
        shown = b->text();
        box = b->frameGeometry();
        shot(b, "long-path.png");
        QTest::keyClick(b, Qt::Key_Return);
    });
    prompts.message(text);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Súbor s tarifou /home/user/Linkora/xxx")))
        << shown.toStdString();
    EXPECT_TRUE(
        shown.contains(QStringLiteral("xxY.tfa sa nepodarilo vytvoriť: názov súboru je príliš dlhý.")))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026))); // "…"
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(box.width(), screen.width());
    EXPECT_LE(box.width(), QtPrompts::kWidestWord + 200);

    // Short words stay as they are.
    EXPECT_EQ(QtPrompts::elideLongWords(QStringLiteral("Krátky text  s medzerami."), QApplication::font()),
              QStringLiteral("Krátky text  s medzerami."));
}
