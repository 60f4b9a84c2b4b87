#include "teamproperties/SchoolInfoPane.h"

#include "core/Datafiles.h"
#include "core/DocumentViewer.h"
#include "core/Format.h"
#include "core/ImageLists.h"
#include "core/NumberFormat.h"
#include "core/SoundEvents.h"
#include "core/Toolbars.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "output/SafeLinks.h"
#include "output/WebLinks.h"
#include "platform/db/DbError.h"
#include "platform/rtf/Rtf.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/LabelFit.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WrappedLabel.h"
#include "teamproperties/CardLayout.h"
#include "teamproperties/ContactCards.h"
#include "teamproperties/SchoolFacts.h"
#include "teamproperties/frmTeamProperties.h"

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTextDocument>

namespace vtx::teamproperties {

namespace c = core;
using platform::twipsToPixelsX;
using platform::twipsToPixelsY;

namespace {

constexpr int kBarTwips = 2200;
// The map's own units (twips of the first map picture), shown at the picture box's size.
constexpr int kMapWidth = 5100;
constexpr int kMapHeight = 3100;


// A caption and a value on one row of a frame's grid; the value label is named.
QLabel *row(QGridLayout *body, int r, const QString &caption, const QString &name, int column = 0, bool wrapped = false)
{
    QWidget *parent = body->parentWidget();
    body->addWidget(addLabel(parent, name + QStringLiteral("Lbl"), caption), r, column, Qt::AlignTop);
    QLabel *value = wrapped ? addWrappedLabel(parent, name) : addLabel(parent, name);
    body->addWidget(value, r, column + 1, Qt::AlignTop);
    return value;
}

QString lyricsText(const QString &stored)
{
    // Lyrics may be stored as a rich-text document; the viewer shows their words in its own font.
    if (!stored.startsWith(QLatin1String("{\\rtf")))
        return stored;
    QTextDocument document;
    if (!platform::rtf::readRtf(platform::rtf::toBytes(stored), &document))
        return stored;
    return document.toPlainText();
}

} // namespace

SchoolInfoPane::SchoolInfoPane(frmTeamProperties *window, QWidget *host)
    : ListPane(window, host, QStringLiteral("picPane5")), m_Window(window)
{
    buildControls();
}

QLabel *SchoolInfoPane::label(const QString &name) const
{
    return findChild<QLabel *>(name);
}

void SchoolInfoPane::buildControls()
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    auto small = [this](const char *array, int index) {
        return newSmallToolbar(this, QLatin1String(array) + QString::number(index));
    };
    for (int i : {5, 6}) {
        tbrVCard[i] = small("tbrVCard", i);
        tbrCopy[i] = small("tbrCopy", i);
        connect(tbrVCard[i], &platform::ToolBar::buttonClick, this, [this, i] { tbrVCard_ButtonClick(i); });
        connect(tbrCopy[i], &platform::ToolBar::buttonClick, this, [this, i] { tbrCopy_ButtonClick(i); });
    }
    for (int i : {7, 10}) {
        tbrDial[i] = small("tbrDial", i);
        connect(tbrDial[i], &platform::ToolBar::buttonClick, this, [this, i] { tbrDial_ButtonClick(i); });
    }
    tbrEMail[5] = small("tbrEMail", 5);
    connect(tbrEMail[5], &platform::ToolBar::buttonClick, this,
            [this](platform::ToolButton b) { openMail(tbrEMail[5], b); });
    auto toolRow = [](Card &card, int r, std::initializer_list<QWidget *> bars) {
        auto *line = new QHBoxLayout;
        line->setSpacing(0);
        for (QWidget *b : bars) {
            b->setParent(card.frame);
            line->addWidget(b);
        }
        line->addStretch(1);
        card.body->addLayout(line, r, 0, 1, 2);
    };

    // The left column: general facts, the admissions director, music.
    Card general = addCard(grid, 0, 0, QStringLiteral("fra3D9"), QStringLiteral("lblGeneral"),
                           QString::fromUtf8("General\u00B9"));
    row(general.body, 0, QStringLiteral("Name:"), QStringLiteral("lblFullName"), 0, true);
    row(general.body, 1, QStringLiteral("Location:"), QStringLiteral("lblLocation"));
    row(general.body, 2, QStringLiteral("Type:"), QStringLiteral("lblPublicPrivate1"));
    row(general.body, 3, QStringLiteral("Enrollment:"), QStringLiteral("lblEnrollment"));
    row(general.body, 4, QStringLiteral("Founded:"), QStringLiteral("lblFounded"));
    row(general.body, 5, QStringLiteral("Setting:"), QStringLiteral("lblSetting1"));
    row(general.body, 6, QStringLiteral("Endowment:"), QStringLiteral("lblEndowment1"));
    row(general.body, 7, QStringLiteral("Selectivity:"), QStringLiteral("lblSelectivity1"));
    general.body->setColumnStretch(1, 1);
    QWidget *url0 = newWebLinkToolbar(m_Window, general.frame, 0, false, QStringLiteral("School's Official WebLink"));
    toolRow(general, 8, {url0, tbrDial[7], tbrVCard[6], tbrCopy[6]});

