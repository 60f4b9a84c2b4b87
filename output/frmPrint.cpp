/*
 * Pages a list, grid, rich text or other widget and shows it in a preview window, or prints or
 * exports it without showing one. Form_Load reads the stored layout, settles printer and paper,
 * sets the controls and calls the builder for the kind of widget in g_PrintObject; a preview then
 * waits for the user, while other jobs run at once. Changes to fonts, title, borders, alignment or
 * page setup are kept in members, and Rebuild_Print_Document runs the same builder again. Preview,
 * printer and clipboard picture are all drawn from m_Document. m_Ready turns 1 only when a preview
 * has finished loading, which keeps signals raised during loading from causing sounds or rebuilds.
 * done() stores the layout and clears the globals that described the job.
 */
#include "output/frmPrint.h"
#include "output/PageSetupDialog.h"

#include "core/ImageLists.h"
#include "core/MainWindowServices.h"
#include "core/Placement.h"
#include "core/Settings.h"
#include "core/SoundEvents.h"
#include "core/StatusBar.h"
#include "core/Toolbars.h"
#include "core/globals.h"
#include "output/ExportCommon.h"
#include "output/PreviewSpreads.h"
#include "output/PrintFontDialog.h"
#include "output/PrintJob.h"
#include "platform/ui/Colors.h"
#include "platform/ui/GridView.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextEdit>
#include <QVBoxLayout>

namespace vtx::output {

using platform::MessageBox;

// A code without a case comes back as Letter, so a Letter result does not prove that the code was
// known. Form_Load therefore also checks for code 1.
QPageSize pageSizeOfCode(int code)
{
    switch (code) {
    case 5:
        return QPageSize(QPageSize::Legal);
    case 7:
        return QPageSize(QPageSize::Executive);
    case 8:
        return QPageSize(QPageSize::A3);
    case 9:
        return QPageSize(QPageSize::A4);
    case 11:
        return QPageSize(QPageSize::A5);
    case 13:
        return QPageSize(QPageSize::B5);
    case 3:
        return QPageSize(QPageSize::Tabloid);
    default:
        return QPageSize(QPageSize::Letter);
    }
}

namespace {

// A box of several lines takes Return as a new line: Ctrl+Return (Ctrl+Enter on the keypad) confirms it.
class ConfirmOnCtrlReturn : public QObject {
public:
    // The box owns the filter and deletes it with itself, so toolClick can create one and keep no
    // pointer to it.
    explicit ConfirmOnCtrlReturn(QDialog *box) : QObject(box), m_box(box) {}

protected:
    // Qt sends a ShortcutOverride before the key press. Accepting it makes the key arrive as an
    // ordinary press instead of setting off a shortcut, and the press that follows confirms the
    // box.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // Enter on the keypad carries KeypadModifier, so that flag is masked out before the
        // comparison. Ctrl must be the only one left: Ctrl+Shift+Return goes on to the text box.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
            return false;
        // Ours, before any shortcut of the window behind.
        event->accept();
        if (event->type() == QEvent::KeyPress)
            m_box->accept();
        // Swallowing the press keeps the text box from acting on it as well; the accepted override
        // is passed on.
        return event->type() == QEvent::KeyPress;
    }

private:
    QDialog *m_box;
};

// The position in this list is the zoom mode: it is stored as ZoomMode and tested by number in
// setZoom, fitPages and the mouse filter. The first eight entries must match kZoomPercent one for
// one, and 8 to 11 are the modes without a fixed percentage.
const char *const kZoomTexts[] = {"500%", "200%", "150%",       "100%",       "75%",       "50%",
                                  "25%",  "10%",  "Page Width", "Whole Page", "Two Pages", "Thumbnails"};
constexpr int kZoomPercent[] = {500, 200, 150, 100, 75, 50, 25, 10};
// The position is stored as TableBorderMode, so reordering the texts would change what a saved
// setting means. The list is filled up to TableBorderStyleCount, and the array must not be shorter
// than that.
const char *const kTableBorders[] = {"None",     "Bottom", "Top",        "Top & Bottom",  "Box",         "Columns",
                                     "No Sides", "All",    "Box & Rows", "Box & Columns", "Below Header"};
const char *const kPageBorders[] = {"None", "Bottom", "Top", "Top & Bottom", "Box"};

QString setting(const char *key)
{
    return core::Read_Setting(QStringLiteral("Printing"), QLatin1String(key));
}
int settingInt(const char *key)
{
    return core::settingNumber(setting(key));
}
void writeSetting(const char *key, const QVariant &value)
{
    core::Write_Setting(QStringLiteral("Printing"), QLatin1String(key), value);
}

// Reads one font from settings named by prefix, "Font" and member, such as TitleFontSize.
// writeFont uses the same names, so a new member has to be added to both.
PrintFontSpec readFont(const char *prefix)
{
    // The key is a temporary QByteArray that lives until the end of the full expression, so
    // constData() is good only inside the call it is passed to.
    const auto key = [prefix](const char *member) { return QByteArray(prefix) + "Font" + member; };
    PrintFontSpec spec;
    spec.Name = setting(key("Name").constData());
    spec.Size = settingInt(key("Size").constData());
    // Zero, a negative size or a setting without a usable number becomes 8 points.
    if (spec.Size <= 0)
        spec.Size = 8;
    // Read wide and cut to 32 bits, so a colour stored as an unsigned number keeps its bits:
    // 4294967295 becomes -1.
    spec.ForeColor = qint32(setting(key("ForeColor").constData()).toLongLong());
    spec.BackColor = qint32(setting(key("BackColor").constData()).toLongLong());
    spec.Bold = settingInt(key("Bold").constData()) != 0;
    spec.Italic = settingInt(key("Italic").constData()) != 0;
    spec.Underline = settingInt(key("Underline").constData()) != 0;
    spec.Strikethrough = settingInt(key("Strikethrough").constData()) != 0;
    return spec;
}

void writeFont(const char *prefix, const PrintFontSpec &spec)
{
    const auto key = [prefix](const char *member) { return QByteArray(prefix) + "Font" + member; };
    writeSetting(key("Name").constData(), spec.Name);
    writeSetting(key("Size").constData(), spec.Size);
    writeSetting(key("ForeColor").constData(), spec.ForeColor);
    writeSetting(key("BackColor").constData(), spec.BackColor);
    writeSetting(key("Bold").constData(), spec.Bold ? 1 : 0);
    writeSetting(key("Italic").constData(), spec.Italic ? 1 : 0);
    writeSetting(key("Underline").constData(), spec.Underline ? 1 : 0);
    writeSetting(key("Strikethrough").constData(), spec.Strikethrough ? 1 : 0);
}

// The file of the export under way: the one of the four kinds that is flagged.
QString exportTarget()
{
    const std::pair<int, QString> flags[] = {{g_ExportPDF, g_ExportPDFFile},
                                             {g_ExportDOC, g_ExportDOCFile},
                                             {g_ExportRTF, g_ExportRTFFile},
                                             {g_ExportHTML, g_ExportHTMLFile}};
    // -1 marks a set flag. The first one found wins, in the order PDF, DOC, RTF, HTML; with none
    // set the path is empty.
    for (const auto &[flag, path] : flags)
        if (flag == -1)
            return path;
    return QString();
}

QString paragraphBreak()
{
    // The shared string may still be empty; the fallback keeps the parts of a message from running
    // together.
    return core::g_CrLf2.isEmpty() ? QStringLiteral("\r\n\r\n") : core::g_CrLf2;
}

void sound(int ready, int event)
{
    if (ready == 1)
        core::Play_Sound(event);
}

} // namespace

