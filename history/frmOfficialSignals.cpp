/*
 * Shows the officials' signals one at a time, led by the combo box: a change of its index runs
 * signalChosen, which passes the signal's picture number to Show_Signal. The arrow buttons go
 * through navigate, which just moves the combo box, so choosing and stepping share one path.
 * Show_Signal also draws the dance's pictures, but while timDance runs it leaves the texts and
 * buttons alone, and signalChosen ignores the combo box. The image lists have to be loaded by
 * Load_Window before a picture can be drawn.
 */
#include "history/frmOfficialSignals.h"

#include "core/Datafiles.h"
#include "core/SoundEvents.h"
#include "core/Toolbars.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/LabelFit.h"
#include "platform/ui/MeasuredCombo.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace vtx::history {

namespace c = vtx::core;
namespace db = platform::db;

namespace {

// The count of pictures read from the strip and also the turning point of a dance round, which
// shows them by number.
constexpr int kPictures = 47;
constexpr int kDanceRounds = 10;

} // namespace

frmOfficialSignals::frmOfficialSignals() : ReferenceWindow(QStringLiteral("frmOfficialSignals"))
{
    m_IconID = 206;
    m_StandardToolbar = false;
    auto *pick = new QHBoxLayout;
    // Its long descriptions are measured once a run, not at every opening.
    cboSignals = new platform::MeasuredCombo(this);
    cboSignals->setObjectName(QStringLiteral("cboSignals"));
    cboSignals->setToolTip(QStringLiteral("Select Signal"));
    auto *label = new QLabel(QStringLiteral("&Signal description:"), this);
    label->setBuddy(cboSignals);
    pick->addWidget(label);
    pick->addWidget(cboSignals, 1);
    body()->addLayout(pick);

    fra3D[1] = new QGroupBox(QString::fromUtf8("Signal demonstration\xC2\xB9"), this);
    auto *demo = new QHBoxLayout(fra3D[1]);
    for (int i = 0; i < 2; ++i) {
        tbrSignalController[i] = new platform::ToolBar(fra3D[1]);
        tbrSignalController[i]->setOrientation(Qt::Vertical);
        connect(tbrSignalController[i], &platform::ToolBar::buttonClick, this,
                [this](platform::ToolButton b) { navigate(b.key()); });
    }
    picSignalPicture = new QLabel(fra3D[1]);
    picSignalPicture->setFixedSize(platform::twipsToPixelsX(2000), platform::twipsToPixelsY(1935));
    // QLabel has no double-click signal, so the window watches the label's events in eventFilter.
    picSignalPicture->installEventFilter(this);
    demo->addWidget(tbrSignalController[0], 0, Qt::AlignVCenter);
    demo->addWidget(picSignalPicture);
    demo->addWidget(tbrSignalController[1], 0, Qt::AlignVCenter);
    fra3D[0] = new QGroupBox(QStringLiteral("Other uses for signal"), this);
    auto *uses = new QVBoxLayout(fra3D[0]);
    // A use a line, cut short in the frame's width, the whole in the tool tip.
    lblOtherUses = new platform::PlainLabel(fra3D[0]);
    lblOtherUses->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblOtherUses->setMinimumWidth(platform::twipsToPixelsX(3000));
    uses->addWidget(lblOtherUses, 1);
    auto *row = new QHBoxLayout;
    row->addWidget(fra3D[1]);
    row->addWidget(fra3D[0], 1);
    body()->addLayout(row);
    QFont note(QStringLiteral("Times New Roman"));
    note.setPointSizeF(8.25);
    note.setItalic(true);
    lblFootnote->setFont(note);

    // The dance: one picture a tick, so that the window's own events run between them and closing the
    // window stops it. The other uses and the buttons it puts away keep their room: the window keeps its size.
    platform::keepRoomWhenHidden(fra3D[0]);
    for (platform::ToolBar *t : tbrSignalController)
        platform::keepRoomWhenHidden(t);
    timDance = new QTimer(this);
    timDance->setInterval(0);
    platform::connectHandler(timDance, &QTimer::timeout, this, [this] { danceStep(); });
    connectCombo(cboSignals, nullptr);
    platform::connectHandler(cboSignals, &QComboBox::currentIndexChanged, this, [this] { signalChosen(); });
}

