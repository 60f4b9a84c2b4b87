#include "history/frmConferences.h"

#include "core/Conferences.h"
#include "core/Controls.h"
#include "core/Datafiles.h"
#include "core/ListViews.h"
#include "core/Lookups.h"
#include "core/Placement.h"
#include "core/SoundEvents.h"
#include "core/Toolbars.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "frames/ConferencePicker.h"
#include "history/ConferenceFacts.h"
#include "history/NationalChampions.h"
#include "platform/db/Database.h"
#include "platform/ui/Colors.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/LabelFit.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WrappedLabel.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace vtx::history {

namespace c = vtx::core;

namespace {

using namespace frames::align;

// Four membership columns; the fourth takes what the others leave.
const frames::Columns kConferenceColumns = {
    {"Charter Members", 3300, L},
    {"Members Added", 3300, L},
    {"Members Who Left", 3300, L},
    {"Current Members", 3300, L},
};

constexpr int kRows = 18;

QString conferenceField(const QHash<QString, QVariant> &row, const char *name)
{
    return row.value(QString::fromLatin1(name)).toString();
}

bool isNull(const QHash<QString, QVariant> &row, const char *name)
{
    return row.value(QString::fromLatin1(name)).isNull();
}

} // namespace

frmConferences::frmConferences() : ReferenceWindow(QStringLiteral("frmConferences"))
{
    m_IconID = 206;
    lsvMain = addList(
        QStringLiteral("lsvMain"), kConferenceColumns, 0, [] {}, frames::TeamIcons::Small);
    lsvMain->setFixedSize(platform::twipsToPixelsX(13600), platform::twipsToPixelsY(4200));

    // The conference's name from the datafile: cut short in the banner's room, whole in its tool tip.
    lblConfName = new platform::ElidedLabel(this);
    lblConfName->setObjectName(QStringLiteral("lblConfName"));
    QFont banner = lblConfName->font();
    banner.setBold(true);
    banner.setPointSizeF(banner.pointSizeF() * 1.4);
    lblConfName->setFont(banner);

    cbxConference = new frames::ConferencePicker(this);
    cbxConference->setToolTip(QStringLiteral("Select Conference"));
    connect(cbxConference, &frames::ConferencePicker::conferenceChosen, this, [this] {
        if (m_Ready != 1)
            return;
        platform::setMousePointer(platform::MousePointer::Hourglass);
        refillKeepingRows([this] { Fill_Conference_Information(); });
        platform::setMousePointer(platform::MousePointer::Default);
    });

    auto *panels = new QHBoxLayout;
    panels->addWidget(makeFacts(), 1);
    panels->addWidget(makeContactPanel(0));
    panels->addWidget(makeContactPanel(1));

    auto makeButton = [this](const char *caption, const char *window) {
        auto *button = new QPushButton(QString::fromLatin1(caption), this);
        const QString name = QString::fromLatin1(window);
        platform::connectHandler(button, &QPushButton::clicked, this, [this, name] { openForConference(name); });
        return button;
    };
    cmdCompositeSchedule = makeButton("C&omposite Schedule...", "frmConferenceCompositeSchedule");
    cmdHistoricChamps = makeButton("C&hampions...", "frmConferenceChamps");
    cmdHistoricStandings = makeButton("Historic &Standings...", "frmStandings");
    cmbAllTimeRecords = makeButton("&All-Time Records...", "frmAllTime");
    cmdVsConferences = makeButton("&vs. Conferences...", "frmConferenceVsConferences");
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b :
         {cmdCompositeSchedule, cmdHistoricChamps, cmdHistoricStandings, cmbAllTimeRecords, cmdVsConferences})
        buttons->addWidget(b);
    buttons->addStretch(1);

    body()->addWidget(lblConfName);
    body()->addLayout(panels);
    body()->addWidget(lsvMain);
    body()->addLayout(buttons);
    // Long facts wrap within a screen's width.
    setMaximumWidth(platform::twipsToPixelsX(15000));
}