frmPrint::frmPrint(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(QStringLiteral("Print Preview"));
    setWindowFlags(Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    // With the full page the painter's origin is the corner of the paper, not of the printable
    // area, which is what margins measured from the paper's edge need.
    m_Printer.setFullPage(true);
    buildControls();
}

// The QWidget base deletes child widgets only after this class's members are gone, so a preview
// left to it would outlive m_Printer.
frmPrint::~frmPrint()
{
    delete vspMain; // before the printer it draws on
}

void frmPrint::buildControls()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *main = new QHBoxLayout;
    main->setContentsMargins(12, 12, 12, 0);
    outer->addLayout(main, 1);

    auto *left = new QVBoxLayout;
    main->addLayout(left, 1);
    vspMain = new QPrintPreviewWidget(&m_Printer, this);
    vspMain->setObjectName(QStringLiteral("vspMain"));
    platform::connectHandler(vspMain, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *printer) {
        // The margin guides are switched on only while the preview paints. Printing and copying
        // draw the same m_Document and must find the flag off.
        m_Document.showMargins = chkShowMargins->isChecked();
        QPainter painter(printer);
        m_Document.paintAll(painter, printer);
        m_Document.showMargins = false;
    });
    platform::connectHandler(vspMain, &QPrintPreviewWidget::previewChanged, this, [this] {
        // The preview can report a change before the scroll bar below has been made.
        if (!scrPage)
            return;
        // A new preview is laid out as a book again, every page drawn.
        if ((m_ZoomIndex == 10 && !pagesInPairs(vspMain)) ||
            (m_ZoomIndex == 9 && !onlyPageShown(vspMain, vspMain->currentPage())))
            fitPages(vspMain->currentPage());
        // Without the block, a new maximum or value would come back through valueChanged as if the
        // user had scrolled, with a sound and another page change.
        const QSignalBlocker block(scrPage);
        scrPage->setMaximum(std::max(1, vspMain->pageCount()));
        scrPage->setValue(vspMain->currentPage());
        refreshPageLabel();
    });
    left->addWidget(vspMain, 1);
    // Clicks and resizes reach the viewport of the graphics view inside the preview, not the
    // preview widget, so the filter goes there. Without such a view there is only no zooming by
    // mouse.
    if (auto *view = vspMain->findChild<QGraphicsView *>())
        view->viewport()->installEventFilter(this);

    auto *fra3D = new QGroupBox(QStringLiteral("&Navigation"), this);
    auto *nav = new QGridLayout(fra3D);
    scrPage = new QScrollBar(Qt::Horizontal, fra3D);
    scrPage->setMinimum(1);
    platform::connectHandler(scrPage, &QScrollBar::valueChanged, this, [this](int value) {
        if (m_Ready != 1)
            return;
        sound(m_Ready, 9);
        scrPage->setPageStep(vspMain->viewMode() == QPrintPreviewWidget::FacingPagesView ? 2 : 1);
        // Uses showPage and not setCurrentPage, since the scroll bar already stands at the new
        // value.
        showPage(value);
        refreshPageLabel();
    });
    cmdButton[0] = new QPushButton(QStringLiteral("&Go to Page..."), fra3D);
    cmdButton[0]->setToolTip(QStringLiteral("Go to Page of Your Choice"));
    platform::connectHandler(cmdButton[0], &QPushButton::clicked, this, &frmPrint::Go_To_Page);
    lblPage = new QLabel(QStringLiteral("Page 1 of 1"), fra3D);
    lblPage->setAlignment(Qt::AlignCenter);
    lblPage->setToolTip(QStringLiteral("Current Page Displayed  (Use Scroll or Button to Change)"));
    QFont small = lblPage->font();
    small.setPointSizeF(6.75);
    lblPage->setFont(small);
    nav->addWidget(scrPage, 0, 0);
    nav->addWidget(cmdButton[0], 0, 1, 2, 1);
    nav->addWidget(lblPage, 1, 0);
    nav->setColumnStretch(0, 1);
    left->addWidget(fra3D);

    // The panel at the right.
    auto *panelWidget = new QWidget(this);
    panelWidget->setFixedWidth(platform::twipsToPixelsX(1650) + 40);
    auto *panel = new QVBoxLayout(panelWidget);
    panel->setContentsMargins(0, 0, 0, 0);
    main->addWidget(panelWidget);
    core::MainImageLists &images = core::mainImageLists();

    tbrPrint = new platform::ToolBar(panelWidget);
    tbrPrint->setTextAlignment(platform::ToolBar::TextAlignment::Right);
    core::Set_ImageList(tbrPrint, &images.imlToolbarIcons, 0);
    tbrPrint->buttons().add(QStringLiteral("print"), QStringLiteral(" &Print       "), platform::ButtonStyle::Default,
                            4);
    connect(tbrPrint, &platform::ToolBar::buttonClick, this, [this] { Print_Document(); });
    tbrCopy = new platform::ToolBar(panelWidget);
    tbrCopy->setTextAlignment(platform::ToolBar::TextAlignment::Right);
    core::Set_ImageList(tbrCopy, &images.imlToolbarIcons, 0);
    tbrCopy->buttons()
        .add(QStringLiteral("copy"), QStringLiteral(" C&opy      "), platform::ButtonStyle::Default, 6)
        .setToolTipText(QStringLiteral("Copy Preview to Clipboard"));
    connect(tbrCopy, &platform::ToolBar::buttonClick, this, [this] { Copy_Page(); });
    panel->addWidget(tbrPrint);
    panel->addWidget(tbrCopy);
    auto *line = new QFrame(panelWidget);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    panel->addWidget(line);

    // Fills one captioned list. The box is passed by reference so that the member itself is
    // assigned. The items are added before any handler is connected, so the move from index -1 to
    // 0 on the first item is not taken for a choice.
    const auto combo = [&](const QString &caption, const QString &tip, QComboBox *&box, const char *const *texts,
                           int count) {
        auto *label = new QLabel(caption, panelWidget);
        box = new QComboBox(panelWidget);
        box->setToolTip(tip);
        for (int i = 0; i < count; ++i)
            box->addItem(QLatin1String(texts[i]));
        label->setBuddy(box);
        panel->addWidget(label);
        panel->addWidget(box);
        return label;
    };
    combo(QStringLiteral("&Zoom:"), QStringLiteral("Select Zoom"), cboZoom, kZoomTexts, 12);
    auto *lblPageBorder = combo(QStringLiteral("Page &border(s):"), QStringLiteral("Select Page Border Style"),
                                cboPageBorder, kPageBorders, PageBorderStyleCount);
    auto *lblTableBorder = combo(QStringLiteral("&Table border(s):"), QStringLiteral("Select Table Border Style"),
                                 cboTableBorder, kTableBorders, TableBorderStyleCount);
    // No member holds these two labels: Form_Load finds them by name when it hides them together
    // with their lists.
    lblPageBorder->setObjectName(QStringLiteral("lblPageBorder"));
    lblTableBorder->setObjectName(QStringLiteral("lblTableBorder"));
    platform::connectHandler(cboZoom, &QComboBox::currentIndexChanged, this, [this](int index) {
        sound(m_Ready, 13);
        if (index == m_ZoomIndex && m_Ready == 1)
            return;
        setZoom(index);
    });
    platform::connectHandler(cboPageBorder, &QComboBox::currentIndexChanged, this, [this](int index) {
        sound(m_Ready, 13);
        // Form_Load sets the member before the list, so restoring the stored style ends here.
        if (index == m_PageBorderMode)
            return;
        // Recorded even while loading; only the rebuild waits for m_Ready.
        m_PageBorderMode = index;
        if (m_Ready == 1)
            Rebuild_Print_Document();
    });
    platform::connectHandler(cboTableBorder, &QComboBox::currentIndexChanged, this, [this](int index) {
        sound(m_Ready, 13);
        if (index == m_TableBorderMode)
            return;
        m_TableBorderMode = index;
        if (m_Ready == 1)
            Rebuild_Print_Document();
    });

    chkShowMargins = new QCheckBox(QStringLiteral("Page &margins"), panelWidget);
    chkShowMargins->setToolTip(QStringLiteral("Show or Hide Page Margins"));
    platform::connectHandler(chkShowMargins, &QCheckBox::toggled, this, [this] {
        sound(m_Ready, 6);
        // The guides are drawn during painting and are no part of the layout, so a repaint is
        // enough and nothing is rebuilt.
        vspMain->updatePreview();
    });
    panel->addWidget(chkShowMargins);

    const char *const frameCaptions[] = {"Title, etc.", "Table header", "Table body", "Page alignment"};
    // The alignment frame goes into the panel first and so stands on top. The index, not the place
    // in the panel, ties a frame to its caption, its toolbar and, for 0 to 2, its font in
    // toolClick.
    for (int i : {3, 0, 1, 2}) {
        fraEdit[i] = new QGroupBox(QLatin1String(frameCaptions[i]), panelWidget);
        auto *box = new QHBoxLayout(fraEdit[i]);
        box->setContentsMargins(4, 2, 4, 2);
        tbrTools[i] = new platform::ToolBar(fraEdit[i]);
        core::Set_ImageList(tbrTools[i], i == 3 ? &images.imlRTFToolbarIcons : &images.imlToolbarIcons, 0);
        box->addWidget(tbrTools[i]);
        connect(tbrTools[i], &platform::ToolBar::buttonClick, this,
                [this, i](const platform::ToolButton &button) { toolClick(i, button); });
        panel->addWidget(fraEdit[i]);
    }
    const auto tool = [](platform::ToolBar *bar, const char *key, int image, const char *tip,
                         platform::ButtonStyle style = platform::ButtonStyle::Default) {
        bar->buttons().add(QLatin1String(key), QString(), style, image).setToolTipText(QLatin1String(tip));
    };
    tool(tbrTools[0], "forecolor", 47, "Title Font  (Also Header/Footer and Border Color)");
    tbrTools[0]->buttons().add(QString(), QString(), platform::ButtonStyle::Separator);
    tool(tbrTools[0], "edit", 50, "Edit Title Text");
    tool(tbrTools[1], "forecolor", 47, "Table Header Font");
    tbrTools[1]->buttons().add(QString(), QString(), platform::ButtonStyle::Separator);
    tool(tbrTools[1], "backcolor", 49, "Table Header Background Color");
    tool(tbrTools[2], "forecolor", 47, "Table Body Font");
    tbrTools[2]->buttons().add(QString(), QString(), platform::ButtonStyle::Separator);
    tool(tbrTools[2], "backcolor", 49, "Table Body Background Color");
    // Keep the order left, center, right: Form_Load presses the stored alignment by its position,
    // 1 to 3.
    tool(tbrTools[3], "left", 14, "Align Left", platform::ButtonStyle::ButtonGroup);
    tool(tbrTools[3], "center", 15, "Center", platform::ButtonStyle::ButtonGroup);
    tool(tbrTools[3], "right", 16, "Align Right", platform::ButtonStyle::ButtonGroup);

    panel->addStretch(1);
    cmdButton[1] = new QPushButton(QStringLiteral("Page Set&up..."), panelWidget);
    cmdButton[1]->setToolTip(QStringLiteral("Setup Page Layout and Size"));
    platform::connectHandler(cmdButton[1], &QPushButton::clicked, this, &frmPrint::Page_Setup);
    cmdButton[2] = new QPushButton(QStringLiteral("Print..."), panelWidget);
    cmdButton[2]->setToolTip(QStringLiteral("Print Document"));
    cmdButton[2]->hide(); // the print toolbar stands where it lies
    platform::connectHandler(cmdButton[2], &QPushButton::clicked, this, &frmPrint::Print_Document);
    cmdButton[3] = new QPushButton(QStringLiteral("&Close"), panelWidget);
    cmdButton[3]->setToolTip(QStringLiteral("Close Window"));
    // Keeps Return from closing the window as an auto-default button would.
    cmdButton[3]->setAutoDefault(false);
    platform::connectHandler(cmdButton[3], &QPushButton::clicked, this, [this] {
        sound(m_Ready, 9);
        reject();
    });
    panel->addWidget(cmdButton[1]);
    panel->addWidget(cmdButton[3]);

    sbrStatus = new QStatusBar(this);
    outer->addWidget(sbrStatus);

    // A toolbar squeezed below its height shows no buttons: the window is never smaller than its panel needs.
    for (platform::ToolBar *bar : {tbrPrint, tbrCopy, tbrTools[0], tbrTools[1], tbrTools[2], tbrTools[3]})
        bar->setMinimumHeight(bar->sizeHint().height());
    const int minWidth = platform::twipsToPixelsX(7005), minHeight = platform::twipsToPixelsY(7725);
    // expandedTo takes the larger value in each direction, so a panel taller than 7725 twips
    // raises the minimum height.
    setMinimumSize(QSize(minWidth, minHeight).expandedTo(outer->minimumSize()));
    resize(platform::twipsToPixelsX(8475), platform::twipsToPixelsY(9600));
}

