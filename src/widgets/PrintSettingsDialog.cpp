// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PrintSettingsDialog.h"

#include "draw/Translation.h"

#include "PrintProgressDialog.h"
#include "StringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace evidor {

namespace {

const char* const kPlaces[] = {QT_TRANSLATE_NOOP("PrintSettingsDialog", "Nie"),
                               QT_TRANSLATE_NOOP("PrintSettingsDialog", "Hore vľavo"),
                               QT_TRANSLATE_NOOP("PrintSettingsDialog", "Hore v strede"),
                               QT_TRANSLATE_NOOP("PrintSettingsDialog", "Hore vpravo"),
                               QT_TRANSLATE_NOOP("PrintSettingsDialog", "Dole vľavo"),
                               QT_TRANSLATE_NOOP("PrintSettingsDialog", "Dole v strede"),
                               QT_TRANSLATE_NOOP("PrintSettingsDialog", "Dole vpravo")};

QComboBox* placeCombo(QWidget* parent, const char* name)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    for (const char* p : kPlaces)
        c->addItem(PrintSettingsDialog::tr(p));
    return c;
}

QSpinBox* mmSpin(QWidget* parent, const char* name)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(0, 100);
    s->setSuffix(PrintSettingsDialog::tr(" mm"));
    return s;
}

QWidget* page(QTabWidget* tabs, const char* name, const QString& title)
{
    auto* w = new QWidget(tabs);
    w->setObjectName(QString::fromLatin1(name));
    tabs->addTab(w, title);
    return w;
}

} // namespace

PrintSettingsDialog::PrintSettingsDialog(StringGrid* grid, QWidget* parent)
    : QDialog(parent), m_grid(grid), m_previewPrinter(std::make_unique<QPrinter>(QPrinter::ScreenResolution))
{
    setObjectName(QStringLiteral("AdvGridPrintSettingsDialog1"));
    setWindowTitle(tr("Nastavenie tlače"));
    m_previewLater.setSingleShot(true);
    m_previewLater.setInterval(300);
    build();
    connect(&m_previewLater, &QTimer::timeout, preview, &QPrintPreviewWidget::updatePreview);
}

PrintSettingsDialog::~PrintSettingsDialog() = default;

