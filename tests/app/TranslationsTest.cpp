// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Translations.h"
#include "platform/Texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTranslator>

#include <gtest/gtest.h>

namespace evidor {
namespace {

/// The texts a message box's standard buttons show.
QStringList standardButtonTexts()
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Cancel);
    return {box.button(QMessageBox::Save)->text(), box.button(QMessageBox::Cancel)->text()};
}

/// Takes the installed catalogues out again, so each case starts from Qt's English.
void removeTranslations()
{
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

struct LanguageCase
{
    QLocale language;
    int catalogues;
    QStringList buttons;
};

TEST(QtTranslations, StandardButtonsSpeakTheChosenLanguage)
{
    const LanguageCase cases[] = {
        {QLocale(QLocale::Slovak, QLocale::Slovakia),
         2,
         {QString::fromUtf8("&Uložiť"), QString::fromUtf8("Zrušiť")}},
        {QLocale(QLocale::German, QLocale::Germany),
         2,
         {QStringLiteral("Speichern"), QStringLiteral("Abbrechen")}},
        // English is Qt's own language: no catalogue, the texts as Qt writes them.
        {QLocale(QLocale::English, QLocale::UnitedStates),
         0,
         {QStringLiteral("Save"), QStringLiteral("Cancel")}},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.language.name().toStdString());
        EXPECT_EQ(installTranslations(*qApp, c.language), c.catalogues);
        QStringList texts = standardButtonTexts();
        // The accelerator marks of one translation are no part of what the user reads.
        texts.replaceInStrings(QStringLiteral("&"), QString());
        QStringList expected = c.buttons;
        expected.replaceInStrings(QStringLiteral("&"), QString());
        EXPECT_EQ(texts.join(u'|').toStdString(), expected.join(u'|').toStdString());
        removeTranslations();
    }
}

// Run by the test below in a process of its own, whose environment names the system's language.
TEST(QtTranslations, SystemLanguageChild)
{
    const QString expected = qEnvironmentVariable("EVIDOR_EXPECTED_CANCEL");
    if (expected.isEmpty())
        GTEST_SKIP() << "runs only as the child of SystemLanguageDecides";
    installLanguage(*qApp, systemLanguage());
    EXPECT_EQ(standardButtonTexts().at(1).toStdString(), expected.toStdString());
    // The program's own texts follow the same choice.
    EXPECT_EQ(QCoreApplication::translate("TfMain", "Grafy").toStdString(),
              qEnvironmentVariable("EVIDOR_EXPECTED_CHARTS").toStdString());
    EXPECT_EQ(tx("Evidor", "Celý rok %1"), qEnvironmentVariable("EVIDOR_EXPECTED_YEAR").toStdString());
    removeTranslations();
    installLanguage(*qApp, Language::Slovak);
    removeTranslations();
}

TEST(QtTranslations, SystemLanguageDecides)
{
    const struct
    {
        const char* lang;
        QString cancel;
        QString charts;
        QString year;
    } systems[] = {
        // Slovak for a Slovak system and a plain C one; English, Qt's own too, for any other.
        {"sk_SK.UTF-8", QString::fromUtf8("Zrušiť"), QStringLiteral("Grafy"),
         QString::fromUtf8("Celý rok %1")},
        {"C.UTF-8", QString::fromUtf8("Zrušiť"), QStringLiteral("Grafy"), QString::fromUtf8("Celý rok %1")},
        {"de_DE.UTF-8", QStringLiteral("Cancel"), QStringLiteral("Charts"), QStringLiteral("Whole year %1")},
        {"en_US.UTF-8", QStringLiteral("Cancel"), QStringLiteral("Charts"), QStringLiteral("Whole year %1")},
    };
    for (const auto& system : systems) {
        SCOPED_TRACE(system.lang);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LANGUAGE would outrank the locale for messages; a system set up this way has none.
        env.remove(QStringLiteral("LANGUAGE"));
        env.remove(QStringLiteral("LC_MESSAGES"));
        env.insert(QStringLiteral("LANG"), QString::fromLatin1(system.lang));
        env.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(system.lang));
        env.insert(QStringLiteral("EVIDOR_EXPECTED_CANCEL"), system.cancel);
        env.insert(QStringLiteral("EVIDOR_EXPECTED_CHARTS"), system.charts);
        env.insert(QStringLiteral("EVIDOR_EXPECTED_YEAR"), system.year);
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=QtTranslations.SystemLanguageChild")});
        ASSERT_TRUE(child.waitForFinished(60000));
        const QString output = QString::fromUtf8(child.readAll());
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
    }
}

} // namespace
} // namespace evidor