    Card admissions = addCard(grid, 1, 0, QStringLiteral("fra3D12"), QStringLiteral("lblAdmissions"),
                              QStringLiteral("Admissions director"));
    QLabel *name = addLabel(admissions.frame, QStringLiteral("lblAdmissionsLbl"));
    admissions.body->addWidget(name, 0, 0, 1, 2);
    row(admissions.body, 1, QStringLiteral("Voice:"), QStringLiteral("lblVoice6"));
    row(admissions.body, 2, QStringLiteral("FAX:"), QStringLiteral("lblFacsimile5"));
    admissions.body->setColumnStretch(1, 1);
    toolRow(admissions, 3, {tbrEMail[5], tbrDial[10], tbrVCard[5], tbrCopy[5]});

    Card music = addCard(grid, 2, 0, QStringLiteral("fra3D10"), QStringLiteral("lblMusic"), QStringLiteral("Music"));
    const char *const songCaptions[2] = {"Alma Mater:", "Fight Song:"};
    const char *const songNames[2] = {"lblAlmaMater", "lblFightSong"};
    const char *const buttonCaptions[2] = {"&Lyrics...", "Ly&rics..."};
    const char *const buttonTips[2] = {"View Alma Mater Lyrics", "View Fight Song Lyrics"};
    for (int i = 0; i < 2; ++i) {
        QLabel *song = row(music.body, i, QLatin1String(songCaptions[i]), QLatin1String(songNames[i]));
        song->setFont(QFont(QStringLiteral("Times New Roman"), song->font().pointSize()));
        cmdLyrics[i] = new QPushButton(QLatin1String(buttonCaptions[i]), music.frame);
        cmdLyrics[i]->setObjectName(QStringLiteral("cmdLyrics%1").arg(i));
        cmdLyrics[i]->setToolTip(QLatin1String(buttonTips[i]));
        cmdLyrics[i]->setEnabled(false);
        music.body->addWidget(cmdLyrics[i], i, 2);
        platform::connectHandler(cmdLyrics[i], &QPushButton::clicked, this, [this, i] { cmdLyrics_Click(i); });
    }
    music.body->setColumnStretch(1, 1);
    QWidget *url3 = newWebLinkToolbar(m_Window, music.frame, 3, false, QStringLiteral("Alma Maters WebLink"));
    QWidget *url4 = newWebLinkToolbar(m_Window, music.frame, 4, false, QStringLiteral("Fight Songs WebLink"));
    toolRow(music, 2, {url3, url4});

