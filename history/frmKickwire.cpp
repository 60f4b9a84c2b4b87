/*
 * Builds a newspaper-style page in the constructor, then fills it from the weekly datafile one
 * issue at a time. Load_Window sets the link colour and the close picture, and Fill_Lists loads
 * the issue dates and selects the first. That selection drives the rest: the combo's index change
 * runs issueChosen, which calls Show_Issue for the texts and then sets the caption and the rights
 * notice. The section numbers 0, 1 and 2 tie together the toolbars, their KickwireSection owners,
 * the panes and the print titles, so they must keep the same order throughout.
 */
#include "history/frmKickwire.h"

#include "core/Controls.h"
#include "core/Datafiles.h"
#include "core/ImageLists.h"
#include "core/ListViews.h"
#include "core/Toolbars.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "frames/RichTextPane.h"
#include "platform/db/Database.h"
#include "platform/ui/Colors.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WrappedLabel.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>

namespace vtx::history {

namespace c = vtx::core;
namespace db = platform::db;

// A column of the page as its toolbar's owner: copy, print and preview act on its rich text.
class KickwireSection : public frames::ToolbarOwner {
public:
    // Holds a plain pointer to the window, which owns this object through m_Sections. It stores no
    // text or pane of its own: both are looked up by section number when asked for, so a print
    // title follows the issue then selected.
    KickwireSection(frmKickwire *window, int section) : m_window(window), m_section(section) {}

protected:
    QWidget *exportTarget(platform::ToolBar *) const override { return m_window->sectionPane(m_section); }
    QString documentTitle() const override { return m_window->sectionTitle(m_section); }
    int rawTitle() const override { return 0; }

private:
    frmKickwire *m_window;
    int m_section;
};

namespace {

// Sizes are fractional points such as 8.25 and 39.75, hence setPointSizeF; the integer setter
// would drop the fraction.
QFont pageFont(const char *family, double points, bool bold = false, bool italic = false)
{
    QFont f{QLatin1String(family)};
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// A black rule made from a filled frame. The palette colour only paints because autoFillBackground
// is on. A vertical rule is 2 pixels wide at any resolution, while a horizontal one is scaled from
// 90 twips, which is 6 pixels at 96 dpi.
QFrame *bar(QWidget *parent, bool vertical)
{
    auto *b = new QFrame(parent);
    b->setAutoFillBackground(true);
    QPalette p = b->palette();
    p.setColor(QPalette::Window, Qt::black);
    b->setPalette(p);
    if (vertical)
        b->setFixedWidth(2);
    else
        b->setFixedHeight(platform::twipsToPixelsY(90));
    return b;
}

// Indexed by section number, in the order sectionPane uses. The ampersand is doubled as Qt needs
// it in texts with mnemonics, so plain uses must halve it first.
const char *const kSections[] = {"Scores", "News && Commentary", "Games"};

} // namespace

frmKickwire::frmKickwire() : ReferenceWindow(QStringLiteral("frmKickwire"))
{
    m_IconID = 208;
    m_StandardToolbar = false;
    m_KeyPreview = true;
    // The base window's close button gives way to picClose in the masthead, which closes the
    // window from eventFilter.
    cmdClose->hide();
    QVBoxLayout *page = body();
    page->addWidget(bar(this, false));

    // Masthead
    auto *mast = new QHBoxLayout;
    auto *issue = new QVBoxLayout;
    cboPubDate = new QComboBox(this);
    cboPubDate->setObjectName(QStringLiteral("cboPubDate"));
    cboPubDate->setToolTip(QStringLiteral("Select Issue"));
    picClose = new QLabel(this);
    picClose->setToolTip(QStringLiteral("Close Window"));
    // A QLabel has no clicked signal, so its mouse presses and releases are caught in eventFilter.
    picClose->installEventFilter(this);
    auto *lblName = new QLabel(QStringLiteral("The Kickwire"), this);
    lblName->setFont(pageFont("Times New Roman", 8.25, false, true));
    lblName->setAlignment(Qt::AlignCenter);
    issue->addWidget(cboPubDate);
    issue->addWidget(picClose, 0, Qt::AlignCenter);
    issue->addWidget(lblName);
    mast->addLayout(issue);
    // The section flag with its dark red shadow behind it, 45 twips right and 75 down.
    auto *flag = new QWidget(this);
    auto *shpRect = new QWidget(flag);
    shpRect->setObjectName(QStringLiteral("shpRect"));
    shpRect->setAutoFillBackground(true);
    QPalette shadow = shpRect->palette();
    shadow.setColor(QPalette::Window, QColor(128, 0, 0));
    shpRect->setPalette(shadow);
    auto *lblSection = new QLabel(QStringLiteral("Football"), flag);
    lblSection->setObjectName(QStringLiteral("lblSection"));
    lblSection->setFont(pageFont("Arial", 39.75, true));
    lblSection->setAutoFillBackground(true);
    QPalette red = lblSection->palette();
    red.setColor(QPalette::Window, Qt::red);
    red.setColor(QPalette::WindowText, Qt::white);
    lblSection->setPalette(red);
    // The label must take its final size here, after its text and font are set: the shadow and the
    // flag's fixed size are both measured from it.
    lblSection->adjustSize();
    // At 96 dpi the offset is 3 pixels right and 5 down. The shadow has the label's size but
    // starts at this offset, so only a strip along the right and bottom edges shows. The flag is
    // made larger by the same amount, or that strip would be clipped.
    const QPoint offset(platform::twipsToPixelsX(45), platform::twipsToPixelsY(75));
    shpRect->setGeometry(QRect(offset, lblSection->size()));
    lblSection->raise();
    flag->setFixedSize(lblSection->size() + QSize(offset.x(), offset.y()));
    mast->addWidget(flag, 0, Qt::AlignTop);
    // Side 0 is the left header and side 1 the right; the vertical rule is added only before the
    // right one, so it falls between them.
    for (int side = 0; side < 2; ++side) {
        auto *box = new QVBoxLayout;
        // The heading on its line and its note in three, cut short there with "...", whole in their tool tips.
        auto *title = new platform::PlainLabel(this);
        title->setFont(pageFont("Arial", 11.25, true));
        auto *text = new platform::WrappedLabel(this);
        text->setFont(pageFont("Times New Roman", 9.75));
        text->setMostLines(3);
        title->setFixedWidth(platform::twipsToPixelsX(3850));
        text->setFixedWidth(platform::twipsToPixelsX(3850));
        box->addWidget(title);
        box->addWidget(text, 1);
        if (side == 1)
            mast->addWidget(bar(this, true));
        mast->addLayout(box);
        (side == 0 ? lblLeftHeaderTitle : lblRightHeaderTitle) = title;
        (side == 0 ? lblLeftHeader : lblRightHeader) = text;
    }
    page->addLayout(mast);
    page->addWidget(bar(this, false));

    // Takes the size in twips and fixes it, so a long text scrolls inside its pane instead of
    // stretching the page.
    const auto pane = [this](int width, int height) {
        auto *p = new frames::RichTextPane(this);
        p->setReadOnly(true);
        p->setFixedSize(platform::twipsToPixelsX(width), platform::twipsToPixelsY(height));
        return p;
    };
    // The columns wrap at a width of their own from the start, so an issue's text is laid out at it once.
    const auto wrapped = [](frames::RichTextPane *p) {
        // The 260 twips are a margin kept inside the pane: at 96 dpi the main story is 528 pixels
        // wide and wraps at about 511. The floor of 1 keeps the width positive. Show_Issue works
        // out the same width again, so the two must change together.
        p->rtbText->setLineWrapMode(QTextEdit::FixedPixelWidth);
        p->rtbText->setLineWrapColumnOrWidth(std::max(1, p->width() - platform::twipsToPixelsX(260)));
    };
    rtfHeadline = pane(13350, 615);
    page->addWidget(rtfHeadline);

    auto *columns = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    lblScores = new QLabel(QStringLiteral("Scores of Note"), this);
    lblScores->setFont(pageFont("Arial", 11.25, true));
    rtfScores = pane(2500, 5970);
    left->addWidget(lblScores);
    left->addWidget(bar(this, false));
    left->addWidget(rtfScores);
    columns->addLayout(left);
    columns->addWidget(bar(this, true));
    rtfMainStory = pane(7920, 6380);
    columns->addWidget(rtfMainStory, 0, Qt::AlignTop);
    columns->addWidget(bar(this, true));
    auto *right = new QVBoxLayout;
    lblGames = new QLabel(QStringLiteral("Games of Note"), this);
    QFont games = pageFont("Arial", 11.25, true);
    games.setUnderline(true);
    lblGames->setFont(games);
    lblGames->setToolTip(QStringLiteral("View This Week's Schedule"));
    lblGames->setCursor(Qt::PointingHandCursor);
    // As with picClose, the hover colours and the click on this label are handled in eventFilter.
    lblGames->installEventFilter(this);
    rtfGames = pane(2500, 5970);
    right->addWidget(lblGames);
    right->addWidget(bar(this, false));
    right->addWidget(rtfGames);
    columns->addLayout(right);
    page->addLayout(columns);
    for (frames::RichTextPane *p : {rtfScores, rtfMainStory, rtfGames})
        wrapped(p);

    // The section toolbars under their columns, the rights notice between.
    auto *bottom = new QHBoxLayout;
    // The loop index is the section number, so toolbar i acts on the pane that sectionPane(i)
    // returns. The owner is created first because the toolbar is handed a plain pointer to it, and
    // m_Sections keeps it alive.
    for (int i = 0; i < 3; ++i) {
        m_Sections[size_t(i)] = std::make_unique<KickwireSection>(this, i);
        tbrExportCopy[i] = addStandardToolbar(true, m_Sections[size_t(i)].get(), this);
        tbrExportCopy[i]->buttons().item(QStringLiteral("export")).setVisible(false);
        // Three buttons under their column: the toolbar takes their width, not the row's.
        tbrExportCopy[i]->setFixedWidth(platform::twipsToPixelsX(1600));
        // Tool tips here show a single ampersand: "News && Commentary" becomes "Copy - News &
        // Commentary".
        const QString name = QString::fromUtf8(kSections[i]).replace(QLatin1String("&&"), QLatin1String("&"));
        tbrExportCopy[i]->buttons().item(QStringLiteral("copy")).setToolTipText(QLatin1String("Copy - ") + name);
        tbrExportCopy[i]->buttons().item(QStringLiteral("print")).setToolTipText(QLatin1String("Print - ") + name);
        tbrExportCopy[i]->buttons().item(QStringLiteral("printpreview"))
            .setToolTipText(QLatin1String("Print Preview - ") + name);
    }
    lblCopyright = new QLabel(this);
    lblCopyright->setFont(pageFont("Arial", 6.75));
    bottom->addWidget(tbrExportCopy[0]);
    bottom->addSpacing(platform::twipsToPixelsX(300));
    bottom->addWidget(lblCopyright, 1);
    bottom->addWidget(tbrExportCopy[1]);
    bottom->addSpacing(platform::twipsToPixelsX(300));
    bottom->addWidget(tbrExportCopy[2]);
    page->addLayout(bottom);

    connectCombo(cboPubDate, nullptr);
    // Fires on changes made by code as well as by the user, which is how Fill_Lists gets the first
    // issue shown without calling issueChosen itself.
    platform::connectHandler(cboPubDate, &QComboBox::currentIndexChanged, this, [this] { issueChosen(); });
}

// Defined here, where KickwireSection is a complete type. The header only declares that class, and
// unique_ptr needs the full definition to delete it.
frmKickwire::~frmKickwire() = default;

void frmKickwire::Load_Window()
{
    // Must come before g_LinkColor is used just below; eventFilter later reads the same colour and
    // its hover partner.
    c::Read_Link_Colors();
    QPalette link = lblGames->palette();
    link.setColor(QPalette::WindowText, platform::colorFromValue(c::g_LinkColor));
    lblGames->setPalette(link);
    picClose->setPixmap(c::mainImageLists().imlMisc32.picture(7));
}

void frmKickwire::Fill_Lists()
{
    {
        // Without the blocker, adding the first item to the empty combo would make it current and
        // load an issue while the list is still being filled. It is lifted at the end of this
        // block, before the first issue is selected.
        const QSignalBlocker quiet(cboPubDate);
        cboPubDate->clear();
        try {
            db::Recordset table =
                c::g_WeeklyDatafile.openRecordset(QStringLiteral("Scoop"), db::RecordsetType::Dynaset);
            // Descending order puts the newest issue at index 0, and issueChosen treats every
            // other index as a back issue.
            table.setSort(QStringLiteral("[Date] DESC"));
            const QLocale english(QLocale::English);
            for (db::Recordset rs = table.openRecordset(); !rs.eof(); rs.moveNext()) {
                const QDateTime date = rs.value(QStringLiteral("Date")).toDateTime();
                // The item shows the English date, but carries the date and time as read from the
                // table. Show_Issue passes that stored value to its query, so the display format
                // can change without affecting the lookup.
                cboPubDate->addItem(english.toString(date.date(), QStringLiteral("MMMM d, yyyy")), date);
            }
        } catch (const db::DbError &) {
        }
        // Clearing the selection while signals are still blocked makes the later move to index 0 a
        // real change. If the index were already 0, setting it again would emit nothing and the
        // page would stay empty.
        cboPubDate->setCurrentIndex(-1);
    }
    // With no issues, or when the table can't be read, nothing is selected and the page stays as
    // the constructor built it.
    if (cboPubDate->count() > 0)
        cboPubDate->setCurrentIndex(0);
}

void frmKickwire::issueChosen()
{
    // An index of -1 means no issue is selected, so there is no date to look up or to put in the
    // caption.
    if (cboPubDate->currentIndex() < 0)
        return;
    platform::setMousePointer(platform::MousePointer::Hourglass);
    Show_Issue();
    const QDate date = cboPubDate->currentData().toDateTime().date();
    // The newest issue reads like "Kickwire - Week of Monday, September 4, 2000"; an older one has
    // "  [Back Issue]" added.
    m_Caption = QLatin1String("Kickwire - Week of ") +
                QLocale(QLocale::English).toString(date, QStringLiteral("dddd, MMMM d, yyyy"));
    if (cboPubDate->currentIndex() != 0)
        m_Caption += QLatin1String("  [Back Issue]");
    platform::setWindowTitleText(this, m_Caption);
    // The year range ends with the issue's own year, not today's: an issue from 2004 shows
    // 2000-2004.
    lblCopyright->setText(QString::fromUtf8("Copyright \xC2\xA9 2000-") + QString::number(date.year()) +
                          QLatin1String(" Tolvar Software.  All rights reserved.  Sample column."));
    platform::setMousePointer(platform::MousePointer::Default);
}

void frmKickwire::Show_Issue()
{
    // The fields are gathered here first and the widgets filled afterwards. If the query fails or
    // finds no row, the map stays empty and each widget is given an empty text, so the previous
    // issue doesn't linger under the new date.
    QVariantMap row;
    try {
        db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_SCOOP"));
        q.setParameter(QStringLiteral("dater"), cboPubDate->currentData());
        db::Recordset rs = q.openRecordset(db::RecordsetType::Dynaset);
        if (!rs.eof())
            for (const char *f : {"LeftHeaderTitle", "LeftHeader", "RightHeaderTitle", "RightHeader", "Headline",
                                  "MainStory", "Scores", "Games"})
                row.insert(QLatin1String(f), rs.value(QLatin1String(f)));
    } catch (const db::DbError &) {
    }
    const auto text = [&](const char *f) { return row.value(QLatin1String(f)).toString(); };
    rtfHeadline->hide();
    platform::setLineText(lblLeftHeaderTitle, text("LeftHeaderTitle"));
    lblLeftHeader->setText(text("LeftHeader"));
    platform::setLineText(lblRightHeaderTitle, text("RightHeaderTitle"));
    lblRightHeader->setText(text("RightHeader"));
    rtfHeadline->setRtf(text("Headline").toUtf8());
    rtfMainStory->setRtf(text("MainStory").toUtf8());
    rtfScores->setRtf(text("Scores").toUtf8());
    rtfGames->setRtf(text("Games").toUtf8());
    rtfHeadline->show();
    // Each column wraps 260 twips inside its box, and inside its scroll bar when it shows one.
    for (frames::RichTextPane *p : {rtfScores, rtfMainStory, rtfGames}) {
        QTextEdit *box = p->rtbText;
        // Starts from the pane's full width for each issue, so a column narrowed for a scroll bar
        // gets its room back when the next text is short enough.
        int width = p->width() - platform::twipsToPixelsX(260);
        if (c::Has_Vertical_Scrollbar(box))
            width -= platform::twipsToPixelsX(c::g_VScrollWidth);
        // Each change lays the whole text out again.
        if (box->lineWrapColumnOrWidth() != std::max(1, width))
            box->setLineWrapColumnOrWidth(std::max(1, width));
        // Brought to its caret while the window is still unshown and small, the view can stop off its first line.
        box->verticalScrollBar()->setValue(0);
    }
}

// Any number other than 0 or 1 gives the games pane.
frames::RichTextPane *frmKickwire::sectionPane(int section) const
{
    return section == 0 ? rtfScores : section == 1 ? rtfMainStory : rtfGames;
}

QString frmKickwire::sectionTitle(int section) const
{
    // Scores and games take their names from the labels on the page, so changing a label's text
    // also changes the printed title. For the scores it reads "Kickwire - Scores of Note", with
    // the issue date in brackets on the next line. The main story also gets the headline as plain
    // text, because the headline sits in a pane of its own that is not part of the section.
    const QString name = section == 0   ? lblScores->text()
                         : section == 1 ? QStringLiteral("College Football News & Commentary")
                                        : lblGames->text();
    QString title = QLatin1String("Kickwire - ") + name + QLatin1String("\n(") + cboPubDate->currentText() +
                    QLatin1Char(')');
    if (section == 1)
        title += c::g_CrLf2 + rtfHeadline->rtbText->toPlainText();
    return title;
}

void frmKickwire::sectionClick(int section, const QString &key)
{
    // The section must be 0 to 2, since it indexes the toolbar array directly.
    toolbarButtonClick(tbrExportCopy[size_t(section)], key);
}

bool frmKickwire::eventFilter(QObject *watched, QEvent *event)
{
    return platform::runFilter(this, [&]() -> bool {
        if (watched == picClose) {
            if (event->type() == QEvent::MouseButtonPress) {
                // Picture 8 is shown while the button is held, and the release puts back picture
                // 7, the one set in Load_Window. The press is not swallowed and goes on to the
                // base class.
                picClose->setPixmap(c::mainImageLists().imlMisc32.picture(8));
            } else if (event->type() == QEvent::MouseButtonRelease) {
                picClose->setPixmap(c::mainImageLists().imlMisc32.picture(7));
                close();
                // Returning true ends the handling of this release here, so the base filter and
                // the label don't get it after close().
                return true;
            }
        } else if (watched == lblGames) {
            // This is a copy of the label's palette, so a colour change shows only once it is set
            // back on the label.
            QPalette p = lblGames->palette();
            if (event->type() == QEvent::Enter) {
                p.setColor(QPalette::WindowText, platform::colorFromValue(c::g_LinkHoverColor));
                lblGames->setPalette(p);
            } else if (event->type() == QEvent::Leave) {
                p.setColor(QPalette::WindowText, platform::colorFromValue(c::g_LinkColor));
                lblGames->setPalette(p);
            } else if (event->type() == QEvent::MouseButtonRelease) {
                c::Show_Window(QStringLiteral("frmThisWeeksGames"));
                return true;
            }
        }
        return ReferenceWindow::eventFilter(watched, event);
    });
}

} // namespace vtx::history