// For display only: the default printer's name stands in when the printer has none set, while the
// DeviceName setting gets the printer's own name, empty or not.
QString frmPrint::printerName() const
{
    const QString name = m_Printer.printerName();
    return name.isEmpty() ? QPrinterInfo::defaultPrinterName() : name;
}

// Loads the stored layout into the members. Nothing reaches the printer until applyPageSetup, so
// Form_Load can still correct the paper in between.
void frmPrint::readLayout()
{
    if (setting("TableBorderMode") == QLatin1String("-1"))
        core::Reset_Print_Settings(); // never written: the defaults first
    m_PaperSize = settingInt("PaperSize");
    // Landscape needs exactly 1; any other stored value means portrait.
    m_Orientation = settingInt("Orientation") == 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
    m_PageSetupChosen = setting("OrientationChosen") == QLatin1String("-1");
    const auto inches = [](const char *key, double fallback) {
        bool ok = false;
        const double v = setting(key).toDouble(&ok);
        return ok && v >= 0 ? v : fallback;
    };
    m_MarginsInches = QMarginsF(inches("MarginLeft", 0.5), inches("MarginTop", 0.5), inches("MarginRight", 0.5),
                                inches("MarginBottom", 0.75));
    m_TitleFont = readFont("Title");
    m_HeaderFont = readFont("Header");
    m_BodyFont = readFont("Body");
}