QWidget *frmConferences::makeFacts()
{
    auto *box = new QWidget(this);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    // Each fact keeps the room of its most lines, so that every conference shows in a window of one size; a
    // longer text is cut short with "...", whole in the tool tip.
    auto pair = [&](int row, const QString &caption, QLabel *&captionLabel, QLabel *&value, int lines) {
        captionLabel = new platform::PlainLabel(caption, box);
        auto *wrapped = new platform::WrappedLabel(box);
        wrapped->setMostLines(lines);
        wrapped->setMaximumWidth(platform::twipsToPixelsX(3600));
        platform::keepLines(wrapped, lines);
        value = wrapped;
        grid->addWidget(captionLabel, row, 0, Qt::AlignTop | Qt::AlignLeft);
        // Not aligned in its cell: the column's width and the wrapped text's height come from the layout.
        grid->addWidget(value, row, 1);
    };
    QLabel *foundedLbl = nullptr, *membershipLbl = nullptr;
    pair(0, QStringLiteral("Founded:"), foundedLbl, lblFounded, 1);
    pair(1, QStringLiteral("Original name:"), lblOriginalNameLbl, lblOriginalName, 1);
    pair(2, QStringLiteral("Membership:"), membershipLbl, lblMembership, 1);
    pair(3, QStringLiteral("Divisions:"), lblDivisionsLbl, lblDivisions, 2);
    pair(4, QStringLiteral("Nat'l Champs:"), lblChampsLbl, lblChamps, 2);
    pair(5, QStringLiteral("Bowl tie-ins:"), lblBowlsLbl, lblBowls, 4);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(6, 1);
    lblChampsLbl->setObjectName(QStringLiteral("lblChampsLbl"));
    lblChampsLbl->installEventFilter(this);
    box->setMinimumWidth(platform::twipsToPixelsX(4200));
    return box;
}

void frmConferences::Load_Window()
{
    c::Read_Link_Colors();
    c::Load_ImageList_Strip(&imlConferenceLogos,
                            c::Pick_By_Color_Depth(QStringLiteral("fulllc16.dll"), QStringLiteral("fulllc32.dll")), 11);
    // The independents have no office: a division opens its conference, the independents the first one.
    const int start = c::g_CurrentConferenceID == 120 ? 10 : c::g_CurrentConferenceID / 10 * 10;
    cbxConference->fill(start,
                        {.collapsed = true, .withExtras = false, .withCustom = false, .withIndependents = false});
    topRow()->addSpacing(12);
    topRow()->addWidget(cbxConference);
    c::Flatten_Column_Headers(lsvMain);
}

void frmConferences::Add_Window_Buttons(platform::ToolBar *toolbar)
{
    addToolbarSeparator(toolbar);
    addToolbarButton(toolbar, QStringLiteral("graphs"), 16, QStringLiteral("&Graphical Standings && Stats"));
}

void frmConferences::ownButtonClick(const QString &key)
{
    if (key != QLatin1String("graphs"))
        return;
    const int mode = c::g_StatisticsMode;
    const int conference = c::g_CurrentConferenceID;
    c::g_CurrentConferenceID = cbxConference->conferenceId();
    c::g_StatisticsMode = 0;
    c::Show_Window(QStringLiteral("frmGraphics"));
    c::g_StatisticsMode = mode;
    c::g_CurrentConferenceID = conference;
}

void frmConferences::openForConference(const QString &window)
{
    const int conference = c::g_CurrentConferenceID;
    c::g_CurrentConferenceID = m_Conference;
    c::Play_Sound(9);
    c::Show_Window(window);
    c::g_CurrentConferenceID = conference;
}

QString frmConferences::documentTitle() const
{
    return lblConfName->fullText().trimmed() + QLatin1String(" Membership History");
}

