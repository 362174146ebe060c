// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/settings/VzhladPage.h"

#include "platform/BitmapFile.h"
#include "platform/Texts.h"
#include "settings/LayoutRules.h"
#include "settings/OperatingOptions.h"
#include "widgets/ColorCombo.h"
#include "widgets/FilenameEdit.h"
#include "widgets/FontDialog.h"
#include "widgets/PreviewPanel.h"
#include "widgets/QtColor.h"
#include "widgets/StretchHandle.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QToolButton>

#include <utility>

namespace evidor {

namespace {

constexpr int kBarWidth = 116;
constexpr int kBarPercent = 40;

template <class W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QString qs(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QLabel* label(QWidget* parent, const char* name, const QString& text, int left, int top)
{
    auto* l = named(new QLabel(text, parent), name);
    l->move(left, top);
    l->adjustSize();
    return l;
}

/// A picture of `width` x `height` with the given pixels black and the rest transparent (white
/// in the meter's pictures, which is drawn transparent).
QPixmap glyph(int width, int height, const std::vector<QPoint>& black)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (const QPoint& p : black)
        image.setPixel(p, qRgb(0, 0, 0));
    return QPixmap::fromImage(image);
}

/// `Image1`: a diagonal cross two pixels thick over x 1 to 9 and y 1 to 8 of a 13 x 11 box.
QPixmap crossGlyph()
{
    std::vector<QPoint> black;
    for (int y = 1; y <= 8; ++y) {
        for (int x : {y, y + 1, 10 - y, 9 - y})
            black.emplace_back(x, y);
    }
    return glyph(13, 11, black);
}

/// `Image2`: a downward arrow in a 13 x 10 box, a shaft at x 4 and 5 from y 1 to 4 and a head
/// of rows 6, 4 and 2 pixels wide at y 5, 6 and 7.
QPixmap arrowGlyph()
{
    std::vector<QPoint> black;
    for (int y = 1; y <= 4; ++y)
        black.insert(black.end(), {QPoint(4, y), QPoint(5, y)});
    const int halves[] = {3, 2, 1};
    for (int row = 0; row < 3; ++row)
        for (int x = 5 - halves[row]; x < 5 + halves[row]; ++x)
            black.emplace_back(x, 5 + row);
    return glyph(13, 10, black);
}

QLineEdit* positionEdit(QWidget* parent, const char* name, int left, int top)
{
    auto* e = named(new QLineEdit(parent), name);
    e->setGeometry(left, top, 57, 21);
    e->setReadOnly(true); // the positions are set by the mouse and the keys only
    return e;
}

} // namespace

VzhladPage::VzhladPage(IHive& hive, IPrompts& prompts, QWidget* parent)
    : QWidget(parent), m_hive(hive), m_prompts(prompts)
{
    buildPreview();
    buildControls();
    ApplyAppearance(TMeterSettings{});
}

VzhladPage::~VzhladPage() = default;

void VzhladPage::buildPreview()
{
    StaticText2 = label(this, "StaticText2", tr("ESC, font - pravé tlačítko,"), 33, 48);
    // The arrows follow the text also where the font writes it wider than the form's.
    StaticText1 = label(this, "StaticText1", QStringLiteral("← ↑ → ↓"),
                        std::max(162, StaticText2->geometry().right() + 5), 48);

    ElPanel1 = named(new PreviewPanel(this), "ElPanel1");
    ElPanel1->setGeometry(34, 82, kPreviewWidth, kPreviewHeight);
    ElPanel1->setColor(toQColor(0x0090B8A8));
    ElPanel1->setFixedLines({
        QRect(0, 0, kPreviewWidth, 2),                  // top edge
        QRect(0, kPreviewHeight - 2, kPreviewWidth, 2), // bottom edge
        QRect(0, 0, 1, kPreviewHeight),                 // left edge
        QRect(kPreviewWidth - 1, 0, 1, kPreviewHeight), // right edge
        QRect(0, 3, 165, 1),
        QRect(0, 28, 165, 1),
    });
    ElPanel1->installEventFilter(this);
    ElPanel1->setContextMenuPolicy(Qt::PreventContextMenu);

    for (std::size_t i = 0; i < kTextElementCount; ++i) {
        const TextElementInfo& info = kTextElements[i];
        auto* l = new QLabel(qs(info.Sample), ElPanel1);
        l->setObjectName(qs(info.Name));
        l->setToolTip(qs(tx(info.Shows.data()))); // a literal: ends with its zero
        l->setAccessibleName(l->toolTip());
        l->setContentsMargins(0, 0, 0, 0);
        l->setContextMenuPolicy(Qt::PreventContextMenu);
        l->installEventFilter(this);
        TextLabels[i] = l;
    }
    Shape1 = named(new BarShape(ElPanel1), "Shape1");
    Shape1->setPercent(kBarPercent);
    Image1 = named(new QLabel(ElPanel1), "Image1");
    Image1->setPixmap(crossGlyph());
    Image1->resize(13, 11);
    Image2 = named(new QLabel(ElPanel1), "Image2");
    Image2->setPixmap(arrowGlyph());
    Image2->resize(13, 10);
    Shape1->setAccessibleName(tr("Lišta priebehu impulzu"));
    Image1->setAccessibleName(tr("Krížik"));
    Image2->setAccessibleName(tr("Šípka nadol"));
    for (QWidget* w :
         {static_cast<QWidget*>(Shape1), static_cast<QWidget*>(Image1), static_cast<QWidget*>(Image2)}) {
        w->installEventFilter(this);
        w->setContextMenuPolicy(Qt::PreventContextMenu);
    }

    StretchHandle1 = named(new StretchHandle(ElPanel1), "StretchHandle1");
    StretchHandle1->setFixedControl(ElPanel1);
    StretchHandle1->setContextMenuPolicy(Qt::PreventContextMenu);
    connect(StretchHandle1, &StretchHandle::clicked, this, [this] { StretchHandle1Click(); });
    connect(StretchHandle1, &StretchHandle::mouseMoved, this,
            [this](QPoint g, Qt::MouseButtons b) { StretchHandle1MouseMove(g, b); });
    connect(StretchHandle1, &StretchHandle::mouseReleased, this, [this] { StretchHandle1MouseUp(); });
    connect(StretchHandle1, &StretchHandle::keyDown, this, [this](int key) { StretchHandle1KeyDown(key); });
    connect(StretchHandle1, &StretchHandle::controlChanged, this, [this](QWidget* c) { syncFromControl(c); });
    connect(StretchHandle1, &StretchHandle::mousePressed, this, [this](Qt::MouseButton b, QPoint g) {
        if (b == Qt::RightButton && textIndex(m_selected) >= 0)
            PopupMenu1->popup(g);
    });

    PopupMenu1 = named(new QMenu(this), "PopupMenu1");
    font1 = named(PopupMenu1->addAction(tr("&Font")), "font1");
    connect(font1, &QAction::triggered, this, [this] { font1Click(); });
    FontDialog1 = named(new FontDialog(this), "FontDialog1");

    // Without a mouse, and for a screen reader (PreviewPanel, PreviewAccessible).
    ElPanel1->setAccessibleName(tr("Náhľad okna merača"));
    ElPanel1->setAccessibleDescription(
        tr("Page Down a Page Up vyberú prvok, šípky ho posúvajú, Shift so šípkou mení jeho veľkosť, "
           "Menu alebo Shift+F10 otvorí ponuku písma, Esc zruší výber."));
    QList<QWidget*> elements(TextLabels.begin(), TextLabels.end());
    elements << Shape1 << Image1 << Image2;
    ElPanel1->setElements(elements);
    ElPanel1->selectedElement = [this] { return isElement(m_selected) ? m_selected : nullptr; };
    ElPanel1->selectElement = [this](QWidget* w) { ElPanel1MouseDown(w, Qt::NoButton, QPoint()); };
    ElPanel1->elementShown = [this](const QWidget* w) {
        const bool* shown = shownFlag(w);
        return !shown || *shown;
    };
    ElPanel1->elementMenu = [this](QWidget* w, QPoint global) {
        if (textIndex(w) >= 0)
            PopupMenu1->popup(global);
    };
}

void VzhladPage::buildControls()
{
    Label9 = label(this, "Label9", tr("X:"), 218, 88);
    eLeft = positionEdit(this, "eLeft", 248, 85);
    lTop = label(this, "lTop", tr("Y:"), 313, 88);
    eTop = positionEdit(this, "eTop", 351, 85);
    Label10 = label(this, "Label10", tr("Šírka:"), 218, 123);
    eWidth = positionEdit(this, "eWidth", 248, 120);
    lDole = label(this, "lDole", tr("Výška:"), 313, 123);
    eHeight = positionEdit(this, "eHeight", 351, 120);
    // A font wider than the form's own must not let a label run into its edit: the label moves
    // left, so the edits keep their column.
    for (const auto& [l, e] : {std::pair{Label9, eLeft}, std::pair{lTop, eTop}, std::pair{Label10, eWidth},
                               std::pair{lDole, eHeight}}) {
        if (l->geometry().right() + 5 > e->x())
            l->move(e->x() - 5 - l->width(), l->y());
        l->setBuddy(e);
    }

    ElCheckBox1 = named(new QCheckBox(tr(" zobrazovať"), this), "ElCheckBox1");
    ElCheckBox1->move(414, 104);
    ElCheckBox1->adjustSize();
    ElCheckBox1->hide();
    connect(ElCheckBox1, &QCheckBox::clicked, this, [this] { ElCheckBox1Click(); });

    ElColorCombo1 = named(new ColorCombo(this), "ElColorCombo1");
    ElColorCombo1->setGeometry(253, 160, 57, 22);
    ElColorCombo2 = named(new ColorCombo(this), "ElColorCombo2");
    ElColorCombo2->setGeometry(314, 160, 57, 22);
    ElColorCombo1->setAccessibleDescription(tr("Farba naplnenej časti lišty"));
    ElColorCombo2->setAccessibleDescription(tr("Farba nenaplnenej časti lišty"));
    for (ColorCombo* c : {ElColorCombo1, ElColorCombo2}) {
        c->hide();
        connect(c, &ColorCombo::colorChanged, this, [this] { ElColorCombo1Change(); });
    }

    RadioGroup1 = named(new QGroupBox(tr(" Pozadie okna "), this), "RadioGroup1");
    RadioGroup1->setGeometry(34, 192, 265, 157);
    m_modes = new QButtonGroup(this);
    const char* items[] = {QT_TR_NOOP("Jedna farba"), QT_TR_NOOP("Prechod farieb"),
                           QT_TR_NOOP("Obrázok pozadia")};
    for (int i = 0; i < 3; ++i) {
        // Each item stands level with its own pickers, 46 pixels apart.
        auto* r = new QRadioButton(tr(items[i]), RadioGroup1);
        r->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(i));
        r->move(8, 28 + 46 * i);
        r->adjustSize();
        m_modes->addButton(r, i);
        RadioItems[static_cast<std::size_t>(i)] = r;
    }
    connect(m_modes, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });

    elColor1 = named(new ColorCombo(this), "elColor1");
    elColor1->setGeometry(149, 218, 92, 22);
    elColorStart = named(new ColorCombo(this), "elColorStart");
    elColorStart->setGeometry(149, 264, 44, 22);
    elColorEnd = named(new ColorCombo(this), "elColorEnd");
    elColorEnd->setGeometry(197, 264, 44, 22);
    elColor1->setAccessibleDescription(RadioItems[0]->text());
    elColorStart->setAccessibleDescription(tr("Prvá farba prechodu"));
    elColorEnd->setAccessibleDescription(tr("Posledná farba prechodu"));
    for (ColorCombo* c : {elColor1, elColorStart, elColorEnd, ElColorCombo1, ElColorCombo2})
        c->setSwatchOnly(true);
    for (ColorCombo* c : {elColor1, elColorStart, elColorEnd})
        connect(c, &ColorCombo::colorChanged, this, [this] { RadioGroup1Click(); });
    CheckBoxVH = named(new QCheckBox(tr("H/V"), this), "CheckBoxVH");
    CheckBoxVH->move(245, 266);
    CheckBoxVH->adjustSize();
    connect(CheckBoxVH, &QCheckBox::clicked, this, [this] { CheckBoxVHClick(); });

    FilenameEdit1 = named(new FilenameEdit(this), "FilenameEdit1");
    FilenameEdit1->setGeometry(149, 310, 139, 21);
    FilenameEdit1->setFieldName(RadioItems[2]->text());
    // A font wider than the form's must not let the items run under their pickers: these move
    // right as far as the widest item needs, within the group.
    int itemsRight = 0;
    for (QRadioButton* r : RadioItems)
        itemsRight = std::max(itemsRight, RadioGroup1->x() + r->geometry().right());
    const int shift = std::clamp(itemsRight + 4 - elColor1->x(), 0, 10);
    for (QWidget* w :
         std::initializer_list<QWidget*>{elColor1, elColorStart, elColorEnd, CheckBoxVH, FilenameEdit1})
        w->move(w->x() + shift, w->y());
    FilenameEdit1->dialogTitle = tr("Vložiť obrázok");
    FilenameEdit1->filter = tr("BMP súbory  (*.BMP)|*.bmp");
    // As every file-name edit of the dialog shows a path with a blank.
    FilenameEdit1->shownAs = [](const QString& chosen) { return qs(quoteWavPath(chosen.toStdString())); };
    connect(FilenameEdit1, &FilenameEdit::fileChosen, this, [this] { FilenameEdit1Change(); });

    SpeedButton6 = named(new QToolButton(this), "SpeedButton6");
    SpeedButton6->setText(tr("Štandartné hodnoty"));
    SpeedButton6->setAutoRaise(true);
    SpeedButton6->setGeometry(394, 264, 113, 22);
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
}