// Gives the printer only paper and orientation, with margins of zero; the user's margins stay in
// m_MarginsInches.
void frmPrint::applyPageSetup()
{
    m_Printer.setPageLayout(QPageLayout(pageSizeOfCode(m_PaperSize), m_Orientation, QMarginsF(0, 0, 0, 0)));
}

// Does all the work of a hidden print or export, or readies the preview. The order matters:
// settings, printer, paper, controls, then the builder, which needs the others settled.
// m_Succeeded holds the outcome, and a preview counts as a success once it is ready. m_Ready stays
// 0 for a hidden job, so done() saves no layout for it.
void frmPrint::Form_Load()
{
    platform::setMousePointer(platform::MousePointer::Hourglass);
    m_Ready = 0;
    readLayout();

    // 1. The stored printer, when it is still installed; else the default one.
    const QString stored = setting("DeviceName");
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    m_Printer.setPrinterName(printers.contains(stored) ? stored : QPrinterInfo::defaultPrinterName());
    // A PDF or a preview needs no printer.
    if (printers.isEmpty())
        m_Printer.setOutputFormat(QPrinter::PdfFormat);
    tbrPrint->buttons()
        .item(QStringLiteral("print"))
        .setToolTipText(printToolTip(QStringLiteral("Print Document"), printerName()));

    // 3. Name and title.
    m_TitleText = g_PrintTitle;
    // A title of several lines becomes one: "A", a line break and "B" name the job "A - B - "
    // followed by the program's title.
    m_Printer.setDocName(QString(g_PrintTitle).replace(QLatin1Char('\n'), QLatin1String(" - ")) + QLatin1String(" - ") +
                         core::g_ProgramTitle);

    // 4. Status text.
    const bool exporting = g_ExportPDF == -1 || g_ExportDOC == -1 || g_ExportRTF == -1 || g_ExportHTML == -1;
    if (g_PrintPreview == -1) {
        core::Show_Status_Text(QStringLiteral("Loading ") + windowTitle() + QStringLiteral("..."));
    } else if (exporting) {
        core::Show_Status_Text(QStringLiteral("Saving '") + exportTarget() + QStringLiteral("'..."));
    } else {
        core::Show_Status_Text(QStringLiteral("Printing ") + m_Printer.docName() + QStringLiteral("..."));
    }

    // 5. Paper the printer takes; else Letter, and the setting follows.
    bool supported = pageSizeOfCode(m_PaperSize).id() != QPageSize::Letter || m_PaperSize == 1;
    // For an unknown code supported is already false: 99 gives Letter without being 1, so the
    // printer is not asked and the setting is changed to 1 below.
    if (supported && !printers.isEmpty()) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(printerName());
        // A printer that lists no paper sizes cannot rule one out, so the stored paper is kept.
        if (!info.isNull() && !info.supportedPageSizes().isEmpty()) {
            supported = false;
            for (const QPageSize &size : info.supportedPageSizes())
                supported = supported || size.isEquivalentTo(pageSizeOfCode(m_PaperSize));
        }
    }
    if (!supported) {
        m_PaperSize = 1;
        writeSetting("PaperSize", 1);
    }
    applyPageSetup();
    chkShowMargins->setChecked(settingInt("ShowMargins") == -1);

    // 7. Alignment.
    const int alignment = settingInt("Alignment");
    // Stored as 1 to 3 but held as 0 to 2: a stored 3 becomes 2, right. Any other value means
    // center, and no button is pressed for it.
    m_Alignment = alignment >= 1 && alignment <= 3 ? alignment - 1 : 1;
    if (alignment >= 1 && alignment <= 3)
        tbrTools[3]->buttons().item(alignment).setPressed(true);

    core::Show_Progress(30);
    core::Window_Size_Restore(this);
    m_ZoomIndex = -1;
    const int zoom = std::clamp(settingInt("ZoomMode"), 0, 11);
    cboZoom->setCurrentIndex(zoom);
    // Called directly because the list sends no signal when its index does not change: a stored
    // mode of 0 equals the list's first position. For other modes this repeats what the handler
    // has just done.
    setZoom(zoom);
    core::Show_Progress(45);
    // The clamp keeps a stored number within the list, and setting the member before the list
    // keeps the handler from seeing a change.
    m_TableBorderMode = std::clamp(settingInt("TableBorderMode"), 0, TableBorderStyleCount - 1);
    cboTableBorder->setCurrentIndex(m_TableBorderMode);
    core::Show_Progress(60);
    m_PageBorderMode = std::clamp(settingInt("PageBorderMode"), 0, PageBorderStyleCount - 1);
    cboPageBorder->setCurrentIndex(m_PageBorderMode);
    core::Show_Progress(75);
    core::Show_Progress(90);

    // 13. The builder of the source's kind.
    const auto hideBorderLists = [this] {
        for (QWidget *w : std::initializer_list<QWidget *>{cboPageBorder, cboTableBorder,
                                                           findChild<QLabel *>(QStringLiteral("lblPageBorder")),
                                                           findChild<QLabel *>(QStringLiteral("lblTableBorder"))})
            if (w)
                w->hide();
    };
    // The most specific kinds are tried first, because the last branch takes any object that is
    // left as a picture. A null g_PrintObject fails every cast and no builder runs.
    if (auto *list = qobject_cast<platform::ListView *>(g_PrintObject)) {
        m_SourceListView = list;
        m_SourceKind = 0;
        Do_ListView(list->tag() == QLatin1String("Landscape") ? 1 : 0);
    } else if (auto *rich = qobject_cast<QTextEdit *>(g_PrintObject)) {
        m_SourceRichText = rich;
        m_SourceKind = 1;
        hideBorderLists();
        // Rich text has no table header or body to style, so only the title and alignment frames
        // remain.
        fraEdit[1]->hide();
        fraEdit[2]->hide();
        fraEdit[3]->setTitle(QStringLiteral("Title alignment"));
        Do_RTF();
    } else if (qobject_cast<platform::GridView *>(g_PrintObject)) {
        m_SourceKind = 3;
        hideBorderLists();
        for (int i : {1, 2, 3})
            fraEdit[i]->hide();
        Do_FlexGrid();
    } else if (g_PrintObject) {
        m_SourceKind = 2;
        hideBorderLists();
        for (QGroupBox *frame : fraEdit)
            frame->hide();
        Do_Picture();
    }

    if (g_PrintPreview == -1) {
        setWindowIcon(core::Load_Res_Icon(200));
        core::Window_Size_Restore(this);
        core::Window_Position_Restore(this);
        vspMain->updatePreview();
        // From here on the handlers make sounds and rebuild, and done() will save the layout and
        // the window's place.
        m_Ready = 1;
        Enable_Page_Navigation();
        refreshPageLabel();
        core::Show_Progress(100);
        platform::setMousePointer(platform::MousePointer::Default);
        core::Play_Sound(10);
        m_Succeeded = true;
        return;
    }

    QString error;
    // The job fills in the error text. A failure that leaves it empty shows no message here and is
    // known only from m_Succeeded.
    m_Succeeded = runHiddenJob(&error);
    // An export that fails is a file that could not be written, said as every other export says it.
    if (!m_Succeeded && !error.isEmpty() && exporting)
        exportcommon::exportFailed(QStringLiteral("Unable to export data to file"), exportTarget(), error);
    else if (!m_Succeeded && !error.isEmpty())
        MessageBox::show(QStringLiteral("Unable to print at this time.") + paragraphBreak() +
                             QStringLiteral("ERROR = ") + error + paragraphBreak() +
                             QStringLiteral("Please check your printer connections and settings and try again."),
                         MessageBox::Exclamation);
    platform::setMousePointer(platform::MousePointer::Default);
    core::Show_Progress(100);
}