bool frmConferences::eventFilter(QObject *watched, QEvent *event)
{
    return platform::runFilter(this, [&]() -> bool {
        if (watched == lblChampsLbl) {
            const bool link = lblChampsLbl->isEnabled();
            switch (event->type()) {
            case QEvent::Enter:
                if (link) {
                    c::Set_Hand_Cursor(this, -1);
                    platform::setTextColour(lblChampsLbl, platform::colorFromValue(c::g_LinkHoverColor));
                }
                break;
            case QEvent::Leave:
                c::Set_Hand_Cursor(this, 0);
                if (link)
                    platform::setTextColour(lblChampsLbl, platform::colorFromValue(c::g_LinkColor));
                break;
            case QEvent::MouseButtonRelease:
                if (link) {
                    g_NationalChampsConferenceID = m_Conference;
                    c::Play_Sound(9);
                    c::Show_Window(QStringLiteral("frmConferenceNationalChampions"));
                }
                return true;
            default:
                break;
            }
        }
        return ReferenceWindow::eventFilter(watched, event);
    });
}

void frmConferences::showLogo()
{
    // The logo is drawn once into a picture of the window's colour that stands behind the rows. The picture
    // covers the whole list, since a smaller one would repeat as tiles behind the rows; the logo sits in its
    // bottom right corner, below and beside the names the rows list from the top left.
    QPixmap picture(lsvMain->size());
    picture.fill(palette().color(QPalette::Base));
    {
        QPainter painter(&picture);
        const QSize logo = imlConferenceLogos.imageSize();
        const QSize shown = lsvMain->size() - QSize(2 * lsvMain->frameWidth(),
                                                    2 * lsvMain->frameWidth() + lsvMain->header()->sizeHint().height());
        imlConferenceLogos.draw(painter, cbxConference->currentIndex() + 1,
                                shown.width() - logo.width() - platform::twipsToPixelsX(100),
                                shown.height() - logo.height() - platform::twipsToPixelsY(100));
    }
    QPalette pal = lsvMain->viewport()->palette();
    pal.setBrush(QPalette::Base, QBrush(picture));
    lsvMain->viewport()->setPalette(pal);
}