int VzhladPage::textIndex(const QWidget* control) const
{
    for (std::size_t i = 0; i < kTextElementCount; ++i)
        if (control && TextLabels[i] == control)
            return static_cast<int>(i);
    return -1;
}

bool VzhladPage::isElement(const QWidget* control) const
{
    return textIndex(control) >= 0 || control == Shape1 || control == Image1 || control == Image2;
}

bool* VzhladPage::shownFlag(const QWidget* control)
{
    if (const int i = textIndex(control); i >= 0)
        return &m_state.TextElements[static_cast<std::size_t>(i)].Zobraz;
    if (control == Shape1)
        return &m_state.Shape.Zobraz;
    if (control == Image1)
        return &m_state.Image1.Zobraz;
    if (control == Image2)
        return &m_state.Image2.Zobraz;
    return nullptr;
}

int VzhladPage::modeIndex() const
{
    return m_modes->checkedId();
}

void VzhladPage::showTextElement(std::size_t i)
{
    const TTextElement& e = m_state.TextElements[i];
    QLabel* l = TextLabels[i];
    TFontChoice font{e.FontName, e.FontSize, e.FontColor, e.FontStyle};
    l->setFont(FontDialog::toQFont(font));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, toQColor(e.FontColor));
    l->setPalette(pal);
    l->adjustSize();
    l->move(e.Left, e.Top);
}