    // The middle column: academics and expenses.
    Card academics = addCard(grid, 0, 1, QStringLiteral("fra3D0"), QStringLiteral("lblAcademics"),
                             QString::fromUtf8("Academics & expenses\u00B9"), 3, 1);
    int r = 0;
    row(academics.body, r++, QStringLiteral("Acceptance rate:"), QStringLiteral("lblAcceptanceRate1"));
    row(academics.body, r++, QStringLiteral("Freshman retention:"), QStringLiteral("lblFreshmanRetention1"));
    row(academics.body, r++, QStringLiteral("Student/faculty ratio:"), QStringLiteral("lblStudenttoFacultyRatio1"));
    row(academics.body, r++, QStringLiteral("% Out-of-state:"), QStringLiteral("lblOutofState1"));
    row(academics.body, r++, QStringLiteral("% Faculty full-time:"), QStringLiteral("lblFacultyFullTime1"));
    row(academics.body, r++, QStringLiteral("% Classes < 20:"), QStringLiteral("lblClassesUnder20Over50"));
    academics.body->itemAtPosition(r - 1, 1)->widget()->setObjectName(QStringLiteral("lblClassesUnder20Over500"));
    row(academics.body, r++, QStringLiteral("% Classes >= 50:"), QStringLiteral("lblClassesUnder20Over501"));
    row(academics.body, r++, QStringLiteral("Alumni giving rate:"), QStringLiteral("lblAlumniGivingRate1"));
    row(academics.body, r++, QStringLiteral("Academic calendar:"), QStringLiteral("lblAcademicCalendar"));
    QLabel *testCaption = addLabel(academics.frame, QStringLiteral("lblSATACT25to75Percentile0"));
    QLabel *testValue = addLabel(academics.frame, QStringLiteral("lblSATACT25to75Percentile1"));
    academics.body->addWidget(testCaption, r, 0);
    academics.body->addWidget(testValue, r++, 1);
    QLabel *tuitionCaption = addLabel(academics.frame, QStringLiteral("lblTuitionandFeesLbl"), QStringLiteral("Tuition and fees:"));
    QLabel *tuition = addLabel(academics.frame, QStringLiteral("lblTuitionandFees"));
    QLabel *inOut = addLabel(academics.frame, QStringLiteral("lblInOutState"));
    // An amount and its "(In-State)" or "(Out-of-State)", a caption and its value: two blanks apart.
    const int blanks = tuition->fontMetrics().horizontalAdvance(QStringLiteral("  "));
    auto *tuitionLine = new QHBoxLayout;
    tuitionLine->setSpacing(blanks);
    tuitionLine->addWidget(tuition);
    tuitionLine->addWidget(inOut);
    tuitionLine->addStretch(1);
    academics.body->addWidget(tuitionCaption, r, 0, Qt::AlignTop);
    academics.body->addLayout(tuitionLine, r++, 1);
    row(academics.body, r++, QStringLiteral("Room and board:"), QStringLiteral("lblRoomandBoard1"));
    QLabel *totalCaption = addLabel(academics.frame, QStringLiteral("lblExpensesTotal0"));
    QLabel *total = addLabel(academics.frame, QStringLiteral("lblExpensesTotal2"));
    QLabel *totalKind = addLabel(academics.frame, QStringLiteral("lblExpensesTotal1"));
    auto *totalLine = new QHBoxLayout;
    totalLine->setSpacing(blanks);
    totalLine->addWidget(total);
    totalLine->addWidget(totalKind);
    totalLine->addStretch(1);
    academics.body->addWidget(totalCaption, r, 0, Qt::AlignTop);
    academics.body->addLayout(totalLine, r++, 1);
    academics.body->setRowStretch(r, 1);
    academics.body->setColumnStretch(1, 1);

    // The right column: the map and the student-athletes.
    Card geography = addCard(grid, 0, 2, QStringLiteral("fra3D8"), QStringLiteral("lblGeography"),
                             QStringLiteral("Geography"));
    picMap = addLabel(geography.frame, QStringLiteral("picMap"));
    picMap->setToolTip(QStringLiteral("School's Geographic Location Shown by Red Dot"));
    picMap->setFixedSize(twipsToPixelsX(kMapWidth) * 2 / 3, twipsToPixelsY(kMapHeight) * 2 / 3);
    geography.body->addWidget(picMap, 0, 0, Qt::AlignCenter);

    Card athletes = addCard(grid, 1, 2, QStringLiteral("fra3D7"), QStringLiteral("lblStudentAthletes"),
                            QStringLiteral("Student-athletes"), 2, 1);
    QGridLayout *sa = athletes.body;
    for (int i = 0; i < 3; ++i) {
        QLabel *header = addWrappedLabel(athletes.frame, QStringLiteral("lblSAHeader%1").arg(i));
        QFont f = header->font();
        f.setItalic(true);
        header->setFont(f);
        sa->addWidget(header, i == 0 ? 0 : i == 1 ? 2 : 8, 0, 1, 3);
    }
    QLabel *sat = row(sa, 1, QStringLiteral("SAT:"), QStringLiteral("lblSAT"));
    auto *actCaption = addLabel(athletes.frame, QStringLiteral("lblACTLbl"), QStringLiteral("ACT:"));
    auto *act = addLabel(athletes.frame, QStringLiteral("lblACT"));
    // A score range from the datafile asks no more than a range's room: a longer text is cut short there, whole
    // in its tool tip, and leaves the bars beside it in the window.
    for (QLabel *score : {sat, act})
        score->setMaximumWidth(twipsToPixelsX(1200));
    auto *actLine = new QHBoxLayout;
    actLine->setSpacing(blanks);
    actLine->addWidget(actCaption);
    actLine->addWidget(act);
    actLine->addStretch(1);
    sa->addLayout(actLine, 1, 2);
    const char *const gradCaptions[4] = {"All:", "Athletes:", "Male Ath.:", "Football:"};
    auto newBar = [&](const QString &name, QWidget *parent, const QColor &colour) {
        QLabel *bar = addLabel(parent, name);
        bar->setAutoFillBackground(true);
        QPalette p = bar->palette();
        p.setColor(QPalette::Window, colour);
        bar->setPalette(p);
        bar->setAlignment(Qt::AlignCenter);
        return bar;
    };
    for (int i = 0; i < 4; ++i) {
        QLabel *value = row(sa, 3 + i, QLatin1String(gradCaptions[i]), QStringLiteral("lblGrad%1").arg(i));
        value->setMinimumWidth(twipsToPixelsX(560));
        lblGradPctGraph[i + 4] = newBar(QStringLiteral("lblGradPctGraph%1").arg(i + 4), athletes.frame,
                                        QColor(0xD8, 0xD8, 0xD8));
        lblGradPctGraph[i + 4]->setFixedSize(twipsToPixelsX(kBarTwips), twipsToPixelsY(220));
        lblGradPctGraph[i] = newBar(QStringLiteral("lblGradPctGraph%1").arg(i), lblGradPctGraph[i + 4],
                                    QColor(0x4A, 0x7E, 0xBB));
        lblGradPctGraph[i]->setGeometry(0, 0, 0, lblGradPctGraph[i + 4]->height());
        sa->addWidget(lblGradPctGraph[i + 4], 3 + i, 2);
    }
    lblReputationRatingGraph[1] = newBar(QStringLiteral("lblReputationRatingGraph1"), athletes.frame,
                                         QColor(0xD8, 0xD8, 0xD8));
    lblReputationRatingGraph[1]->setFixedSize(twipsToPixelsX(kBarTwips + 1200), twipsToPixelsY(220));
    lblReputationRatingGraph[0] = newBar(QStringLiteral("lblReputationRatingGraph0"), lblReputationRatingGraph[1],
                                         QColor(0x4A, 0x7E, 0xBB));
    lblReputationRatingGraph[0]->setGeometry(0, 0, 0, lblReputationRatingGraph[1]->height());
    sa->addWidget(addLabel(athletes.frame, QStringLiteral("lblReputationLbl"), QStringLiteral("Reputation:")), 9, 0);
    sa->addWidget(lblReputationRatingGraph[1], 9, 1, 1, 2);
    lblReputationAxis =
        addLabel(athletes.frame, QStringLiteral("lblReputationAxis"), QStringLiteral("Marginal      <-->      Distinguished"));
    sa->addWidget(lblReputationAxis, 10, 1, 1, 2);
    // A school not rated hides the axis but keeps its room.
    platform::keepRoomWhenHidden(lblReputationAxis);

