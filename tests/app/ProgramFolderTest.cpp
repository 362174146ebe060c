// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ProgramFolder.h"

#include "EvidorVersion.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

using namespace evidor;

namespace {

struct Finished
{
    int code;
    QByteArray out, err;
};

// The program with private settings and lock; by default on a display platform that cannot
// start, so that opening any window would make it fail.
Finished runEvidor(const QStringList& args, const QString& config,
                   const QString& platform = QStringLiteral("xcb"))
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    // A runtime folder as the system gives one: the user's alone.
    const QString runtime = config + QStringLiteral("/run");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(EVIDOR_BINARY), args);
    EXPECT_TRUE(p.waitForFinished(20000));
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

} // namespace

TEST(ProgramFolderTest, HelpAndVersionAnswerWithoutADisplay)
{
    test::TempDir config;
    const QString c = QString::fromStdString(config.path());
    const Finished version = runEvidor({QStringLiteral("--version")}, c);
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, QByteArray("evidor " EVIDOR_VERSION "\n"));
    for (const QString& option :
         {QStringLiteral("--help"), QStringLiteral("-h"), QStringLiteral("--help-all")}) {
        const Finished help = runEvidor({option}, c);
        EXPECT_EQ(help.code, 0) << help.err.toStdString();
        EXPECT_TRUE(help.out.contains("[FOLDER]")) << help.out.toStdString();
        EXPECT_TRUE(help.out.contains("--version"));
    }
    EXPECT_FALSE(QFileInfo::exists(c + QStringLiteral("/Evidor"))) << "nothing remembered";
}

TEST(ProgramFolderTest, AFolderThatIsNoneOrAnUnknownOptionEndsWithCodeTwo)
{
    test::TempDir config;
    const QString c = QString::fromStdString(config.path());
    // Said before any window opens.
    const QString offscreen = QStringLiteral("offscreen");
    const Finished missing = runEvidor({c + QStringLiteral("/nowhere")}, c, offscreen);
    EXPECT_EQ(missing.code, 2);
    EXPECT_EQ(missing.err, ("evidor: " + c + "/nowhere is not a folder\n").toUtf8());
    const Finished unknown = runEvidor({QStringLiteral("--bogus")}, c, offscreen);
    EXPECT_EQ(unknown.code, 2);
    EXPECT_TRUE(unknown.err.startsWith("evidor: Unknown option 'bogus'.")) << unknown.err.toStdString();
    const Finished two = runEvidor({c, c}, c, offscreen);
    EXPECT_EQ(two.code, 2);
    EXPECT_EQ(two.err, QByteArray("evidor: more than one folder given\nTry 'evidor --help'.\n"));
    EXPECT_FALSE(QFileInfo::exists(c + QStringLiteral("/Evidor"))) << "nothing remembered";
}

TEST(ProgramFolderTest, TheFolderIsRememberedInEvidorsOwnSettings)
{
    test::TempDir config;
    test::ScopedEnv isolated("XDG_CONFIG_HOME", config.path());
    EXPECT_EQ(rememberedProgramDir(), std::nullopt);
    rememberProgramDir(QStringLiteral("/srv/Linkora meter/čas"));
    EXPECT_EQ(rememberedProgramDir(), QStringLiteral("/srv/Linkora meter/čas"));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(config.file("Evidor/evidor.ini"))));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(config.file("Linkora")))) << "not the meter's hive";
}