void VzhladPage::ApplyAppearance(const TMeterSettings& settings)
{
    copyAppearance(settings, m_state);
    for (std::size_t i = 0; i < kTextElementCount; ++i)
        showTextElement(i);
    const TBarElement& bar = m_state.Shape;
    Shape1->setGeometry(bar.Left, bar.Top, kBarWidth, std::max(bar.Height, 0));
    Shape1->setColors(toQColor(bar.LightColor), toQColor(bar.Color));
    {
        const QSignalBlocker b1(ElColorCombo1);
        const QSignalBlocker b2(ElColorCombo2);
        ElColorCombo1->setColor(toQColor(bar.LightColor));
        ElColorCombo2->setColor(toQColor(bar.Color));
    }
    Image1->move(m_state.Image1.Left, m_state.Image1.Top);
    Image2->move(m_state.Image2.Left, m_state.Image2.Top);

    const TWindowBackground& panel = m_state.Panel;
    {
        const QSignalBlocker b1(elColor1);
        const QSignalBlocker b2(elColorStart);
        const QSignalBlocker b3(elColorEnd);
        elColor1->setColor(toQColor(panel.Color));
        elColorStart->setColor(toQColor(panel.StartColor));
        elColorEnd->setColor(toQColor(panel.EndColor));
    }
    CheckBoxVH->setChecked(panel.ColorPrechod);
    FilenameEdit1->setText(qs(panel.BMP));
    m_modes->button(static_cast<int>(panel.ColorPrepinac))->setChecked(true);
    showBackground(true);
}