int frmPrint::pageCount()
{
    return m_Document.pageCount(&m_Printer);
}

int frmPrint::currentPage() const
{
    return vspMain->currentPage();
}

// For jumps that do not start at the scroll bar. The bar is moved with its signals blocked, or it
// would show the page a second time, and its value is read back from the preview so that it
// matches the page really reached.
void frmPrint::setCurrentPage(int page)
{
    showPage(page);
    const QSignalBlocker block(scrPage);
    scrPage->setValue(vspMain->currentPage());
    refreshPageLabel();
}

// Repeats the build with the kind Form_Load found, using the members as they are now. The list's
// tag is read again each time, and a missing list counts as not landscape.
void frmPrint::Rebuild_Print_Document()
{
    switch (m_SourceKind) {
    case 0:
        Do_ListView(m_SourceListView && m_SourceListView->tag() == QLatin1String("Landscape") ? 1 : 0);
        break;
    case 1:
        Do_RTF();
        break;
    case 2:
        Do_Picture();
        break;
    case 3:
        Do_FlexGrid();
        break;
    default:
        break;
    }
}

// Shared by the scroll bar and setCurrentPage. It moves neither the bar nor the label; its callers
// do that.
void frmPrint::showPage(int page)
{
    // The page alone first: the control, told of its new page, finds no other in view to make current.
    if (m_ZoomIndex == 9)
        showOnePage(vspMain, page);
    vspMain->setCurrentPage(page);
    fitPages(page);
}

