/*
 * Builds the picture lists shared by the windows. The first call of mainImageLists makes the
 * object, whose constructor draws the sort arrows and takes the date-step arrows from the style;
 * Load_Main_ImageLists then fills the other lists from strips in two calls, one with lastThree
 * false and one with it true. Since the style and palette are asked, QApplication has to exist
 * before that first call.
 */
#include "core/ImageLists.h"

#include "core/Placement.h"
#include "core/Toolbars.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStyle>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace vtx::core {

namespace {

// A small filled triangle in the desktop's shadow colour, pointing down or up.
QPixmap sortArrow(bool down)
{
    constexpr int size = 12;
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    if (down) {
        path.moveTo(2, 4);
        path.lineTo(10, 4);
        path.lineTo(6, 9);
    } else {
        // Mirrors the other triangle about the middle of the 12-pixel square: the base goes from y
        // 4 to 8 and the tip from 9 to 3.
        path.moveTo(2, 8);
        path.lineTo(10, 8);
        path.lineTo(6, 3);
    }
    path.closeSubpath();
    // The colour is read while drawing, so a picture already in the list keeps it when the
    // desktop's colours change later.
    p.fillPath(path, QGuiApplication::palette().color(QPalette::Dark));
    return pm;
}

} // namespace

MainImageLists::MainImageLists()
{
    // The order of these two calls fixes the picture numbers in kSortArrowDescending and
    // kSortArrowAscending.
    imlLSVSortArrows.add(sortArrow(true));
    imlLSVSortArrows.add(sortArrow(false));
    // The style's own arrows, made once: asking the style for an icon costs a search of the icon theme.
    const struct {
        QStyle::StandardPixmap picture;
        const char *key;
    } steps[] = {{QStyle::SP_MediaSkipBackward, "bmonth"}, {QStyle::SP_MediaSeekBackward, "bweek"},
                 {QStyle::SP_ArrowLeft, "bday"},           {QStyle::SP_ArrowRight, "fday"},
                 {QStyle::SP_MediaSeekForward, "fweek"},   {QStyle::SP_MediaSkipForward, "fmonth"}};
    // Pictures are added in the order of the table, back before forward, under the keys that
    // stepStartDate takes in core/GameCells.h.
    for (const auto &s : steps)
        imlTimeMachineIcons.add(QApplication::style()->standardIcon(s.picture).pixmap(16, 16),
                                QLatin1String(s.key));
}

MainImageLists &mainImageLists()
{
    // Never destroyed: pictures cannot be released once the application object is gone.
    static MainImageLists *lists = new MainImageLists;
    return *lists;
}

void Load_Main_ImageLists(bool lastThree)
{
    MainImageLists &l = mainImageLists();
    const auto pick = [](const char *low, const char *high) {
        return Pick_By_Color_Depth(QLatin1String(low), QLatin1String(high));
    };
    if (!lastThree) {
        Load_ImageList_Strip(&l.imlTeamIcons, pick("vtxtl16.dll", "vtxtl32.dll"), 439);
        Load_ImageList_Strip(&l.imlTeamIconsSmall, pick("vtxts16.dll", "vtxts32.dll"), 439);
        Load_ImageList_Strip(&l.imlTeamIconsTaskBar, pick("task16.dll", "task32.dll"), 120);
        Load_ImageList_Strip(&l.imlToolbarIcons, pick("tools16.dll", "tools32.dll"), 100);
        Load_ImageList_Strip(&l.imlMap, QStringLiteral("vtxgraf.dll"), 1);
        Load_ImageList_Strip(&l.imlOrganizationLogos, pick("org16.dll", "org32.dll"), 3);
        Load_ImageList_Strip(&l.imlBowlLogosSmall, pick("smallb16.dll", "smallb32.dll"), 34);
        Load_ImageList_Strip(&l.imlXClose, QStringLiteral("xclose.dll"), 1);
    } else {
        Load_ImageList_Strip(&l.imlMisc, QStringLiteral("vtxmisc.dll"), 12);
        Load_ImageList_Strip(&l.imlMisc32, pick("misc16.dll", "misc32.dll"), 15);
        Load_ImageList_Strip(&l.imlRTFToolbarIcons, pick("rttool16.dll", "rttool32.dll"), 31);
    }
}

} // namespace vtx::core