void VzhladPage::GatherAppearance(TMeterSettings& settings) const
{
    copyAppearance(m_state, settings);
    TWindowBackground& panel = settings.Panel;
    panel.ColorPrepinac = static_cast<TBackgroundMode>(std::max(modeIndex(), 0));
    panel.Color = pickedColor(elColor1->color(), m_state.Panel.Color);
    panel.StartColor = pickedColor(elColorStart->color(), m_state.Panel.StartColor);
    panel.EndColor = pickedColor(elColorEnd->color(), m_state.Panel.EndColor);
    panel.ColorPrechod = CheckBoxVH->isChecked();
    panel.BMP = FilenameEdit1->text().toStdString();
}

bool VzhladPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w == ElPanel1 || isElement(w)) {
            const auto* me = static_cast<QMouseEvent*>(event);
            ElPanel1MouseDown(w, me->button(), me->globalPosition().toPoint());
            if (me->button() == Qt::RightButton && textIndex(w) >= 0)
                PopupMenu1->popup(me->globalPosition().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void VzhladPage::showBounds(const QRect& r)
{
    eLeft->setText(QString::number(r.left()));
    eTop->setText(QString::number(r.top()));
    eWidth->setText(QString::number(r.width()));
    eHeight->setText(QString::number(r.height()));
}

void VzhladPage::ElPanel1MouseDown(QWidget* control, Qt::MouseButton button, QPoint global)
{
    m_selected = control;
    StretchHandle1->detach();
    const bool element = control != ElPanel1;
    ElCheckBox1->setVisible(element);
    for (QLineEdit* e : {eLeft, eTop, eWidth, eHeight})
        e->setEnabled(element);
    ElColorCombo1->setVisible(control == Shape1);
    ElColorCombo2->setVisible(control == Shape1);
    if (const bool* shown = shownFlag(control))
        ElCheckBox1->setChecked(*shown);
    // The edits show what they stand for from the first press on, not only after a drag.
    showBounds(control->geometry());
    StretchHandle1->attach(control, button == Qt::LeftButton ? std::optional<QPoint>(global) : std::nullopt);
}

void VzhladPage::StretchHandle1Click()
{
    if (m_selected == ElPanel1)
        StretchHandle1->detach();
}

void VzhladPage::StretchHandle1MouseMove(QPoint global, Qt::MouseButtons buttons)
{
    if (!(buttons & Qt::LeftButton) || !m_selected)
        return;
    if (!m_dragging) {
        m_dragging = true;
        m_dragOrigin = global;
    }
    const QRect r = m_selected->geometry();
    const ElementPosition at =
        dragTarget({r.left(), r.top()}, {m_dragOrigin.x(), m_dragOrigin.y()}, {global.x(), global.y()});
    eLeft->setText(QString::number(at.Left));
    eTop->setText(QString::number(at.Top));
    eWidth->setText(QString::number(r.width()));
    eHeight->setText(QString::number(r.height()));
}

void VzhladPage::StretchHandle1MouseUp()
{
    m_dragging = false;
    if (textIndex(m_selected) >= 0)
        showBounds(m_selected->geometry());
}

void VzhladPage::StretchHandle1KeyDown(int key)
{
    if (key == Qt::Key_Escape) {
        if (m_selected) {
            m_selected = nullptr;
            StretchHandle1->detach();
        }
        return;
    }
    if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down)
        return;
    if (!isElement(m_selected))
        return;
    const ElementPosition at = correctArrowMove({m_selected->x(), m_selected->y()}, m_prompts);
    m_selected->move(at.Left, at.Top);
    syncFromControl(m_selected);
    eTop->setText(QString::number(at.Top));
    eLeft->setText(QString::number(at.Left));
    StretchHandle1->detach();
    StretchHandle1->attach(m_selected);
}

void VzhladPage::syncFromControl(QWidget* control)
{
    const QRect r = control->geometry();
    if (const int i = textIndex(control); i >= 0) {
        TTextElement& e = m_state.TextElements[static_cast<std::size_t>(i)];
        e.Left = r.left();
        e.Top = r.top();
    } else if (control == Shape1) {
        m_state.Shape.Left = r.left();
        m_state.Shape.Top = r.top();
        m_state.Shape.Height = r.height();
    } else if (control == Image1 || control == Image2) {
        TGlyphElement& g = control == Image1 ? m_state.Image1 : m_state.Image2;
        g.Left = r.left();
        g.Top = r.top();
    }
}

void VzhladPage::font1Click()
{
    const int i = textIndex(m_selected);
    if (i < 0)
        return;
    StretchHandle1->detach();
    if (FontDialog1->execute()) {
        applyFontChoice(m_state.TextElements[static_cast<std::size_t>(i)], FontDialog1->Font);
        showTextElement(static_cast<std::size_t>(i));
        // Another font gives the element another size.
        showBounds(m_selected->geometry());
    }
    StretchHandle1->attach(m_selected);
}

void VzhladPage::ElCheckBox1Click()
{
    bool* shown = shownFlag(m_selected);
    if (!shown)
        return;
    StretchHandle1->detach();
    // Only the flag changes: the preview keeps drawing the element.
    *shown = ElCheckBox1->isChecked();
    StretchHandle1->attach(m_selected);
}

void VzhladPage::ElColorCombo1Change()
{
    TBarElement& bar = m_state.Shape;
    bar.LightColor = pickedColor(ElColorCombo1->color(), bar.LightColor);
    bar.Color = pickedColor(ElColorCombo2->color(), bar.Color);
    Shape1->setColors(toQColor(bar.LightColor), toQColor(bar.Color));
}

void VzhladPage::RadioGroup1Click()
{
    showBackground(false);
}

void VzhladPage::showBackground(bool atOpen)
{
    CheckBoxVH->hide();
    StretchHandle1->detach();
    ElColorCombo1->hide();
    ElColorCombo2->hide();
    const int mode = modeIndex();
    FilenameEdit1->setEnabled(mode == 2);
    if (mode == 0) {
        ElPanel1->setColor(elColor1->color());
    } else if (mode == 1) {
        ElPanel1->setGradient(elColorStart->color(), elColorEnd->color(), CheckBoxVH->isChecked());
        CheckBoxVH->show();
    } else if (mode == 2) {
        if (!atOpen) {
            FilenameEdit1Change();
            return;
        }
        // At opening the stored path is loaded whatever it names; an empty one is no picture yet.
        const std::string path = picturePath(FilenameEdit1->text().toStdString());
        if (path.empty())
            ElPanel1->setPicture(QImage());
        else
            loadPicture(path);
    }
}

void VzhladPage::CheckBoxVHClick()
{
    if (modeIndex() == 1)
        ElPanel1->setGradient(elColorStart->color(), elColorEnd->color(), CheckBoxVH->isChecked());
}

void VzhladPage::FilenameEdit1Change()
{
    if (const auto path = pictureRulePath(FilenameEdit1->text().toStdString()))
        loadPicture(*path);
}

void VzhladPage::loadPicture(const std::string& path)
{
    // The headers are checked before Qt reads the pixels, so a header that claims a huge
    // picture or more rows than the file holds never gets as far as an allocation.
    const BitmapCheck check = checkBitmapFile(path);
    QImage picture;
    if (!check.fault) {
        QImageReader reader(qs(path), "bmp");
        reader.setDecideFormatFromContent(false);
        picture = reader.read();
    }
    if (check.fault || picture.isNull()) {
        ElPanel1->setPicture(QImage());
        m_prompts.message(bitmapFaultMessage(check.fault.value_or(BitmapFault::NotValid), path));
        return;
    }
    ElPanel1->setPicture(picture);
}

void VzhladPage::SpeedButton6Click()
{
    if (!EraseAppearance(m_hive))
        m_prompts.message(tr("Uložený vzhľad sa nepodarilo vymazať.").toStdString());
    if (reloadAppearance)
        reloadAppearance();
}

void VzhladPage::releasePicture()
{
    if (ElPanel1->mode() == PreviewPanel::Mode::Picture)
        ElPanel1->setPicture(QImage());
}

} // namespace evidor
