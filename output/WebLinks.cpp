/*
 * Builds the addresses behind the program's link buttons and menus and opens them in the browser
 * or mail program, and shows box scores in the document viewer. An address is put together from a
 * prefix and suffix in the datafile registry and a field of the team's row, then goes to
 * Launch_Browser, which judges it before the desktop sees it. The link types chosen for teams,
 * weather and tickets are shared through core globals. installDesktopOpener and installWebLinks
 * connect these functions to the desktop opener and to core, and need to run before links are used
 * from there.
 */
#include "output/WebLinks.h"

#include "core/Datafiles.h"
#include "core/Format.h"
#include "core/GameTime.h"
#include "core/Lookups.h"
#include "core/MainWindowServices.h"
#include "core/Settings.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "output/FieldText.h"
#include "output/SafeLinks.h"
#include "platform/db/Database.h"
#include "platform/os/UrlOpener.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLocale>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>
#include <QWidget>

namespace vtx::output {

using core::Read_Datafile_Registry;
using platform::MessageBox;
using platform::db::Recordset;
using platform::db::RecordsetType;

namespace {

QString key(const char *name)
{
    return Read_Datafile_Registry(QLatin1String(name));
}

// Runs a weekly datafile query that takes one numeric parameter. The rows can be read forward
// once, and an unknown id shows as eof, which callers have to test before they read a field.
Recordset runById(const char *query, const char *parameter, int id)
{
    platform::db::QueryDef q = core::g_WeeklyDatafile.queryDef(QLatin1String(query));
    q.setParameter(QLatin1String(parameter), id);
    return q.openRecordset(RecordsetType::ForwardOnly);
}

// One row per link type that is made of prefix, field and suffix alone. Types 13 and 15 are absent
// because teamAddress handles them with a query or a fallback of their own.
struct TeamSource {
    int type;
    const char *prefixKey; // nullptr: "http://"
    // The column of GET_TEAM_URLS that holds this team's part of the address.
    const char *field;
    // nullptr when nothing follows the field.
    const char *suffixKey;
};

// The team-page sources and the parts their addresses are made of.
constexpr TeamSource teamSources[] = {
    {0, "CBSSPORTSLINETEAMPAGEPREFIX", "SportsLine URL", nullptr},
    {1, "CFNTEAMPAGEPREFIX", "College Football News URL", nullptr},
    {2, "ESPNETTEAMPAGEPREFIX", "ESPNET URL", nullptr},
    {3, "FOXTEAMPAGEPREFIX", "FOX URL", "FOXTEAMPAGESUFFIX"},
    {4, "SITEAMPAGEPREFIX", "SI URL", nullptr},
    {5, "TSNTEAMPAGEPREFIX", "TSN URL", nullptr},
    {6, "USATODAYTEAMPAGEPREFIX", "USA Today URL", nullptr},
    {7, "YAHOOTEAMURLPREFIX", "Yahoo URL", nullptr},
    {9, nullptr, "Official Football URL", nullptr},
    {10, nullptr, "Unofficial Team URL", nullptr},
    {11, nullptr, "Conference Football URL", nullptr},
    {17, "ALUMNITRACKERURLPREFIX", "Alumni Tracker URL", "ALUMNITRACKERURLSUFFIX"},
    {19, "WIKIPEDIAURLPREFIX", "Wikipedia Football URL", nullptr},
};

// The same idea for weather pages, except that prefixKey is set in every row below, so
// weatherWebLinkAddress looks it up without a test for nullptr.
struct WeatherSource {
    int type;
    const char *prefixKey;
    const char *field;
    const char *suffixKey;
};

constexpr WeatherSource weatherSources[] = {
    {0, "ACCUWEATHERURLPREFIX", "AccuWeather URL", "ACCUWEATHERURLSUFFIX"},
    {1, "CNNWEATHERURLPREFIX", "CNN Weather URL", nullptr},
    {2, "NWSWEATHERURLPREFIX", "NWS Weather URL", nullptr},
    {3, "NBCWEATHERPLUSWEATHERURLPREFIX", "NBC Weather Plus URL", nullptr},
    {4, "NETSCAPEWEATHERURLPREFIX", "Netscape Weather URL", nullptr},
    {5, "USATODAYWEATHERURLPREFIX", "USA Today Weather URL", nullptr},
    {6, "THEWEATHERCHANNELWEATHERURLPREFIX", "TWC Weather URL", nullptr},
    {7, "WUWEATHERURLPREFIX", "WU Weather URL", nullptr},
    {8, "YAHOOWEATHERURLPREFIX", "Yahoo Weather URL", nullptr},
};

QString missingTeamPage()
{
    return key("TOLVUSURL-MISSINGTEAMPAGE");
}

// "" when the address is the missing page; a null string when the source builds no address.
QString teamAddress(int teamId, int linkType, bool *missing)
{
    *missing = false;
    Recordset rs = runById("GET_TEAM_URLS", "ID", teamId);
    if (rs.eof()) {
        *missing = true;
        return QString();
    }
    // An empty field is reported through missing. The joined text is still returned then, but it
    // is a bare prefix, and teamWebLinkAddress discards it for the missing page.
    auto build = [&](const QString &prefix, const QString &field, const QString &suffix) {
        if (field.isEmpty())
            *missing = true;
        return joinLink(prefix, field, suffix);
    };
    for (const TeamSource &s : teamSources) {
        if (s.type != linkType)
            continue;
        // Sources without a prefix key store a whole address apart from its scheme, so the plain
        // web scheme goes in front.
        const QString prefix = s.prefixKey ? key(s.prefixKey) : QStringLiteral("http://");
        const QString suffix = s.suffixKey ? key(s.suffixKey) : QString();
        return build(prefix, fieldText(rs, s.field), suffix);
    }
    // This source's field is in another query. A team without a row there gets an empty field and
    // so ends as missing, like a blank column.
    if (linkType == 13) {
        Recordset v = runById("GET_VELLACAST_URL_AND_TEAM_LINE_CODE", "ID", teamId);
        const QString field = v.eof() ? QString() : fieldText(v, "Vellacast URL");
        return build(key("VELLACASTURLPREFIX"), field, key("VELLACASTURLSUFFIX"));
    }
    if (linkType == 15) {
        // Recruiting news falls back to the service's own front page, never the missing page.
        if (rs.isNull(QStringLiteral("Tarnlink URL")))
            return key("TARNLINKURL");
        return joinLink(QLatin1String("http://") + key("TARNLINKTEAMURLPREFIX"), fieldText(rs, "Tarnlink URL"),
                        key("TARNLINKTEAMURLSUFFIX"));
    }
    // A type no branch knows: missing stays false and the string is null, so Open_Team_WebLink
    // opens nothing rather than the missing page.
    return QString();
}

} // namespace

// Returns the reason for refusing an address, or an empty string when it may be opened.
// Launch_Browser shows the reason to the user, so the texts are written as sentences for its
// message box.
QString addressRefusal(const QString &address)
{
    // Strict mode leaves a malformed address invalid instead of repairing it. An invalid one gets
    // an empty scheme and falls through to the last refusal.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.isValid() ? url.scheme().toLower() : QString();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        if (url.host().isEmpty())
            return QStringLiteral("The web address names no site.");
        // A user part ("http://user:pw@host") hides the real host from the reader, as the game lists refuse.
        if (!url.userInfo().isEmpty())
            return QStringLiteral("The web address carries a user name ('%1') before its site, which can disguise "
                                  "the site it really opens.")
                .arg(url.userName());
        return {};
    }
    if (scheme == QLatin1String("mailto")) {
        // Judged as it is read at the other end, decoded: a "?" or "," written as "%3F" or "%2C" would add
        // headers or recipients there.
        const QString to = url.path(QUrl::FullyDecoded);
        // Anchored at both ends with a single "@" allowed, so the text has to be one address:
        // "a@b" matches, while "a@b,c@d" does not, because the comma is excluded on both sides.
        static const QRegularExpression oneAddress(
            QStringLiteral("^[^\\s?&,;:<>\"()\\[\\]\\\\@]+@[^\\s?&,;:<>\"()\\[\\]\\\\@/]+$"));
        if (!oneAddress.match(to).hasMatch())
            return QStringLiteral("The mail address, decoded, is '%1', which is not one plain mail address.").arg(to);
        // A subject, a text and open copies, no other headers: no hidden copies, no files attached.
        for (const auto &[name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
            if (name.compare(QLatin1String("cc"), Qt::CaseInsensitive) == 0) {
                // Copies may be several, separated by commas, and each must pass by itself. An
                // empty list still yields one empty entry, which does not match, so a "cc" without
                // a value is refused.
                for (const QString &copy : value.split(QLatin1Char(','))) {
                    if (!oneAddress.match(copy.trimmed()).hasMatch())
                        return QStringLiteral("The mail address sends a copy to '%1', which is not one plain mail "
                                              "address.")
                            .arg(copy.trimmed());
                }
                // The copies have been judged; going on would have the next test refuse "cc" as an
                // unknown header.
                continue;
            }
            if (name.compare(QLatin1String("subject"), Qt::CaseInsensitive) != 0 &&
                name.compare(QLatin1String("body"), Qt::CaseInsensitive) != 0)
                return QStringLiteral("The mail address adds the mail header '%1'; only a subject, a body and copies "
                                      "(cc) are passed on with an address.")
                    .arg(name);
        }
        return {};
    }
    // Reached by other schemes, by text without a scheme and by anything that did not parse.
    return QStringLiteral("It is not a web or mail address.");
}

bool isOpenableAddress(const QString &address)
{
    return addressRefusal(address).isEmpty();
}

QString mailtoAddress(const QString &mailAddress, const QString &subject, const QString &body)
{
    // Percent-encoding "?", "&", "," and the rest keeps the address one recipient without headers.
    QString address = QLatin1String("mailto:") +
                      QString::fromLatin1(QUrl::toPercentEncoding(mailAddress.trimmed(), QByteArrayLiteral("@.+-_")));
    // Encoding covers "&" and "=" too, so a subject cannot begin another header: "A&B" is written
    // "A%26B".
    if (!subject.isEmpty())
        address += QLatin1String("?subject=") + QString::fromLatin1(QUrl::toPercentEncoding(subject));
    // The first header follows "?" and later ones "&", so the body's sign depends on whether a
    // subject came before it.
    if (!body.isEmpty())
        address +=
            QLatin1String(subject.isEmpty() ? "?body=" : "&body=") + QString::fromLatin1(QUrl::toPercentEncoding(body));
    return address;
}

namespace {

// A mail address goes to the mail program, so its failure names that program, not the browser.
void showBrowserFailure(const QString &reason, bool mail = false)
{
    const QString program = mail ? QStringLiteral("mail program") : QStringLiteral("web browser");
    MessageBox::show(QStringLiteral("Unable to run default ") + program + QStringLiteral(" at this time.") +
                         core::g_CrLf2 + QStringLiteral("ERROR = ") + reason + core::g_CrLf2 +
                         QStringLiteral("Please check your ") + program +
                         QStringLiteral(" and your desktop's Default Applications settings and try again."),
                     MessageBox::Exclamation);
}

bool isMailAddress(const QString &address)
{
    return address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
}

} // namespace

// The way out for links opened here. Returns 1 when the address was handed to the desktop and 0
// when it was refused or nothing could take it, in which case the user may already have seen a
// message.
int Launch_Browser(const QString &address)
{
    // Null and empty differ: a null address means the program's own site, while an empty one stays
    // empty and is refused below as no web or mail address.
    const QString target = address.isNull() ? joinLink(QStringLiteral("http://"), key("TOLVARURL")) : address.trimmed();
    if (refuseForeignLink(target))
        return 0;
    // Refused before any program is asked, so the box says why and blames none.
    if (const QString refusal = addressRefusal(target); !refusal.isEmpty()) {
        MessageBox::show(QStringLiteral("The link '") + target + QStringLiteral("' was not opened.") + core::g_CrLf2 +
                             QStringLiteral("ERROR = ") + refusal + core::g_CrLf2 +
                             QStringLiteral("Please check the address and try again."),
                         MessageBox::Exclamation);
        return 0;
    }
    // The desktop opener the program installs reports what it cannot open itself, at once or as it ends;
    // without it, Qt's own search for a browser that finds none is reported here.
    if (!QDesktopServices::openUrl(QUrl(target, QUrl::StrictMode))) {
        showBrowserFailure(QStringLiteral("This desktop has no program that opens '") + target +
                               (isMailAddress(target) ? QStringLiteral("' (no mail program was found).")
                                                      : QStringLiteral("' (no web browser was found).")),
                           isMailAddress(target));
        return 0;
    }
    // Says that the opening was started, not that a page appeared, since the opener may still
    // report a failure later.
    return 1;
}

// Gives the missing-team page when the team has no row or no entry for this source, and an empty
// string for an unknown link type. Any "|" in the built address is dropped.
QString teamWebLinkAddress(int teamId, int linkType)
{
    bool missing = false;
    const QString address = teamAddress(teamId, linkType, &missing);
    if (missing)
        return missingTeamPage();
    return QString(address).remove(QLatin1Char('|'));
}

// A negative linkType stands for the type currently chosen in core::g_TeamWebLinksType; zero is a
// real type and is used as given.
void Open_Team_WebLink(int teamId, int linkType)
{
    const QString address = teamWebLinkAddress(teamId, linkType < 0 ? core::g_TeamWebLinksType : linkType);
    if (!address.isEmpty())
        Launch_Browser(address);
}

// Unlike the team pages, the row is tested inside the loop, so an unknown link type gives an empty
// string even for a team without weather data, and a known type gives the missing page.
QString weatherWebLinkAddress(int teamId, int linkType)
{
    Recordset rs = runById("GET_WEATHER_URLS", "ID", teamId);
    for (const WeatherSource &s : weatherSources) {
        if (s.type != linkType)
            continue;
        // A team without weather addresses is a missing page, as a team without team addresses is.
        const QString field = rs.eof() ? QString() : fieldText(rs, s.field);
        if (field.isEmpty())
            return missingTeamPage();
        return joinLink(key(s.prefixKey), field, s.suffixKey ? key(s.suffixKey) : QString());
    }
    return QString();
}

// Negative again means the chosen type, here core::g_WeatherWebLinksType.
void Open_Weather_WebLink(int teamId, int linkType)
{
    const QString address = weatherWebLinkAddress(teamId, linkType < 0 ? core::g_WeatherWebLinksType : linkType);
    if (!address.isEmpty())
        Launch_Browser(address);
}

// The address seriesDescription prints for a team, looked up by school name. "NA" stands in for a
// team without a row, without an address, or with one that isForeignLink rejects, so the line in
// the calendar is not left blank.
QString Get_Team_URL(const QString &schoolName)
{
    Recordset rs = runById("GET_TEAM_URLS", "ID", core::Get_School_ID(schoolName));
    // A calendar file offers the address as a link: one of another scheme is left out.
    if (rs.eof() || fieldText(rs, "Official Football URL").isEmpty() ||
        isForeignLink(fieldText(rs, "Official Football URL")))
        return QStringLiteral("NA");
    return joinLink(QStringLiteral("http://"), fieldText(rs, "Official Football URL"));
}

namespace {

void setLinkToolTip(QWidget *button, const QString &text, const QString &linkType, int linkId, const QString &fallback)
{
    // A null button is accepted and skips the lookup as well.
    if (button)
        button->setToolTip(webLinkToolTip(linkType, linkId, text, fallback));
}

} // namespace

QString webLinkShortName(const QString &linkType, int linkId)
{
    QString name;
    // A datafile failure is swallowed and leaves the name empty, the same as no row.
    // webLinkToolTip then shows its fallback, so a tool tip cannot interrupt the window it belongs
    // to.
    try {
        platform::db::QueryDef q = core::g_WeeklyDatafile.queryDef(QStringLiteral("GET_WEBLINKS_TOOLTIP_TEXT"));
        q.setParameter(QStringLiteral("LinkType"), linkType);
        q.setParameter(QStringLiteral("LinkID"), linkId);
        Recordset rs = q.openRecordset(RecordsetType::ForwardOnly);
        if (!rs.eof())
            name = fieldText(rs, "Short Name");
    } catch (const platform::db::DbError &) {
    }
    return name;
}

QString webLinkToolTip(const QString &linkType, int linkId, const QString &text, const QString &fallback)
{
    // Without text the fallback is returned before any query runs.
    if (text.isEmpty())
        return fallback;
    const QString name = webLinkShortName(linkType, linkId);
    // Written as a toolbar button's tip: the datafile's name keeps its ampersands.
    return name.isEmpty() ? fallback : text + QLatin1String("  (") + core::Escape_Ampersands(name) + QLatin1Char(')');
}

void Set_Team_WebLink_ToolTip(QWidget *button, const QString &text)
{
    setLinkToolTip(button, text, QStringLiteral("TEAM"), core::g_TeamWebLinksType, QStringLiteral("Team WebLink"));
}

void Set_Weather_WebLink_ToolTip(QWidget *button, const QString &text)
{
    setLinkToolTip(button, text, QStringLiteral("WEATHER"), core::g_WeatherWebLinksType,
                   QStringLiteral("Game Site Weather WebLink"));
}

// Can change shared state: when the chosen merchant has no page for this team,
// core::g_TicketsWebLinksType is set back to 0. The tip then says "Official", and
// Open_Tickets_WebLink will open that page.
void Set_Tickets_WebLink_ToolTip(QWidget *button, int teamId, const QString &text)
{
    QString source = QStringLiteral("Official");
    if (core::g_TicketsWebLinksType != 0) {
        Recordset rs = runById("GET_TICKET_WEBLINKS_BY_TEAM", "IDer", teamId);
        // Type 0 is the official page and other types sit one above their column, so type 4 reads
        // column 3. ticketsMenuItems places its entries with the same offset.
        const int field = core::g_TicketsWebLinksType - 1;
        // The column range is tested before the value, because datafiles may hold fewer merchants
        // than the chosen type asks for.
        if (rs.eof() || field >= rs.fieldCount() || rs.value(field).isNull())
            core::g_TicketsWebLinksType = 0;
        else
            source = rs.fieldName(field).remove(QLatin1String(" URL"));
    }
    if (button)
        button->setToolTip(text + QLatin1String("  (") + source + QLatin1Char(')'));
}

// Tells whether a link type can be offered with the current datafile. Ticket merchants are columns
// of a table, while the other kinds are rows found by type and id, so the two are tested
// differently.
bool Is_WebLink_Type_Valid(const QString &linkType, int linkId)
{
    if (linkType.compare(QLatin1String("TICKETS"), Qt::CaseInsensitive) == 0) {
        // The table may be absent from a datafile, so it is looked for before it is opened. After
        // that the id is valid as long as the table has at least that many columns.
        if (!core::g_WeeklyDatafile.tableDef(QStringLiteral("Ticket Merchants")))
            return false;
        return core::g_WeeklyDatafile.openRecordset(QStringLiteral("Ticket Merchants"), RecordsetType::ForwardOnly)
                   .fieldCount() >= linkId;
    }
    platform::db::QueryDef q = core::g_WeeklyDatafile.queryDef(QStringLiteral("GET_WEBLINKS_TOOLTIP_TEXT"));
    q.setParameter(QStringLiteral("LinkType"), linkType);
    q.setParameter(QStringLiteral("LinkID"), linkId);
    Recordset rs = q.openRecordset(RecordsetType::ForwardOnly);
    if (rs.eof())
        return false;
    const QVariant visible = rs.value(QStringLiteral("Visible"));
    // A type is hidden by an explicit false; a Visible field left null counts as shown.
    return visible.isNull() || visible.toBool();
}

// Works on the team in core::g_TicketsTeamID, and does nothing when that team has no ticket row.
void Open_Tickets_WebLink()
{
    Recordset rs = runById("GET_TICKET_WEBLINKS_BY_TEAM", "IDer", core::g_TicketsTeamID);
    if (rs.eof())
        return;
    const int field = core::g_TicketsWebLinksType - 1;
    QString page;
    // Repeats the tests of Set_Tickets_WebLink_ToolTip but leaves the chosen type alone: a
    // merchant without a page for this team falls back to the official one for this opening.
    if (core::g_TicketsWebLinksType != 0 && field < rs.fieldCount() && !rs.value(field).isNull())
        page = rs.value(field).toString();
    else
        page = fieldText(rs, "Official");
    Launch_Browser(joinLink(QStringLiteral("http://"), page));
}

// Returns twelve places in any case: the official page, a separator and ten for merchants. Places
// without a merchant keep the default WebMenuItem.
QList<WebMenuItem> ticketsMenuItems()
{
    QList<WebMenuItem> items(12);
    items[0] = {QStringLiteral("Official"), QString(), true};
    items[1] = {QStringLiteral("-"), QString(), true};
    Recordset rs = runById("GET_TICKET_WEBLINKS_BY_TEAM", "IDer", core::g_TicketsTeamID);
    if (rs.eof())
        return items;
    // The last field is the team id; merchants beyond the menu's ten places are not offered.
    for (int i = 1; i <= rs.fieldCount() - 2 && i + 1 < items.size(); ++i) {
        // Skipping leaves a gap instead of moving later merchants up, because a place stands for a
        // column: column 3 belongs in place 4 whether or not column 2 is filled.
        if (rs.value(i).isNull())
            continue;
        items[i + 1] = {rs.fieldName(i).remove(QLatin1String(" URL")) + QLatin1String(" (tm)"), QString(), true};
    }
    return items;
}

// Thirteen places, filled from the top in the order of the query. Rows beyond the thirteenth are
// not offered, and places left over keep the default item.
QList<WebMenuItem> localMediaMenuItems(int teamId)
{
    QList<WebMenuItem> items(13);
    Recordset rs = runById("GET_LOCAL_AND_REGIONAL_MEDIA_LINKS_LABELS_BY_TEAM", "IDer", teamId);
    for (int k = 0; k < items.size() && !rs.eof(); ++k, rs.moveNext()) {
        QString caption = fieldText(rs, "Organization");
        if (rs.value(QStringLiteral("On Campus")).toBool())
            caption += QLatin1String("  [On Campus]");
        items[k] = {caption, fieldText(rs, "url"), true};
    }
    return items;
}

// With no team chosen the shared menu is left as it was; otherwise its whole list is replaced.
void Fill_Tickets_Menu()
{
    if (core::g_TicketsTeamID == 0)
        return;
    core::mainWindow().setSharedMenuItems(QStringLiteral("Tickets"), ticketsMenuItems());
}

void Fill_Local_Media_Menu(int teamId)
{
    if (teamId == 0)
        return;
    core::mainWindow().setSharedMenuItems(QStringLiteral("LocalMedia"), localMediaMenuItems(teamId));
}

// Returns an empty string for a map type outside 0 to 2 or a team without a stadium row, and
// Show_Stadium_Map then returns 0 without opening anything.
QString stadiumMapAddress(int teamId, int mapType)
{
    // Indexed by mapType, so the range test below has to come before its use and must grow with
    // this list.
    static const char *types[] = {"&t=m", "&t=k", "&t=h"};
    if (mapType < 0 || mapType > 2)
        return QString();
    Recordset rs = runById("GET_STADIUM_URL", "ID", teamId);
    if (rs.eof())
        return QString();
    QString address = key("MAPSURLPREFIXGOOGLE") + QLatin1String("&q=") + QLatin1String("&ll=") +
                      fieldText(rs, "Latitude") + QLatin1Char(',') + fieldText(rs, "Longitude") +
                      QLatin1String(types[mapType]);
    const int zoom =
        core::settingNumber(core::Read_Setting(QStringLiteral("Options"), QStringLiteral("StadiumMapZoomLevel")));
    // A setting of 99 means no fixed zoom: map type 0 then uses 19 and the others the stadium's
    // own maximum from the datafile. Any other number is used as it is, so 15 adds "&z=15" for all
    // three types.
    if (zoom != 99)
        address += QLatin1String("&z=") + QString::number(zoom);
    else if (mapType == 0)
        address += QLatin1String("&z=19");
    else
        address += QLatin1String("&z=") + fieldText(rs, "Max Zoom (Google)");
    return address + key("MAPSURLSUFFIXGOOGLE");
}

int Show_Stadium_Map(int teamId, int mapType)
{
    const QString address = stadiumMapAddress(teamId, mapType);
    return address.isEmpty() ? 0 : Launch_Browser(address);
}

namespace {

// Box scores come as plain text or as rich text; rich text is read, never shown as its codes.
bool isRichText(const QString &text)
{
    return text.startsWith(QLatin1String("{\\rtf"));
}

} // namespace

// Takes its game from core::g_MatchupTeamID and core::g_MatchupGameDate, so both must be set
// before the call. When there is a score, the text goes to the document viewer with a caption
// built from the row.
void Show_Box_Score_Viewer()
{
    using platform::MousePointer;
    platform::setMousePointer(MousePointer::Hourglass);
    // The viewer's icon and kind are passed through globals, so they are set ahead of
    // Show_Document_Viewer.
    core::g_ViewerIconID = 216;
    core::g_ViewerDocKind = 2;
    platform::db::QueryDef q = core::g_WeeklyDatafile.queryDef(QStringLiteral("GET_GAME_BOX_SCORE"));
    q.setParameter(QStringLiteral("Teamer"), core::Get_School_Name(core::g_MatchupTeamID));
    q.setParameter(QStringLiteral("dater"), core::g_MatchupGameDate);
    Recordset rs = q.openRecordset(RecordsetType::ForwardOnly);
    // A game without a row and a game whose score has not come in yet get the same message.
    if (rs.eof() || rs.isNull(QStringLiteral("Box Score"))) {
        MessageBox::show(
            QStringLiteral("No box score is available for this game at this time.") + core::g_CrLf2 +
                QStringLiteral("If you have not updated your Weekly Statistics Datafile recently, do so and try "
                               "viewing this box score again.") +
                core::g_CrLf2 +
                QStringLiteral("NOTE: Your current Datafile date is shown in lower right-hand corner of the main "
                               "screen."),
            MessageBox::Information);
        platform::setMousePointer(MousePointer::Default);
        return;
    }
    const QString where = fieldText(rs, "Where");
    QString title;
    // The visitor is named first: "A" means Team 1 travelled, "H" that Team 2 did, and "N" joins
    // them with "vs.". With any other code the title stays empty, and the site is left out with
    // it.
    if (where == QLatin1String("A"))
        title = fieldText(rs, "Team 1") + QLatin1String(" at ") + fieldText(rs, "Team 2");
    else if (where == QLatin1String("H"))
        title = fieldText(rs, "Team 2") + QLatin1String(" at ") + fieldText(rs, "Team 1");
    else if (where == QLatin1String("N"))
        title = fieldText(rs, "Team 1") + QLatin1String(" vs. ") + fieldText(rs, "Team 2");
    if (!title.isEmpty() && !rs.isNull(QStringLiteral("site")))
        title += QLatin1String(" (") + fieldText(rs, "site") + QLatin1Char(')');
    // The date follows the zone the program displays times in, which can move a late game to
    // another day. The line under the caption names that zone, so the two must go together.
    const QDateTime shown = core::Get_Display_Time(rs.value(QStringLiteral("Date & Time (UTC)")).toDateTime(),
                                                   rs.value(QStringLiteral("Date & Time (ET)")).toDateTime());
    const QString caption = title + QLatin1String(" - (") +
                            QLocale(QLocale::English).toString(shown, QStringLiteral("dddd, MMMM d, yyyy")) +
                            QLatin1Char(')');
    const QString boxScore = fieldText(rs, "Box Score");
    core::Show_Document_Viewer(caption, QLatin1String("Game date is shown in ") + core::Get_Time_Zone_Name(-1, -1, 0),
                               boxScore, isRichText(boxScore));
}

// The historic counterpart, with the game given by its parameters instead of the globals. A
// missing score is answered by a beep rather than a message.
void Show_Historic_Box_Score(const QString &team1, const QString &team2, const QDateTime &date, const QString &site,
                             const QString &titleSuffix)
{
    using platform::MousePointer;
    platform::setMousePointer(MousePointer::Hourglass);
    core::g_ViewerIconID = 216;
    core::g_ViewerDocKind = 2;
    platform::db::QueryDef q = core::g_HistoricDatafile.queryDef(QStringLiteral("GET_HISTORIC_GAME_BOX_SCORE"));
    q.setParameter(QStringLiteral("Team 1"), team1);
    q.setParameter(QStringLiteral("Team 2"), team2);
    q.setParameter(QStringLiteral("dater"), date);
    Recordset rs = q.openRecordset(RecordsetType::ForwardOnly);
    if (rs.eof() || rs.isNull(QStringLiteral("Box Score"))) {
        QApplication::beep();
        platform::setMousePointer(MousePointer::Default);
        return;
    }
    const QString boxScore = fieldText(rs, "Box Score");
    // The field may hold an address instead of a score. It is then opened through Launch_Browser,
    // with the same checks as other links, and the viewer is not shown.
    if (boxScore.startsWith(QLatin1String("http"), Qt::CaseInsensitive)) {
        Launch_Browser(boxScore);
        platform::setMousePointer(MousePointer::Default);
        return;
    }
    // The neutral-site test uses the caller's site code, while the team names come from the row.
    QString title = site == QLatin1String("Z")
                        ? fieldText(rs, "Home Team") + QLatin1String(" vs. ") + fieldText(rs, "Away Team")
                        : fieldText(rs, "Away Team") + QLatin1String(" at ") + fieldText(rs, "Home Team");
    title += titleSuffix;
    const QString caption =
        title + QLatin1String(" - (") +
        QLocale(QLocale::English)
            .toString(rs.value(QStringLiteral("Date")).toDateTime(), QStringLiteral("dddd, MMMM d, yyyy")) +
        QLatin1Char(')');
    // The stored date is printed without conversion, so the note names Eastern time instead of the
    // display zone.
    core::Show_Document_Viewer(caption, QStringLiteral("Game date is shown in US Eastern Time"), boxScore,
                               isRichText(boxScore));
}

namespace {

void showFileOpenFailure(const QString &path, const QString &reason)
{
    MessageBox::show(QStringLiteral("Unable to open the file ") + path + QStringLiteral(" at this time.") +
                         core::g_CrLf2 + QStringLiteral("ERROR = ") + reason + core::g_CrLf2 +
                         QStringLiteral("Please check your desktop's Default Applications settings and try again."),
                     MessageBox::Exclamation);
}

} // namespace

// Gives the caller no result, as the return value of openUrl is dropped. The calendar and card
// exporters call this after the file is already written.
void Open_File_With_Desktop(const QString &path)
{
    // Needs a name to work: an unnamed temporary would be destroyed at the end of this statement,
    // before openUrl runs.
    const platform::os::UnreportedOpenings quiet;
    // fromLocalFile treats the path as a file name, so a "#" or "%" in it is not read as part of
    // an address.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// Supplies the callback for openings that fail, which may arrive after openUrl has returned. The
// address decides the message: a local file is named by its path, and otherwise the scheme tells
// the mail program from the browser.
void installDesktopOpener()
{
    platform::os::installDesktopUrlOpener([](const QUrl &url, const QString &reason) {
        if (url.isLocalFile())
            showFileOpenFailure(url.toLocalFile(), reason);
        else
            showBrowserFailure(reason, url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0);
    });
}

// Hands core two callbacks, so code there can open a link or the box score without calling this
// namespace directly. The launcher's 1 or 0 is dropped on that route.
void installWebLinks()
{
    core::setBrowserLauncher([](const QString &address) { Launch_Browser(address); });
    core::setBoxScoreViewer([] { Show_Box_Score_Viewer(); });
}

} // namespace vtx::output