void PrintSettingsDialog::build()
{
    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    outer->addLayout(left);
    // Nine pages do not fit a row of tabs: a list beside them names every page at a glance, and
    // the tabs' own bar is hidden.
    auto* pagesRow = new QHBoxLayout;
    left->addLayout(pagesRow);
    pageList = new QListWidget(this);
    pageList->setObjectName(QStringLiteral("pageList"));
    pageList->setAccessibleName(tr("Časti nastavenia"));
    pagesRow->addWidget(pageList);
    pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pages"));
    pages->tabBar()->hide();
    pagesRow->addWidget(pages, 1);

    {
        QWidget* p = page(pages, "pageBorders", tr("Orámovanie"));
        auto* f = new QFormLayout(p);
        cbBorders = new QComboBox(p);
        cbBorders->setObjectName(QStringLiteral("cbBorders"));
        for (const char* b : {QT_TRANSLATE_NOOP("PrintSettingsDialog", "Bez čiar"),
                              QT_TRANSLATE_NOOP("PrintSettingsDialog", "Okolo mriežky"),
                              QT_TRANSLATE_NOOP("PrintSettingsDialog", "Okolo a medzi bunkami"),
                              QT_TRANSLATE_NOOP("PrintSettingsDialog", "Okolo a medzi stĺpcami"),
                              QT_TRANSLATE_NOOP("PrintSettingsDialog", "Okolo a medzi riadkami")})
            cbBorders->addItem(tr(b));
        f->addRow(tr("Čiary :"), cbBorders);
    }
    {
        QWidget* p = page(pages, "pageGeneral", tr("Všeobecné"));
        auto* v = new QVBoxLayout(p);
        cbCentered = new QCheckBox(tr("Mriežka v strede strany"), p);
        cbCentered->setObjectName(QStringLiteral("cbCentered"));
        cbRepeatHeader = new QCheckBox(tr("Riadok nadpisov na každej strane"), p);
        cbRepeatHeader->setObjectName(QStringLiteral("cbRepeatHeader"));
        cbFitToPage = new QCheckBox(tr("Prispôsobiť šírke strany"), p);
        cbFitToPage->setObjectName(QStringLiteral("cbFitToPage"));
        v->addWidget(cbCentered);
        v->addWidget(cbRepeatHeader);
        v->addWidget(cbFitToPage);
        v->addStretch();
    }
    {
        QWidget* p = page(pages, "pageFonts", tr("Písma"));
        auto* f = new QFormLayout(p);
        const char* titles[] = {QT_TRANSLATE_NOOP("PrintSettingsDialog", "Bunky :"),
                                QT_TRANSLATE_NOOP("PrintSettingsDialog", "Nadpisy :"),
                                QT_TRANSLATE_NOOP("PrintSettingsDialog", "Titulok :")};
        const char* names[] = {"Font", "HeaderFont", "TitleFont"};
        for (std::size_t i = 0; i < 3; ++i) {
            auto* row = new QWidget(p);
            auto* h = new QHBoxLayout(row);
            h->setContentsMargins(0, 0, 0, 0);
            FontControls& c = fonts[i];
            c.family = new QFontComboBox(row);
            c.family->setObjectName(QStringLiteral("e%1Family").arg(QLatin1String(names[i])));
            c.size = new QDoubleSpinBox(row);
            c.size->setObjectName(QStringLiteral("e%1Size").arg(QLatin1String(names[i])));
            c.size->setRange(4, 72);
            c.size->setDecimals(1);
            c.size->setSuffix(tr(" b"));
            c.bold = new QCheckBox(tr("Tučné"), row);
            c.bold->setObjectName(QStringLiteral("cb%1Bold").arg(QLatin1String(names[i])));
            c.italic = new QCheckBox(tr("Kurzíva"), row);
            c.italic->setObjectName(QStringLiteral("cb%1Italic").arg(QLatin1String(names[i])));
            // The row's label names its fields for a screen reader.
            const QString what = tr(titles[i]).remove(QLatin1Char(':')).trimmed();
            c.family->lineEdit()->setAccessibleName(tr("Písmo – %1").arg(what));
            c.size->setAccessibleName(tr("Veľkosť písma – %1").arg(what));
            h->addWidget(c.family, 1);
            h->addWidget(c.size);
            h->addWidget(c.bold);
            h->addWidget(c.italic);
            f->addRow(tr(titles[i]), row);
        }
    }
    {
        QWidget* p = page(pages, "pageDateTime", tr("Dátum a čas"));
        auto* f = new QFormLayout(p);
        cbDate = placeCombo(p, "cbDate");
        cbTime = placeCombo(p, "cbTime");
        f->addRow(tr("Dátum :"), cbDate);
        f->addRow(tr("Čas :"), cbTime);
    }
    {
        QWidget* p = page(pages, "pageTitle", tr("Titulok"));
        auto* f = new QFormLayout(p);
        cbTitle = placeCombo(p, "cbTitle");
        eTitleLines = new QPlainTextEdit(p);
        eTitleLines->setObjectName(QStringLiteral("eTitleLines"));
        eTitleLines->setFixedHeight(70);
        f->addRow(tr("Umiestnenie :"), cbTitle);
        f->addRow(tr("Riadky :"), eTitleLines);
    }
    {
        QWidget* p = page(pages, "pagePages", tr("Strany"));
        auto* f = new QFormLayout(p);
        cbPageNr = placeCombo(p, "cbPageNr");
        ePageNumSep = new QLineEdit(p);
        ePageNumSep->setObjectName(QStringLiteral("ePageNumSep"));
        ePageNumSep->setMaxLength(5);
        f->addRow(tr("Číslo strany :"), cbPageNr);
        f->addRow(tr("Oddeľovač :"), ePageNumSep);
    }
    {
        QWidget* p = page(pages, "pageMargins", tr("Okraje"));
        auto* f = new QFormLayout(p);
        const char* names[] = {"eLeftMargin",   "eTopMargin",  "eRightMargin",
                               "eBottomMargin", "eHeaderSize", "eFooterSize"};
        const char* titles[] = {QT_TRANSLATE_NOOP("PrintSettingsDialog", "Vľavo :"),
                                QT_TRANSLATE_NOOP("PrintSettingsDialog", "Hore :"),
                                QT_TRANSLATE_NOOP("PrintSettingsDialog", "Vpravo :"),
                                QT_TRANSLATE_NOOP("PrintSettingsDialog", "Dole :"),
                                QT_TRANSLATE_NOOP("PrintSettingsDialog", "Pod titulkom :"),
                                QT_TRANSLATE_NOOP("PrintSettingsDialog", "Nad pätičkou :")};
        for (std::size_t i = 0; i < margins.size(); ++i) {
            margins[i] = mmSpin(p, names[i]);
            f->addRow(tr(titles[i]), margins[i]);
        }
    }
    {
        QWidget* p = page(pages, "pageSpacing", tr("Medzery"));
        auto* f = new QFormLayout(p);
        eColumnSpacing = mmSpin(p, "eColumnSpacing");
        eRowSpacing = mmSpin(p, "eRowSpacing");
        f->addRow(tr("Medzi stĺpcami :"), eColumnSpacing);
        f->addRow(tr("Medzi riadkami :"), eRowSpacing);
    }
    {
        QWidget* p = page(pages, "pageOrientation", tr("Orientácia"));
        auto* v = new QVBoxLayout(p);
        rbPortrait = new QRadioButton(tr("Na výšku"), p);
        rbPortrait->setObjectName(QStringLiteral("rbPortrait"));
        rbLandscape = new QRadioButton(tr("Na šírku"), p);
        rbLandscape->setObjectName(QStringLiteral("rbLandscape"));
        v->addWidget(rbPortrait);
        v->addWidget(rbLandscape);
        v->addStretch();
    }

    for (int i = 0; i < pages->count(); ++i)
        pageList->addItem(pages->tabText(i));
    pageList->setCurrentRow(0);
    pageList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pageList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pageList->setFixedWidth(pageList->sizeHintForColumn(0) + 2 * pageList->frameWidth() + 8);
    pageList->setMinimumHeight(pageList->sizeHintForRow(0) * pages->count() + 2 * pageList->frameWidth());
    connect(pageList, &QListWidget::currentRowChanged, pages, &QTabWidget::setCurrentIndex);
    connect(pages, &QTabWidget::currentChanged, pageList,
            [this](int index) { pageList->setCurrentRow(index); });

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Zrušiť"));
    left->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* right = new QVBoxLayout;
    outer->addLayout(right, 1);
    auto* zoomBar = new QHBoxLayout;
    right->addLayout(zoomBar);
    preview = new QPrintPreviewWidget(m_previewPrinter.get(), this);
    preview->setObjectName(QStringLiteral("preview"));
    preview->setMinimumSize(420, 520);
    preview->fitInView();
    right->addWidget(preview, 1);
    auto zoomButton = [this, zoomBar](QToolButton*& button, const char* name, const QString& text,
                                      const QKeySequence& key, auto action) {
        button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(text);
        button->setShortcut(key);
        button->setToolTip(text + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) +
                           QLatin1Char(')'));
        zoomBar->addWidget(button);
        connect(button, &QToolButton::clicked, preview, action);
    };
    zoomButton(btnFitPage, "btnFitPage", tr("Celá strana"), QKeySequence(Qt::CTRL | Qt::Key_0),
               &QPrintPreviewWidget::fitInView);
    zoomButton(btnFitWidth, "btnFitWidth", tr("Šírka strany"), QKeySequence(Qt::CTRL | Qt::Key_9),
               &QPrintPreviewWidget::fitToWidth);
    zoomButton(btnZoomIn, "btnZoomIn", tr("Zväčšiť"), QKeySequence(QKeySequence::ZoomIn),
               [this] { preview->zoomIn(); });
    zoomButton(btnZoomOut, "btnZoomOut", tr("Zmenšiť"), QKeySequence(QKeySequence::ZoomOut),
               [this] { preview->zoomOut(); });
    zoomBar->addStretch();
    connect(preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
        PrintProgressDialog progress(this);
        printGrid(m_grid->table(), m_shown, *printer, progress.progress());
    });

    // Every change shows in the preview.
    auto changed = [this] { settingsChanged(); };
    for (QComboBox* c : {cbBorders, cbDate, cbTime, cbTitle, cbPageNr})
        connect(c, &QComboBox::currentIndexChanged, this, changed);
    for (QCheckBox* c : {cbCentered, cbRepeatHeader, cbFitToPage})
        connect(c, &QCheckBox::toggled, this, changed);
    for (const FontControls& c : fonts) {
        connect(c.family, &QFontComboBox::currentFontChanged, this, changed);
        connect(c.size, &QDoubleSpinBox::valueChanged, this, changed);
        connect(c.bold, &QCheckBox::toggled, this, changed);
        connect(c.italic, &QCheckBox::toggled, this, changed);
    }
    connect(eTitleLines, &QPlainTextEdit::textChanged, this, changed);
    connect(ePageNumSep, &QLineEdit::textChanged, this, changed);
    for (QSpinBox* s : margins)
        connect(s, &QSpinBox::valueChanged, this, changed);
    for (QSpinBox* s : {eColumnSpacing, eRowSpacing})
        connect(s, &QSpinBox::valueChanged, this, changed);
    connect(rbLandscape, &QRadioButton::toggled, this, changed);
}