    // The three logos on a row of their own and the four reference links under them: side by side they
    // are wider than the column the tab gives the frame, and the cards take the column's width whatever
    // their buttons need.
    auto *logos = new QHBoxLayout;
    logos->setSpacing(0);
    for (int i = 0; i < 3; ++i) {
        tbrLogo[i] = new platform::ToolBar(athletes.frame);
        tbrLogo[i]->setObjectName(QStringLiteral("tbrLogo%1").arg(i));
        c::Set_ImageList(tbrLogo[i], &c::mainImageLists().imlOrganizationLogos, 0);
        tbrLogo[i]->keepButtonHeight();
        connect(tbrLogo[i], &platform::ToolBar::buttonClick, this, [this, i] { tbrLogo_ButtonClick(i); });
        logos->addWidget(tbrLogo[i]);
    }
    logos->addStretch(1);
    sa->addLayout(logos, 11, 0, 1, 3);
    auto *links = new QHBoxLayout;
    links->setSpacing(0);
    const std::pair<int, const char *> references[] = {
        {6, "U.S. News && World Report (tm) College WebLink"},
        {7, "NCAA Graduation-Rates Report WebLink"},
        {12, "The College Board (tm) School WebLink"},
        {13, "ACT, Inc. (tm) School WebLink"}};
    for (const auto &[index, tip] : references)
        links->addWidget(newWebLinkToolbar(m_Window, athletes.frame, index, false, QLatin1String(tip)));
    links->addStretch(1);
    sa->addLayout(links, 12, 0, 1, 3);
    sa->setRowStretch(13, 1);
    sa->setColumnStretch(2, 1);

    QLabel *cite = addWrappedLabel(this, QStringLiteral("lblCite"));
    cite->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    grid->addWidget(cite, 3, 0, 1, 3);
    for (int col = 0; col < 3; ++col)
        grid->setColumnStretch(col, 1);

    // The fill's texts keep their lines' room from the start: a public school's two lines of tuition, a
    // private one's one, a school without figures none, and the tab stays as tall.
    const struct {
        const char *name;
        int lines;
    } kept[] = {{"lblFullName", 1},
                {"lblSATACT25to75Percentile0", 2},
                {"lblSATACT25to75Percentile1", 2},
                {"lblTuitionandFees", 2},
                {"lblInOutState", 2},
                {"lblExpensesTotal2", 2},
                {"lblExpensesTotal1", 2},
                {"lblSAHeader0", 2},
                {"lblSAHeader1", 1},
                {"lblSAHeader2", 1},
                {"lblCite", 2}};
    for (const auto &k : kept)
        if (QLabel *l = label(QLatin1String(k.name))) {
            if (auto *wrapped = dynamic_cast<platform::WrappedLabel *>(l))
                wrapped->setMostLines(k.lines);
            platform::keepLines(l, k.lines);
        }
}

