// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translations.h"

#include "draw/Translation.h"
#include "platform/Texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace evidor {
namespace {

/// Qt's catalogue of one module. Qt asks for the standard buttons' texts under the platform
/// theme's name, while some languages' catalogues still hold them under the button box's, their
/// name of old (Slovak, for one); those are found there.
class QtModuleTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        if (text.isEmpty() && qstrcmp(context, "QPlatformTheme") == 0)
            text = QTranslator::translate("QDialogButtonBox", sourceText, disambiguation, n);
        return text;
    }
};

} // namespace

int installTranslations(QCoreApplication& app, const QLocale& language)
{
    // Qt's texts come in one catalogue per module; these are the modules whose texts we show.
    static const char* const qtModules[] = {"qtbase", "qtmultimedia"};
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    int installed = 0;
    for (const char* module : qtModules) {
        // Owned by the application, so the texts stay for as long as any window may show them.
        auto* translator = new QtModuleTranslator(&app);
        if (translator->load(language, QString::fromLatin1(module), QStringLiteral("_"), qtFolder) &&
            QCoreApplication::installTranslator(translator))
            ++installed;
        else
            delete translator;
    }
    return installed;
}

int installLanguage(QCoreApplication& app, Language language)
{
    if (QTranslator* catalogue = useLanguage(language)) {
        QCoreApplication::installTranslator(catalogue);
        setTextTranslator([](const char* text) { return translateUtf8(text); });
    } else {
        setTextTranslator(nullptr);
    }
    return installTranslations(app, language == Language::Slovak
                                        ? QLocale(QLocale::Slovak, QLocale::Slovakia)
                                        : QLocale(QLocale::English, QLocale::UnitedStates));
}

} // namespace evidor