// Only Whole Page (9) and Two Pages (10) need a hand here. It runs after a page change, after a
// new preview and when the viewport is resized.
void frmPrint::fitPages(int page)
{
    if (m_ZoomIndex == 9)
        showOnePage(vspMain, page);
    else if (m_ZoomIndex == 10)
        showPairOfPages(vspMain, page);
}

void frmPrint::setZoom(int index)
{
    // A combo box reports -1 when nothing is chosen.
    if (index < 0 || index > 11)
        return;
    // Set first: the preview reports its changes while it takes the new mode.
    m_ZoomIndex = index;
    const bool ready = m_Ready == 1;
    if (ready)
        platform::setMousePointer(platform::MousePointer::Hourglass);
    // Whole Page leaves a single page showing, so any other mode first has to bring the rest back.
    if (index != 9)
        showEveryPage(vspMain);
    if (index <= 7) {
        vspMain->setViewMode(QPrintPreviewWidget::SinglePageView);
        vspMain->setZoomMode(QPrintPreviewWidget::CustomZoom);
        // Index 2 is 150 percent, a factor of 1.5.
        vspMain->setZoomFactor(kZoomPercent[index] / 100.0);
    } else if (index == 8) {
        vspMain->setViewMode(QPrintPreviewWidget::SinglePageView);
        vspMain->fitToWidth();
    } else if (index == 9) {
        vspMain->setViewMode(QPrintPreviewWidget::SinglePageView);
        showOnePage(vspMain, vspMain->currentPage());
    } else if (index == 10) {
        vspMain->setViewMode(QPrintPreviewWidget::FacingPagesView);
        showPairOfPages(vspMain, vspMain->currentPage());
    } else {
        vspMain->setViewMode(QPrintPreviewWidget::AllPagesView);
    }
    if (ready) {
        refreshPageLabel();
        platform::setMousePointer(platform::MousePointer::Default);
    }
}

void frmPrint::refreshPageLabel()
{
    // An empty preview counts as one page. That gives "Page 1 of 1" and keeps the upper bound of
    // the clamp below from falling under the lower one.
    const int count = std::max(1, vspMain->pageCount());
    const int shown = vspMain->viewMode() == QPrintPreviewWidget::FacingPagesView ? 2
                      : vspMain->viewMode() == QPrintPreviewWidget::AllPagesView  ? count
                                                                                  : 1;
    const int first = std::clamp(vspMain->currentPage(), 1, count);
    // In the facing view, page 3 of 8 gives last = 4 and "Pages 3-4 of 8". On page 3 of 3 the
    // minimum cuts 4 back to 3, and the label reads "Page 3 of 3".
    const int last = std::max(first, std::min(first + shown - 1, count));
    lblPage->setText(last > first ? QStringLiteral("Pages %1-%2 of %3").arg(first).arg(last).arg(count)
                                  : QStringLiteral("Page %1 of %2").arg(first).arg(count));
    scrPage->setPageStep(shown);
    Enable_Page_Navigation();
}

void frmPrint::Enable_Page_Navigation()
{
    const bool many = vspMain->pageCount() > 1;
    scrPage->setEnabled(many);
    cmdButton[0]->setEnabled(many);
    lblPage->setEnabled(many);
}

void frmPrint::Go_To_Page()
{
    sound(m_Ready, 9);
    const int count = std::max(1, vspMain->pageCount());
    // Proposes the far end: the last page, or page 1 when the last one is already showing.
    const int proposed = vspMain->currentPage() == count ? 1 : count;
    QInputDialog box(this);
    box.setWindowTitle(QStringLiteral("Go to Page"));
    box.setLabelText(QStringLiteral("Page Number (1 to %1):").arg(count));
    box.setTextValue(QString::number(proposed));
    const QString answer = platform::showModal(&box) == QDialog::Accepted ? box.textValue().trimmed() : QString();
    // Cancel and an empty answer are treated alike: a beep, and the page stays.
    if (answer.isEmpty()) {
        QApplication::beep();
        return;
    }
    const int page = core::settingNumber(answer);
    if (page >= 1 && page <= count) {
        setCurrentPage(page);
        return;
    }
    QApplication::beep();
    // A number out of range goes to the nearer end: with 12 pages, 20 leads to page 12 and 0 to
    // page 1.
    setCurrentPage(page > count ? count : 1);
}

void frmPrint::toolClick(int frame, const platform::ToolButton &button)
{
    sound(m_Ready, 9);
    const QString key = button.key();
    // Indexed by frame, which is why the uses below first check that the frame is at most 2; frame
    // 3 has no font.
    PrintFontSpec *specs[] = {&m_TitleFont, &m_HeaderFont, &m_BodyFont};
    if (key == QLatin1String("forecolor") && frame <= 2) {
        Pick_Print_Font(*specs[frame]);
    } else if (key == QLatin1String("backcolor") && frame <= 2) {
        Pick_Print_Back_Color(*specs[frame]);
    } else if (key == QLatin1String("edit")) {
        QInputDialog box(this);
        box.setWindowTitle(QStringLiteral("Edit Title Text"));
        box.setLabelText(QStringLiteral("New title:"));
        box.setOption(QInputDialog::UsePlainTextEditForTextInput);
        box.setTextValue(m_TitleText);
        // Return starts another line of the title; Ctrl+Return confirms it, as OK does.
        if (auto *lines = box.findChild<QPlainTextEdit *>())
            lines->installEventFilter(new ConfirmOnCtrlReturn(&box));
        if (platform::showModal(&box) != QDialog::Accepted)
            return;
        const QString answer = box.textValue();
        // An emptied box is ignored, so the title cannot be removed here, and an unchanged one
        // spares the rebuild.
        if (!answer.isEmpty() && answer != m_TitleText) {
            m_TitleText = answer;
            Rebuild_Print_Document();
        }
    } else if (frame == 3) {
        // The toolbar of frame 3 has three keys, so whatever is neither left nor center is right.
        const int alignment = key == QLatin1String("left") ? 0 : key == QLatin1String("center") ? 1 : 2;
        if (alignment != m_Alignment) {
            m_Alignment = alignment;
            Rebuild_Print_Document();
        }
    }
}