// ---------------------------------------------------------------------------------------------------
// Filling

void SchoolInfoPane::Fill_School_Info_Tab()
{
    const int team = m_Window->TeamID;
    FieldRow s;
    skipFailedRead([&] { s = FieldRow::read(QStringLiteral("GET_SCHOOL_INFO"), QStringLiteral("teamid"), team); });
    // A value from the datafile on its line; the figures of in-state and out-of-state on theirs.
    auto set = [this](const char *name, const QString &text) {
        if (QLabel *l = label(QLatin1String(name)))
            platform::setLineText(l, text);
    };
    auto setLines = [this](const char *name, const QString &text) {
        if (QLabel *l = label(QLatin1String(name)))
            l->setText(text);
    };
    set("lblFullName", s.text("Official Name"));
    for (int i = 0; i < 3; ++i)
        c::Set_ImageList(tbrLogo[i], &c::mainImageLists().imlOrganizationLogos, 0);

    // The card buttons.
    for (int i : {5, 6})
        c::Add_Copy_Button(tbrCopy[i]);
    tbrCopy[5]->buttons().item(QStringLiteral("copy")).setToolTipText(QStringLiteral("Copy Address"));
    tbrCopy[6]->buttons().item(QStringLiteral("copy")).setToolTipText(QStringLiteral("Copy Address  (School Main Address)"));
    c::Add_Dial_Button(tbrDial[10]);
    if (s.has("Admissions Telephone"))
        tbrDial[10]->setTag(s.text("Admissions Telephone"));
    else
        tbrDial[10]->buttons().item(QStringLiteral("dial")).setEnabled(false);
    addPictureButton(tbrVCard[5], QStringLiteral("vcard"), kImageVCard, QStringLiteral("Export and Open as vCard"));
    addPictureButton(tbrVCard[6], QStringLiteral("vcard"), kImageVCard,
                     QStringLiteral("Export and Open as vCard   (School Main Info)"));
    setWebTag(addPictureButton(tbrEMail[5], QStringLiteral("web"), c::toolimage::WebLink,
                               QStringLiteral("Admissions Office WebLink")),
              s.has("Admissions URL") ? output::joinLink(QStringLiteral("http://"), s.text("Admissions URL"))
                                      : QString());
    platform::ToolButton mail = addPictureButton(tbrEMail[5], QStringLiteral("e-mail"), kImageMail,
                                                 QStringLiteral("Send E-Mail Message to Admissions Office"));
    const QString admissionsMail = singleMailAddress(s.text("Admissions E-Mail"));
    mail.setTag(admissionsMail.isEmpty() ? QString() : mailLink(admissionsMail));
    mail.setEnabled(!admissionsMail.isEmpty());
    c::Add_Dial_Button(tbrDial[7]);
    platform::ToolButton mainLine = tbrDial[7]->buttons().item(QStringLiteral("dial"));
    mainLine.setToolTipText(mainLine.toolTipText() + QStringLiteral("  (School Main Line)"));
    if (s.has("GEN Telephone"))
        tbrDial[7]->setTag(s.text("GEN Telephone"));
    else
        mainLine.setEnabled(false);

    // The admissions card.
    const FieldRow admissions = s.part(QStringLiteral("Admissions "));
    const bool tollFree = admissions.has("Toll-Free");
    output::ContactCard &a = m_Cards[0];
    a = personCard(admissions);
    a.Organization = s.text("Official Name");
    a.WorkPhone = phoneText(admissions.text(tollFree ? "Toll-Free" : "Telephone"));
    a.MainPhone = tollFree ? phoneText(admissions.text("Telephone")) : QString();
    a.Fax = phoneText(admissions.text("FAX"));
    a.Email = admissions.text("E-Mail");
    a.URL = admissions.text("URL");
    set("lblAdmissionsLbl", personName(admissions));
    set("lblVoice6", a.WorkPhone);
    set("lblFacsimile5", a.Fax);
    tbrCopy[5]->setTag(personBlock(admissions, a.Organization));

    // The school's main card.
    const FieldRow general = s.part(QStringLiteral("GEN "));
    output::ContactCard &m = m_Cards[1];
    m = addressCard(general);
    m.Organization = s.text("Official Name");
    m.URL = s.text("School URL");
    tbrCopy[6]->setTag((QStringList{m.Organization} + addressLines(general)).join(QStringLiteral("\r\n")));

    // General facts.
    set("lblLocation", s.text("City") + QStringLiteral(", ") + s.text("State"));
    set("lblSetting1", s.text("Setting"));
    set("lblEndowment1", moneyText(s.value("endowment")));
    set("lblSelectivity1", s.has("Selectivity") ? s.text("Selectivity") : QStringLiteral("NA"));
    set("lblFounded", s.text("Founded"));

    const QString type = s.text("Type");
    if (type == QLatin1String("0")) {
        set("lblPublicPrivate1", QStringLiteral("Public"));
        setLines("lblTuitionandFees", moneyText(s.value("T&F - Public, In-State")) + QLatin1Char('\n') +
                                          moneyText(s.value("T&F - Public, Out-of-State")));
        setLines("lblInOutState", QStringLiteral("(In-State)\n(Out-of-State)"));
        setLines("lblExpensesTotal1", QStringLiteral("(In-State)\n(Out-of-State)"));
    } else if (type == QLatin1String("1")) {
        set("lblPublicPrivate1", QStringLiteral("Private") + (s.has("Religion") ? QStringLiteral("  (") +
                                                                                      s.text("Religion") + QLatin1Char(')')
                                                                                : QString()));
        set("lblInOutState", QString());
        set("lblExpensesTotal1", QString());
        set("lblTuitionandFees", moneyText(s.value("T&F - Private")));
    }
    set("lblEnrollment", c::Format_Number(s.value("Undergraduate Enrollment"), QStringLiteral("#,##0")) +
                             QStringLiteral("  (Undergraduates)"));
    const std::pair<const char *, const char *> rates[] = {
        {"Acceptance Rate", "lblAcceptanceRate1"},      {"Freshman Retention Rate", "lblFreshmanRetention1"},
        {"% Out-of-State", "lblOutofState1"},           {"% Faculty Full-Time", "lblFacultyFullTime1"},
        {"% Classes < 20", "lblClassesUnder20Over500"}, {"% Classes >= 50", "lblClassesUnder20Over501"},
        {"Alumni Giving Rate", "lblAlumniGivingRate1"}};
    for (const auto &[field, name] : rates)
        set(name, percentText(s.value(field)));
    set("lblStudenttoFacultyRatio1",
        s.has("Student / Faculty Ratio") ? s.text("Student / Faculty Ratio") + QStringLiteral(" to 1") : QStringLiteral("NA"));
    set("lblAcademicCalendar", calendarText(s.text("Academic Calendar")));
    const TestScores test = testScores(s.value("SAT/ACT 25th Percentile"), s.value("SAT/ACT 75th Percentile"));
    setLines("lblSATACT25to75Percentile0", test.caption);
    setLines("lblSATACT25to75Percentile1", test.value);
    set("lblRoomandBoard1", moneyText(s.value("Room & Board")));
    if (type == QLatin1String("0")) {
        set("lblExpensesTotal0", QStringLiteral("TOTALS:"));
        setLines("lblExpensesTotal2", totalText(s.value("Room & Board"), s.value("T&F - Public, In-State")) +
                                          QLatin1Char('\n') +
                                          totalText(s.value("Room & Board"), s.value("T&F - Public, Out-of-State")));
    } else if (type == QLatin1String("1")) {
        set("lblExpensesTotal0", QStringLiteral("TOTAL:"));
        set("lblExpensesTotal2", totalText(s.value("Room & Board"), s.value("T&F - Private")));
    }

    // Graduation rates and their bars.
    const char *const gradFields[4] = {"All Students", "Athletes", "Male Athletes", "Football Players"};
    const char *const gradTips[4] = {"% of All Students Graduated within 6 Years of Entering",
                                     "% of All Student-Athletes Graduated within 6 Years of Entering",
                                     "% of All Male Student-Athletes Graduated within 6 Years of Entering",
                                     "% of Football Players Graduated within 6 Years of Entering"};
    for (int i = 0; i < 4; ++i) {
        const std::optional<double> v = rateValue(s.text(gradFields[i]));
        const QString text = v ? c::Format_Number(*v, QStringLiteral("0")) + QLatin1Char('%') : QStringLiteral("NA");
        set(QStringLiteral("lblGrad%1").arg(i).toLatin1().constData(), text);
        setBar(lblGradPctGraph[i], lblGradPctGraph[i + 4], v, text, 100.0, text + QLatin1String(gradTips[i]).mid(1),
               QStringLiteral("Data Not Available"));
    }
    auto noValue = [](const QString &v) { return v.trimmed().isEmpty() || v.contains(QLatin1Char('.')); };
    set("lblSAT", noValue(s.text("SAT")) ? QStringLiteral("NA") : s.text("SAT"));
    set("lblACT", noValue(s.text("ACT")) ? QStringLiteral("NA") : s.text("ACT"));

    if (!s.has("Academic Reputation")) {
        setBar(lblReputationRatingGraph[0], lblReputationRatingGraph[1], std::nullopt, QString(), 5.0, QString(),
               QStringLiteral("School Not Rated"));
        lblReputationAxis->hide();
    } else {
        const double v = s.value("Academic Reputation").toDouble();
        const QString text = c::Format_Number(v, QStringLiteral("0.0"));
        setBar(lblReputationRatingGraph[0], lblReputationRatingGraph[1], v, text, 5.0,
               text + QStringLiteral(" on Scale from 1 to 5"), QString());
    }
    set("lblSAHeader0", datafileKey("STUDENT_ATHLETE_FOOTNOTE_SCHOOL_TAB_HEADER_SAT_ACT"));
    set("lblSAHeader1", datafileKey("STUDENT_ATHLETE_FOOTNOTE_SCHOOL_TAB_HEADER_GRAD_RATES"));
    set("lblSAHeader2", datafileKey("STUDENT_ATHLETE_FOOTNOTE_SCHOOL_TAB_HEADER_REPUTATION"));
    set("lblCite", datafileKey("STUDENT_ATHLETE_FOOTNOTE_SCHOOL_TAB"));
    if (s.text("Football Players").contains(QLatin1Char('.')))
        label(QStringLiteral("lblGrad3"))->setText(label(QStringLiteral("lblGrad3"))->text() + QLatin1Char('^'));

    // Music.
    const char *const songFields[2][3] = {{"Alma Mater", "Alma Mater Lyrics", "lblAlmaMater"},
                                          {"Fight Song", "Fight Song Lyrics", "lblFightSong"}};
    for (int i = 0; i < 2; ++i) {
        QLabel *song = label(QLatin1String(songFields[i][2]));
        m_SongTitle[i] = s.text(songFields[i][0]);
        m_Lyrics[i] = s.text(songFields[i][1]);
        platform::setLineText(song, m_SongTitle[i]);
        QFont f = song->font();
        f.setItalic(s.has(songFields[i][1]));
        song->setFont(f);
        if (s.has(songFields[i][1]))
            cmdLyrics[i]->setEnabled(true);
    }

    drawMap(s.value("X Position"), s.value("Y Position"));
    fillLinks();
}