void frmConferences::Fill_Conference_Information()
{
    m_Conference = cbxConference->conferenceId();
    showLogo();

    // Bowl tie-ins.
    QList<BowlTieIn> bowls;
    try {
        platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_CONFERENCE_BOWL_TIE_INS"));
        q.setParameter(QStringLiteral("ConfID"), m_Conference);
        platform::db::Recordset rs = q.openRecordset(platform::db::RecordsetType::ForwardOnly);
        for (; !rs.eof(); rs.moveNext())
            bowls.append(
                {rs.value(QStringLiteral("Conf ID 1")).toInt(), rs.value(QStringLiteral("Conf ID 1 Place")).toString(),
                 rs.value(QStringLiteral("Conf ID 2")).toInt(), rs.value(QStringLiteral("Conf ID 2 Place")).toString(),
                 rs.value(QStringLiteral("Short Name")).toString()});
    } catch (const platform::db::DbError &) {
        bowls.clear();
    }
    lblBowls->setText(bowlTieInsText(m_Conference, bowls));
    lblBowlsLbl->setEnabled(!bowls.isEmpty());

    // The conference's own row.
    QHash<QString, QVariant> row;
    try {
        platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("CONFERENCE_INFO_QUERY"));
        q.setParameter(QStringLiteral("ConferenceID"), m_Conference);
        platform::db::Recordset rs = q.openRecordset(platform::db::RecordsetType::ForwardOnly);
        if (!rs.eof())
            for (int i = 0; i < rs.fieldCount(); ++i)
                row.insert(rs.fieldName(i), rs.value(i));
    } catch (const platform::db::DbError &) {
        row.clear();
    }
    const QString medium = conferenceField(row, "Medium Name");
    cmdCompositeSchedule->setToolTip(QLatin1String("View ") + QString::number(c::g_SeasonYear) + QLatin1Char(' ') +
                                     medium + QLatin1String(" Composite Schedule"));
    cmdHistoricChamps->setToolTip(QLatin1String("View ") + medium + QLatin1String(" Historic Conference Champions"));
    cmdHistoricStandings->setToolTip(QLatin1String("View ") + medium + QLatin1String(" Historic Conference Standings"));
    cmbAllTimeRecords->setToolTip(QLatin1String("View ") + medium + QLatin1String(" All-Time Team Records"));
    cmdVsConferences->setToolTip(QLatin1String("View ") + medium +
                                 QLatin1String(" Historic Records Against Other Conferences"));
    platform::setWindowTitleText(this, caption());
    lblConfName->setFullText(QLatin1Char(' ') + conferenceField(row, "Full Name"));

    lblFounded->setText(conferenceField(row, "Founded"));
    const bool original = !isNull(row, "Original Name");
    lblOriginalName->setText(conferenceField(row, "Original Name"));
    lblOriginalNameLbl->setEnabled(original);
    lblOriginalName->setEnabled(original);
    lblMembership->setText(conferenceField(row, "Team Count") + QLatin1String(" teams in football"));

    QStringList divisions;
    if (row.value(QStringLiteral("Divisions")).toBool())
        for (const char *n : {"1", "2", "3"}) {
            const QString name = QLatin1String("Division ") + QLatin1String(n);
            if (!row.value(name).isNull())
                divisions << row.value(name).toString() + QLatin1String(" (") +
                                 row.value(name + QLatin1String(" Count")).toString() + QLatin1Char(')');
        }
    lblDivisions->setText(divisions.join(QStringLiteral(", ")));
    lblDivisionsLbl->setEnabled(!divisions.isEmpty());
    lblDivisions->setEnabled(!divisions.isEmpty());

    fillContacts(row);

    // National titles of today's members.
    int titles = 0;
    QString latest;
    try {
        platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("CONFERENCE_NATIONAL_CHAMPS"));
        q.setParameter(QStringLiteral("IDBottom"), m_Conference);
        q.setParameter(QStringLiteral("IDTop"), m_Conference + 9);
        platform::db::Recordset rs = q.openRecordset(platform::db::RecordsetType::Dynaset);
        for (; !rs.eof(); rs.moveNext()) {
            if (titles++ == 0)
                latest = rs.value(QStringLiteral("Team")).toString() + QLatin1String(", ") +
                         rs.value(QStringLiteral("year")).toString();
        }
    } catch (const platform::db::DbError &) {
        titles = 0;
    }
    QFont linkFont = lblChampsLbl->font();
    linkFont.setBold(titles > 0);
    linkFont.setUnderline(titles > 0);
    lblChampsLbl->setFont(linkFont);
    lblChampsLbl->setEnabled(titles > 0);
    lblChamps->setEnabled(titles > 0);
    if (titles > 0) {
        lblChamps->setText(QString::number(titles) + QLatin1String("  (Last: ") + latest + QLatin1Char(')') +
                           superOne());
        lblChamps->setProperty("tag", titles);
        lblChampsLbl->setText(QStringLiteral("Nat'l Champs:"));
        lblChampsLbl->setToolTip(QStringLiteral("Click for Full List of Conference's National Championships"));
        platform::setTextColour(lblChampsLbl, platform::colorFromValue(c::g_LinkColor));
    } else {
        lblChamps->clear();
        lblChampsLbl->setText(QLatin1String("Nat'l Champs") + superOne() + QLatin1Char(':'));
        lblChampsLbl->setToolTip(QString());
        platform::setTextColour(lblChampsLbl, QColor());
    }

    fillMembers(membershipEntries(conferenceField(row, "Charter")), membershipEntries(conferenceField(row, "Added")),
                membershipEntries(conferenceField(row, "Left")), row.value(QStringLiteral("Team Count")).toInt());
}