// The spec is a reference to one of the three font members, so the choice takes effect in place
// and is stored when the window closes. An empty name or a size of 0 keeps the old value. The
// background is not copied, as it has a button of its own.
void frmPrint::Pick_Print_Font(PrintFontSpec &spec)
{
    PrintFontDialog dialog(spec, this);
    if (platform::showModal(&dialog) != QDialog::Accepted)
        return;
    const PrintFontSpec chosen = dialog.spec();
    if (!chosen.Name.isEmpty())
        spec.Name = chosen.Name;
    if (chosen.Size != 0)
        spec.Size = chosen.Size;
    spec.ForeColor = chosen.ForeColor; // black is a colour like any other
    spec.Bold = chosen.Bold;
    spec.Italic = chosen.Italic;
    spec.Underline = chosen.Underline;
    spec.Strikethrough = chosen.Strikethrough;
    Rebuild_Print_Document();
}

void frmPrint::Pick_Print_Back_Color(PrintFontSpec &spec)
{
    QColorDialog dialog(platform::colorFromValue(spec.BackColor), this);
    if (platform::showModal(&dialog) != QDialog::Accepted)
        return;
    // selectedColor() holds a colour only after the dialog has been accepted, so it is read past
    // the check above.
    spec.BackColor = platform::colorValue(dialog.selectedColor());
    Rebuild_Print_Document();
}

void frmPrint::Page_Setup()
{
    sound(m_Ready, 9);
    // The dialog shows the page as it is, whichever way its source turned it.
    const QPageLayout::Orientation shown = m_Document.pageLayout.orientation();
    const std::optional<PageSetup> chosen = askPageSetup({m_PaperSize, shown, m_MarginsInches}, this);
    if (!chosen)
        return;
    m_PaperSize = chosen->paperCode;
    m_MarginsInches = chosen->marginsInches;
    // Confirming the page's own orientation (to change the margins, say) chooses none.
    if (chosen->orientation != shown || m_PageSetupChosen) {
        // Say a list is shown landscape while m_Orientation is portrait: confirming landscape
        // leaves both members alone, while picking portrait sets them. Once an orientation has
        // been chosen, every later confirmation is taken over.
        m_Orientation = chosen->orientation;
        m_PageSetupChosen = true;
    }
    applyPageSetup();
    // The printer's name is stored at once; the paper and margins are written by writeLayout when
    // the window closes.
    writeSetting("DeviceName", m_Printer.printerName());
    tbrPrint->buttons()
        .item(QStringLiteral("print"))
        .setToolTipText(printToolTip(QStringLiteral("Print Document"), printerName()));
    Rebuild_Print_Document();
}