void frmOfficialSignals::Load_Window()
{
    c::Load_ImageList_Strip(&imlOfficialSignals, QStringLiteral("sign.dll"), kPictures);
    c::Load_ImageList_Strip(&imlScroll, QStringLiteral("bigtime.dll"), 4);
    for (platform::ToolBar *t : tbrSignalController)
        c::Set_ImageList(t, &imlScroll, 0);
    setFootnote(QString::fromUtf8("\xC2\xB9 ") + c::Read_Datafile_Registry(QStringLiteral("OFFICIAL_SIGNALS_SOURCE")));
    const auto add = [](platform::ToolBar *t, const char *key, int image, const char *tip) {
        t->buttons().add(QLatin1String(key), QString(), platform::ButtonStyle::Default, image)
            .setToolTipText(QLatin1String(tip));
    };
    // The image numbers count from 1 into the four-picture strip; the keys are those that navigate
    // and Show_Signal look for.
    add(tbrSignalController[0], "movefirst", 1, "Go To First Signal");
    add(tbrSignalController[0], "moveprevious", 2, "Move Back One Signal");
    add(tbrSignalController[1], "movenext", 3, "Move Forward One Signal");
    add(tbrSignalController[1], "movelast", 4, "Go To Last Signal");
}

void frmOfficialSignals::Fill_Lists()
{
    {
        // Clearing and adding items move the index by themselves (the first item added to an empty
        // box becomes current); blocked, none of this reaches signalChosen.
        const QSignalBlocker quiet(cboSignals);
        cboSignals->clear();
        try {
            db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_OFFICIAL SIGNAL_DESCRIPTIONS"));
            // The picture number travels as the item's data; signalChosen hands it to Show_Signal.
            for (db::Recordset rs = q.openRecordset(db::RecordsetType::Dynaset); !rs.eof(); rs.moveNext())
                cboSignals->addItem(rs.value(QStringLiteral("Description")).toString(),
                                    rs.value(QStringLiteral("Icon ID")).toInt());
        } catch (const db::DbError &) {
        }
        // Back to no choice while signals are still blocked, so that index 0 below is a real
        // change. Otherwise the index would already be 0 and no change would be reported.
        cboSignals->setCurrentIndex(-1);
    }
    if (cboSignals->count() > 0)
        cboSignals->setCurrentIndex(0);
}

bool frmOfficialSignals::dancing() const
{
    return timDance->isActive();
}

void frmOfficialSignals::signalChosen()
{
    // A choice made during the dance is dropped here; the dance's end goes to the first signal
    // anyway. Index -1 is a list without a choice.
    if (dancing() || cboSignals->currentIndex() < 0)
        return;
    m_Current = cboSignals->currentIndex();
    // The double-clicks are only counted on the picture; the fifth takes effect at the next change
    // of signal, which asks for the dance in place of showing that signal.
    if (m_DoubleClicks > 4) {
        Signal_Dance();
        return;
    }
    picSignalPicture->setToolTip(cboSignals->currentText());
    Show_Signal(cboSignals->currentData().toInt());
}

// Draws the picture by its number, counted from 1, then looks up the other uses by the combo box's
// current text, so outside the dance the box must already stand on the signal being shown.
void frmOfficialSignals::Show_Signal(int picture)
{
    m_Shown = picture;
    lblOtherUses->clear();
    QPixmap canvas(picSignalPicture->size());
    canvas.fill(Qt::white);
    // A number outside the strip leaves a plain white field of the same size, not the previous
    // picture.
    if (picture >= 1 && picture <= imlOfficialSignals.count()) {
        QPainter p(&canvas);
        p.drawPixmap(2, 0, imlOfficialSignals.picture(picture));
    }
    picSignalPicture->setPixmap(canvas);
    // The dance shows the pictures alone: the other uses and the buttons stay as they were, put away, until
    // it ends.
    if (dancing())
        return;

    QStringList uses;
    try {
        db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_OFFICIAL_SIGNAL_OTHER_USES"));
        q.setParameter(QStringLiteral("Desc"), cboSignals->currentText());
        q.setParameter(QStringLiteral("ID"), picture);
        for (db::Recordset rs = q.openRecordset(db::RecordsetType::Dynaset); !rs.eof(); rs.moveNext())
            uses << QString::fromUtf8("\xC2\xB0 ") +
                        platform::oneLine(rs.value(QStringLiteral("Description")).toString()) + QLatin1Char('\n');
    } catch (const db::DbError &) {
    }
    fra3D[0]->setTitle(uses.isEmpty() ? QStringLiteral("Other uses for signal")
                                      : QLatin1String("Other uses for signal  (") + QString::number(uses.size()) +
                                            QLatin1Char(')'));
    fra3D[0]->setEnabled(!uses.isEmpty());
    lblOtherUses->setText(uses.join(QString()));

    // Each end of the list switches off its own pair of buttons; with a single signal, index 0 is
    // both ends and all four go grey.
    const int last = cboSignals->count() - 1;
    for (const char *key : {"movefirst", "moveprevious"})
        tbrSignalController[0]->buttons().item(QLatin1String(key)).setEnabled(m_Current != 0);
    for (const char *key : {"movenext", "movelast"})
        tbrSignalController[1]->buttons().item(QLatin1String(key)).setEnabled(m_Current != last);
}