void frmConferences::fillMembers(const QStringList &charter, const QStringList &added, const QStringList &left,
                                 int teamCount)
{
    struct Member {
        int conference;
        QString name;
        int id;
    };
    QList<Member> members;
    try {
        platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("CONFERENCE_CURRENT_MEMBERS"));
        q.setParameter(QStringLiteral("IDBottom"), m_Conference);
        q.setParameter(QStringLiteral("IDTop"), m_Conference + 9);
        platform::db::Recordset rs = q.openRecordset(platform::db::RecordsetType::ForwardOnly);
        for (; !rs.eof(); rs.moveNext())
            members.append({rs.value(QStringLiteral("Conference ID")).toInt(),
                            rs.value(QStringLiteral("Varsitex Full Name")).toString(),
                            rs.value(QStringLiteral("ID")).toInt()});
    } catch (const platform::db::DbError &) {
        members.clear();
    }

    auto headers = lsvMain->columnHeaders();
    headers.item(1).setText(QLatin1String("Charter Members  (") + QString::number(charter.size()) + QLatin1Char(')'));
    headers.item(2).setText(QLatin1String("Members Added  (") + QString::number(added.size()) + QLatin1Char(')'));
    headers.item(3).setText(QLatin1String("Members Who Left  (") + QString::number(left.size()) + QLatin1Char(')'));
    QString current = QLatin1String("Current Members  (") + QString::number(teamCount) + QLatin1Char(')');

    const bool icons = c::g_TeamIcons == 1;
    const QHash<int, int> iconOf = icons ? c::Get_All_Icon_Numbers() : QHash<int, int>();
    // The schools of the membership entries by name (names compare without regard to case), read in one
    // pass rather than one look-up an entry.
    QHash<QString, int> schoolId;
    if (icons) {
        try {
            platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_ALL_TEAMS"));
            for (platform::db::Recordset rs = q.openRecordset(platform::db::RecordsetType::ForwardOnly); !rs.eof();
                 rs.moveNext())
                schoolId.insert(rs.value(QStringLiteral("Varsitex Full Name")).toString().toCaseFolded(),
                                rs.value(QStringLiteral("ID")).toInt());
        } catch (const platform::db::DbError &) {
            schoolId.clear();
        }
    }
    auto schoolIcon = [&](const QString &school) {
        const int id = schoolId.value(school.toCaseFolded(), 0);
        return id == 0 ? 120 : iconOf.value(id, 120);
    };
    lsvMain->listItems().clear();
    int lastDivision = 0;
    for (int r = 0; r < kRows; ++r) {
        const QString first = charter.value(r), second = added.value(r), third = left.value(r);
        // A row is a line of the conference's chart, whose columns list its schools side by side: another
        // conference's line is another row.
        platform::ListItem item =
            lsvMain->listItems().add(QStringLiteral("%1 line %2").arg(m_Conference).arg(r + 1), first);
        if (icons && !first.isEmpty())
            item.setSmallIcon(schoolIcon(first));
        item.setSubItem(1, second);
        item.setSubItem(2, third);
        if (icons && !second.isEmpty())
            item.listSubItems().item(1).setReportIcon(schoolIcon(entrySchool(second)));
        if (icons && !third.isEmpty())
            item.listSubItems().item(2).setReportIcon(schoolIcon(entrySchool(third)));
        if (r < members.size()) {
            const Member &m = members[r];
            item.setSubItem(3, m.name + divisionMark(m.conference));
            if (icons)
                item.listSubItems().item(3).setReportIcon(iconOf.value(m.id, 120));
            lastDivision = m.conference;
        } else {
            item.setSubItem(3, QString());
        }
        item.setSelected(false);
    }

    QString footnote = superOne() + QLatin1String(" Based on current conference membership.  ");
    const QString key = divisionFamilyKey(lastDivision);
    if (!key.isEmpty()) {
        current += QLatin1Char('*');
        footnote += key;
    }
    headers.item(4).setText(current);
    setFootnote(footnote);

    for (int r = lsvMain->listItems().count(); r >= 1; --r) {
        platform::ListItem item = lsvMain->listItems().item(r);
        if (item.text().isEmpty() && item.subItem(1).isEmpty() && item.subItem(2).isEmpty() &&
            item.subItem(3).isEmpty())
            lsvMain->listItems().remove(r);
    }
    stretchColumn(lsvMain, 4, kRows);
}

} // namespace vtx::history