void PrintSettingsDialog::setSettings(const GridPrintSettings& s)
{
    m_filling = true;
    m_shown = s; // what the controls do not show (underlines) is kept as it is
    cbBorders->setCurrentIndex(static_cast<int>(s.Borders));
    cbCentered->setChecked(s.Centered);
    cbRepeatHeader->setChecked(s.RepeatFixedRows);
    cbFitToPage->setChecked(s.FitToPage);
    const PrintFont* f[] = {&s.Font, &s.HeaderFont, &s.TitleFont};
    for (std::size_t i = 0; i < 3; ++i) {
        fonts[i].family->setCurrentFont(QFont(QString::fromStdString(f[i]->family)));
        // A family the system lacks is kept as named, not replaced by the combo's nearest match.
        fonts[i].family->setEditText(QString::fromStdString(f[i]->family));
        fonts[i].size->setValue(f[i]->pointSize);
        fonts[i].bold->setChecked(f[i]->bold);
        fonts[i].italic->setChecked(f[i]->italic);
    }
    cbDate->setCurrentIndex(static_cast<int>(s.Date));
    cbTime->setCurrentIndex(static_cast<int>(s.Time));
    cbTitle->setCurrentIndex(static_cast<int>(s.Title));
    QStringList lines;
    for (const std::string& l : s.TitleLines)
        lines << translateText(l); // as the print will show it
    eTitleLines->setPlainText(lines.join(QLatin1Char('\n')));
    cbPageNr->setCurrentIndex(static_cast<int>(s.PageNr));
    ePageNumSep->setText(QString::fromStdString(s.PageNumSep));
    const int values[] = {s.LeftMargin,   s.TopMargin,  s.RightMargin,
                          s.BottomMargin, s.HeaderSize, s.FooterSize};
    for (std::size_t i = 0; i < margins.size(); ++i)
        margins[i]->setValue(values[i]);
    eColumnSpacing->setValue(s.ColumnSpacing);
    eRowSpacing->setValue(s.RowSpacing);
    (s.Landscape ? rbLandscape : rbPortrait)->setChecked(true);
    m_filling = false;
    m_shown = settings();
    m_previewLater.stop();
    preview->updatePreview();
}

