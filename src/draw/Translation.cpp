// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translation.h"

#include "platform/Texts.h"
#include "stats/Period.h"

#include <QCoreApplication>

#include <memory>

namespace evidor {

namespace {

struct Catalogue
{
    Language language = Language::Slovak;
    std::unique_ptr<QTranslator> translator;
};

Catalogue& catalogue()
{
    static Catalogue c;
    return c;
}

} // namespace

QTranslator* useLanguage(Language language)
{
    Catalogue& c = catalogue();
    // The windowed program may have installed the catalogue in use; it stays as it is.
    if (language == c.language && (c.translator || language == Language::Slovak))
        return c.translator.get();
    if (c.translator && QCoreApplication::instance())
        QCoreApplication::removeTranslator(c.translator.get());
    c.translator.reset();
    c.language = language;
    if (language == Language::Slovak)
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    // The catalogues are built into the program; without one the texts stay as written.
    if (!translator->load(QStringLiteral(":/i18n/evidor_%1.qm").arg(QLatin1String(languageCode(language)))))
        return nullptr;
    c.translator = std::move(translator);
    return c.translator.get();
}

Language languageInUse()
{
    return catalogue().language;
}

QString translateText(const std::string& source)
{
    const Catalogue& c = catalogue();
    if (c.translator) {
        const QString t = c.translator->translate(kTextContext, source.c_str());
        if (!t.isEmpty())
            return t;
    }
    return QString::fromStdString(source);
}

std::string translateUtf8(const std::string& source)
{
    return translateText(source).toStdString();
}

std::vector<std::string> gridTitles()
{
    std::vector<std::string> titles;
    for (const char* t : kGridTitles)
        titles.push_back(translateUtf8(t));
    return titles;
}

} // namespace evidor