void frmOfficialSignals::navigate(const QString &key)
{
    c::Play_Sound(9);
    c::Play_Sound(3);
    // Steps count from m_Current, which an unknown key leaves as it is. A step past either end is
    // stopped by the range check below.
    int index = m_Current;
    if (key == QLatin1String("movefirst"))
        index = 0;
    else if (key == QLatin1String("moveprevious"))
        index = m_Current - 1;
    else if (key == QLatin1String("movenext"))
        index = m_Current + 1;
    else if (key == QLatin1String("movelast"))
        index = cboSignals->count() - 1;
    c::Play_Sound(4);
    if (index >= 0 && index < cboSignals->count())
        cboSignals->setCurrentIndex(index);
}

void frmOfficialSignals::Signal_Dance()
{
    picSignalPicture->setToolTip(QString::fromUtf8("\xC2\xA1Hey, Macarena!"));
    const auto answer = platform::MessageBox::show(QStringLiteral("Shall we dance?"), platform::MessageBox::Question,
                                                   platform::MessageBox::YesNo);
    // Reset before either answer is acted on: signalChosen would otherwise find the count still
    // above 4 and ask again.
    m_DoubleClicks = 0;
    if (answer == platform::MessageBox::Yes) {
        fra3D[0]->hide();
        for (platform::ToolBar *t : tbrSignalController)
            t->hide();
        m_DanceStep = 0;
        timDance->start();
        return;
    }
    // The combo box reports only a change of index, so when it already stands on the first signal,
    // signalChosen is called directly to redraw it.
    if (cboSignals->currentIndex() == 0)
        signalChosen();
    else
        cboSignals->setCurrentIndex(0);
}

void frmOfficialSignals::danceStep()
{
    // Each round shows the pictures up from the first and back down from the last.
    const int round = 2 * kPictures;
    // Ten rounds of 94 steps make 940 ticks. The timer is stopped first, because signalChosen does
    // nothing and Show_Signal leaves out the uses and buttons while dancing() holds.
    if (m_DanceStep >= kDanceRounds * round) {
        timDance->stop();
        fra3D[0]->show();
        for (platform::ToolBar *t : tbrSignalController)
            t->show();
        if (cboSignals->currentIndex() == 0)
            signalChosen();
        else
            cboSignals->setCurrentIndex(0);
        return;
    }
    const int at = m_DanceStep % round;
    // Steps 0 to 46 show pictures 1 to 47, steps 47 to 93 show 94 - 47 = 47 down to 94 - 93 = 1,
    // so the last picture comes twice in a row, as does the first between two rounds.
    Show_Signal(at < kPictures ? at + 1 : round - at);
    ++m_DanceStep;
}

void frmOfficialSignals::Save_Settings()
{
    timDance->stop();
}

bool frmOfficialSignals::eventFilter(QObject *watched, QEvent *event)
{
    return platform::runFilter(this, [&]() -> bool {
        // The double-click is counted and still passed on to the base class.
        if (watched == picSignalPicture && event->type() == QEvent::MouseButtonDblClick)
            pictureDoubleClicked();
        return ReferenceWindow::eventFilter(watched, event);
    });
}

} // namespace vtx::history