GridPrintSettings PrintSettingsDialog::settings() const
{
    GridPrintSettings s = m_shown;
    s.Borders = static_cast<PrintBorders>(cbBorders->currentIndex());
    s.Centered = cbCentered->isChecked();
    s.RepeatFixedRows = cbRepeatHeader->isChecked();
    s.FitToPage = cbFitToPage->isChecked();
    PrintFont* f[] = {&s.Font, &s.HeaderFont, &s.TitleFont};
    for (std::size_t i = 0; i < 3; ++i) {
        f[i]->family = fonts[i].family->currentText().toStdString();
        f[i]->pointSize = fonts[i].size->value();
        f[i]->bold = fonts[i].bold->isChecked();
        f[i]->italic = fonts[i].italic->isChecked();
    }
    s.Date = static_cast<PagePlace>(cbDate->currentIndex());
    s.Time = static_cast<PagePlace>(cbTime->currentIndex());
    s.Title = static_cast<PagePlace>(cbTitle->currentIndex());
    s.TitleLines.clear();
    const QString text = eTitleLines->toPlainText();
    if (!text.isEmpty())
        for (const QString& line : text.split(QLatin1Char('\n')))
            s.TitleLines.push_back(line.toStdString());
    s.PageNr = static_cast<PagePlace>(cbPageNr->currentIndex());
    s.PageNumSep = ePageNumSep->text().toStdString();
    int* values[] = {&s.LeftMargin,   &s.TopMargin,  &s.RightMargin,
                     &s.BottomMargin, &s.HeaderSize, &s.FooterSize};
    for (std::size_t i = 0; i < margins.size(); ++i)
        *values[i] = margins[i]->value();
    s.ColumnSpacing = eColumnSpacing->value();
    s.RowSpacing = eRowSpacing->value();
    s.Landscape = rbLandscape->isChecked();
    return s;
}

void PrintSettingsDialog::settingsChanged()
{
    if (m_filling)
        return;
    m_shown = settings();
    m_previewLater.start();
}

bool PrintSettingsDialog::Execute()
{
    setSettings(m_grid->PrintSettings);
    pages->setCurrentIndex(0);
    const bool ok = run ? run(*this) : exec() == QDialog::Accepted;
    if (ok)
        m_grid->PrintSettings = settings();
    return ok;
}

} // namespace evidor