void SchoolInfoPane::setBar(QLabel *bar, QLabel *background, const std::optional<double> &value,
                            const QString &text, double scale, const QString &toolTip, const QString &missingTip)
{
    if (!value) {
        bar->hide();
        background->setText(QStringLiteral("NA"));
        background->setToolTip(missingTip);
        return;
    }
    bar->setText(text);
    bar->resize(std::clamp(barWidth(*value, background->width(), scale), 0, background->width()), background->height());
    bar->show();
    bar->setToolTip(toolTip);
    background->setToolTip(toolTip);
}

void SchoolInfoPane::drawMap(const QVariant &x, const QVariant &y)
{
    QPixmap picture(picMap->size());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const platform::ImageList &maps = c::mainImageLists().imlMap;
    if (maps.count() > 0)
        painter.drawPixmap(picture.rect(), maps.icon(1).pixmap(maps.imageSize()));
    if (!x.isNull() && !y.isNull()) {
        // The picture box's units are the map's; the picture is shown at the box's size.
        painter.scale(double(picture.width()) / kMapWidth, double(picture.height()) / kMapHeight);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::red);
        painter.drawEllipse(QPointF(x.toDouble() - 80, y.toDouble() - 210), 45, 45);
    }
    painter.end();
    picMap->setPixmap(picture);
}