// Returns true when the pages went out. On false, *cancelled tells the caller to stay silent,
// because the user backed out or the message has already been shown; otherwise the caller reports
// *error. Both pointers must be valid.
bool frmPrint::printToPrinter(QString *error, bool *cancelled)
{
    *cancelled = false;
    // Without an installed printer the dialog still offers printing to a file.
    const bool printers = !QPrinterInfo::availablePrinterNames().isEmpty();
    m_Printer.setOutputFormat(printers ? QPrinter::NativeFormat : QPrinter::PdfFormat);
    QPrintDialog dialog(&m_Printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (platform::showModal(&dialog) != QDialog::Accepted) {
        *cancelled = true;
        return false;
    }
    // Without a printer the output can only be a file, and without a file name there is nowhere to
    // write it.
    if (m_Printer.outputFormat() == QPrinter::PdfFormat && m_Printer.outputFileName().isEmpty()) {
        *error = QStringLiteral("No printer is installed.");
        return false;
    }
    if (m_Printer.outputFormat() == QPrinter::NativeFormat &&
        !QPrinterInfo::availablePrinterNames().contains(m_Printer.printerName())) {
        printerProblem(3);
        *cancelled = true; // said already
        return false;
    }
    // Set again after the format and the dialog have had their turn at the printer, since the
    // document is laid out from the paper's corner.
    m_Printer.setFullPage(true);
    // From 1 to 0 stands for the whole document and is kept unless the dialog asks for a range or
    // the current page.
    int from = 1, to = 0;
    if (m_Printer.printRange() == QPrinter::PageRange) {
        from = m_Printer.fromPage();
        to = m_Printer.toPage();
    } else if (m_Printer.printRange() == QPrinter::CurrentPage) {
        from = to = std::max(1, vspMain->currentPage());
    }
    // Qt's printer to a PDF file reports no failed write (a full disk left an empty file, and no word): the
    // file is written as every PDF export is, beside the old one, and put in its place once it is whole.
    if (m_Printer.outputFormat() == QPrinter::PdfFormat)
        return Save_As_PDF(m_Document, m_Printer.outputFileName(), error, from, to, m_Printer.pageLayout());
    QPainter painter;
    if (!painter.begin(&m_Printer)) {
        printerProblem(4);
        *cancelled = true;
        return false;
    }
    const bool ok = m_Document.paintAll(painter, &m_Printer, from, to);
    // painter.end() comes first so that it runs even when painting failed. Testing ok before it
    // would skip the call and lose its result.
    if (!painter.end() || !ok || m_Printer.printerState() == QPrinter::Error) {
        *error = QStringLiteral("The printer did not finish the document.");
        return false;
    }
    return true;
}

// Shows the message for codes 3, 4 and 6; any other code returns without a word.
void frmPrint::printerProblem(int code)
{
    QString text;
    if (code == 3)
        text = QLatin1Char('\'') + m_Printer.printerName() + QStringLiteral("' is not available.");
    else if (code == 4)
        text = QLatin1Char('\'') + m_Printer.printerName() + QStringLiteral("' is not responding.");
    else if (code == 6)
        text = QStringLiteral("Cannot start a new document while another document is being created.");
    else
        return;
    MessageBox::show(text + paragraphBreak() +
                         QStringLiteral("Please check your printer connections and settings and try again."),
                     MessageBox::Exclamation);
}

// A document without pages is passed over silently. m_Printing covers the whole of printToPrinter,
// because its modal dialog keeps handling events and a second request could arrive meanwhile.
// After a successful print the Close button reads "Done".
void frmPrint::Print_Document()
{
    sound(m_Ready, 9);
    // A second Print while the first one's dialog or pages are still underway.
    if (m_Printing) {
        printerProblem(6);
        return;
    }
    platform::setMousePointer(platform::MousePointer::Hourglass);
    if (m_Document.pageCount(&m_Printer) > 0) {
        QString error;
        bool cancelled = false;
        m_Printing = true;
        const bool printed = printToPrinter(&error, &cancelled);
        m_Printing = false;
        if (!printed && !cancelled)
            MessageBox::show(QStringLiteral("Unable to print at this time.") + paragraphBreak() +
                                 QStringLiteral("ERROR = ") + error + paragraphBreak() +
                                 QStringLiteral("Please check your printer connections and settings and try again."),
                             MessageBox::Exclamation);
        else if (!cancelled)
            cmdButton[3]->setText(QStringLiteral("Done"));
    }
    platform::setMousePointer(platform::MousePointer::Default);
}

// Copies the current page as a picture, without the margin guides, since those are on only while
// the preview paints.
void frmPrint::Copy_Page()
{
    sound(m_Ready, 9);
    platform::setMousePointer(platform::MousePointer::Hourglass);
    QClipboard *clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(m_Document.pageImage(std::max(1, vspMain->currentPage()), 96));
    platform::setMousePointer(platform::MousePointer::Default);
}

// Answers the letters marked in the captions of the Copy and Print toolbar buttons.
void frmPrint::keyPressEvent(QKeyEvent *event)
{
    const bool alt = event->modifiers() & Qt::AltModifier;
    if (alt && event->key() == Qt::Key_O) {
        Copy_Page();
        return;
    }
    if (alt && event->key() == Qt::Key_P) {
        Print_Document();
        return;
    }
    QDialog::keyPressEvent(event); // Escape closes
}

// Watches the preview's viewport: a click steps the zoom in the percentage modes, and a resize
// fits the page or pair again.
bool frmPrint::eventFilter(QObject *watched, QEvent *event)
{
    return platform::runFilter(this, [&]() -> bool {
        const bool percentage = m_ZoomIndex >= 0 && m_ZoomIndex <= 7;
        if (event->type() == QEvent::MouseButtonPress && m_Ready == 1) {
            // In the fitted modes the click is left to the preview.
            if (!percentage)
                return false;
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // The list runs from large to small, so zooming in means a lower index: at 100% (3) a
            // left click gives 2, 150%, and any other button gives 4, 75%. Past either end it only
            // beeps.
            const int next = mouse->button() == Qt::LeftButton ? m_ZoomIndex - 1 : m_ZoomIndex + 1;
            if (next < 0 || next > 7) {
                QApplication::beep();
            } else {
                // Goes through the list, whose handler calls setZoom, so the list and the preview
                // stay in step.
                cboZoom->setCurrentIndex(next);
            }
            return true;
        }
        if (event->type() == QEvent::Resize)
            fitPages(vspMain->currentPage());
        if (event->type() == QEvent::MouseMove)
            vspMain->setToolTip(percentage ? QStringLiteral("Left Click to Zoom In or Right-Click to Zoom Out")
                                           : QString());
        return QDialog::eventFilter(watched, event);
    });
}

// Stores what readLayout and Form_Load read back, in the same forms; a change to one side needs
// the same change on the other.
void frmPrint::writeLayout()
{
    writeSetting("DeviceName", m_Printer.printerName());
    writeSetting("PaperSize", m_PaperSize);
    // With m_OrientationFixed at -1 both stored orientation values stay as they were; otherwise
    // they are written as a pair.
    if (m_OrientationFixed != -1) {
        writeSetting("Orientation", m_Orientation == QPageLayout::Landscape ? 1 : 0);
        writeSetting("OrientationChosen", m_PageSetupChosen ? -1 : 0);
    }
    // Two decimals with a decimal point: 0.5 is stored as 0.50.
    const auto inches = [](double v) { return QString::number(v, 'f', 2); };
    writeSetting("MarginLeft", inches(m_MarginsInches.left()));
    writeSetting("MarginRight", inches(m_MarginsInches.right()));
    writeSetting("MarginTop", inches(m_MarginsInches.top()));
    writeSetting("MarginBottom", inches(m_MarginsInches.bottom()));
    writeSetting("ShowMargins", chkShowMargins->isChecked() ? -1 : 0);
    // Back to the stored range of 1 to 3: center, held as 1, is written as 2.
    writeSetting("Alignment", m_Alignment + 1);
    writeSetting("ZoomMode", cboZoom->currentIndex());
    writeSetting("TableBorderMode", m_TableBorderMode);
    writeSetting("PageBorderMode", m_PageBorderMode);
    writeFont("Title", m_TitleFont);
    writeFont("Header", m_HeaderFont);
    writeFont("Body", m_BodyFont);
}

// The cleanup runs on the first call only; later calls go straight to the base class.
void frmPrint::done(int result)
{
    if (!m_Closed) {
        m_Closed = true;
        platform::setMousePointer(platform::MousePointer::Hourglass);
        // Left set, an export flag would make the next job look like an export.
        g_ExportPDF = g_ExportHTML = g_ExportRTF = g_ExportDOC = 0;
        // Only a preview that finished loading saves its layout and place, so a hidden job leaves
        // the user's settings alone here.
        if (m_Ready == 1) {
            hide();
            writeLayout();
            core::mainWindow().setToolbarButtonToolTip(QStringLiteral("print"),
                                                       printToolTip(QStringLiteral("Print"), printerName()));
            core::Window_Position_Save(this);
            core::Window_Size_Save(this);
            core::Play_Sound(11);
        }
        g_PrintTitle.clear();
        platform::setMousePointer(platform::MousePointer::Default);
    }
    QDialog::done(result);
}

} // namespace vtx::output