void SchoolInfoPane::fillLinks()
{
    FieldRow u;
    skipFailedRead([&] { u = FieldRow::read(QStringLiteral("GET_SCHOOL_URL"), QStringLiteral("teamid"), m_Window->TeamID); });
    if (frames::WebLinkToolbar *bar = m_Window->tbrURL.value(0)) {
        setWebTag(bar->buttons().item(QStringLiteral("www")),
                  u.has("School URL") ? output::joinLink(QStringLiteral("http://"), u.text("School URL")) : QString());
        setWebTag(addPictureButton(bar, QStringLiteral("wiki"), c::toolimage::WebLink,
                                   QStringLiteral("Wikipedia (tm) WebLink for School")),
                  u.has("Wikipedia School URL")
                      ? output::joinLink(datafileKey("WIKIPEDIAURLPREFIX"), u.text("Wikipedia School URL"))
                      : QString());
    }
    if (frames::WebLinkToolbar *bar = m_Window->tbrURL.value(3)) {
        const QString address = webAddressOrEmpty(datafileKey("ALMAMATERSURL"));
        bar->setAddress(address);
        bar->setVisible(!address.isEmpty());
    }
    if (frames::WebLinkToolbar *bar = m_Window->tbrURL.value(4)) {
        const QString address = webAddressOrEmpty(datafileKey("FIGHTSONGSURL"));
        bar->setAddress(address);
        bar->buttons().item(QStringLiteral("www")).setEnabled(!address.isEmpty());
    }
    const struct {
        int index;
        const char *allow, *field, *prefix, *suffix;
    } references[] = {
        {6, "ALLOWUSNEWSURLACADEMICINFO", "US News Academic URL", "USNEWSURLACADEMICINFOURLPREFIX",
         "USNEWSURLACADEMICINFOURLSUFFIX"},
        {7, "ALLOWNCAAGRADRATES", "NCAA Graduation Report URL", "NCAAGRADRATESURLPREFIX", "NCAAGRADRATESURLSUFFIX"},
        {12, "ALLOWCOLLEGEBOARDSCHOOLWEBLINK", "College Board URL", "COLLEGEBOARDSCHOOLURLPREFIX",
         "COLLEGEBOARDSCHOOLURLSUFFIX"},
        {13, "ALLOWACTSCHOOLWEBLINK", "ACT URL", "ACTSCHOOLURLPREFIX", "ACTSCHOOLURLSUFFIX"}};
    for (const auto &ref : references) {
        frames::WebLinkToolbar *bar = m_Window->tbrURL.value(ref.index);
        if (!bar)
            continue;
        if (datafileKey(ref.allow) != QLatin1String("1")) {
            bar->hide();
            continue;
        }
        const QString address = u.has(ref.field)
                                    ? webAddressOrEmpty(output::joinLink(datafileKey(ref.prefix), u.text(ref.field),
                                                                         datafileKey(ref.suffix)))
                                    : QString();
        bar->setAddress(address);
        bar->buttons().item(QStringLiteral("www")).setEnabled(!address.isEmpty());
    }
    const char *const logoTips[3] = {"The College Board (tm) WebLink", "ACT, Inc. (tm) WebLink",
                                     "U.S. News && World Report (tm) WebLink"};
    for (int i = 0; i < 3; ++i)
        tbrLogo[i]->buttons().add(QString(), QString(), platform::ButtonStyle::Default, i + 1)
            .setToolTipText(QLatin1String(logoTips[i]));
}

// ---------------------------------------------------------------------------------------------------
// Handlers

void SchoolInfoPane::tbrLogo_ButtonClick(int index)
{
    c::Play_Sound(kSoundButtonPush);
    static const char *const keys[3] = {"COLLEGEBOARDURL", "ACTURL", "USNEWSURL"};
    const QString address = webAddressOrEmpty(datafileKey(keys[index]));
    if (!address.isEmpty())
        output::Launch_Browser(address);
}

void SchoolInfoPane::cmdLyrics_Click(int index)
{
    c::Play_Sound(kSoundButtonPush);
    c::g_ViewerIconID = 100;
    const QString kind = index == 0 ? QStringLiteral("Alma Mater") : QStringLiteral("Fight Song");
    c::g_ViewerDocKind = 1;
    QPointer<QWidget> window = c::createWindow(QStringLiteral("frmBoxScore"));
    auto *dialog = qobject_cast<QDialog *>(window.data());
    if (!dialog) {
        delete window.data();
        return;
    }
    dialog->setWindowIcon(c::Load_Res_Icon(209));
    platform::setWindowTitleText(dialog, m_Window->TeamFullName + QLatin1Char(' ') + kind + QStringLiteral(" - '") +
                                             m_SongTitle[index] + QLatin1Char('\''));
    if (auto *viewer = dynamic_cast<c::DocumentViewer *>(dialog))
        viewer->setDocumentText(lyricsText(m_Lyrics[index]));
    platform::showModal(dialog);
    delete window.data();
}

void SchoolInfoPane::tbrVCard_ButtonClick(int index)
{
    if (index == 5)
        exportCard(m_Cards[0].FirstName + QLatin1Char(' ') + m_Cards[0].LastName + QStringLiteral("  (") +
                       m_Window->lblTeamName[0]->text().trimmed() + QStringLiteral(" Admissions Director)"),
                   m_Cards[0]);
    else
        exportCard(m_Cards[1].Organization, m_Cards[1]);
}

void SchoolInfoPane::tbrCopy_ButtonClick(int index)
{
    c::Play_Sound(kSoundButtonPush);
    copyText(tbrCopy[size_t(index)]->tag(), m_Window->TabsReady == 1);
}

void SchoolInfoPane::tbrDial_ButtonClick(int index)
{
    c::Play_Sound(kSoundButtonPush);
    dialNumber(tbrDial[size_t(index)]->tag());
}

} // namespace vtx::teamproperties
