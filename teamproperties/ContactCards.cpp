/*
 * Turns one row of a contact query into the texts, vCard records and links that the card tabs
 * show. FieldRow::read copies the row into a map, and the helpers below take their fields from
 * that map, so they need no open recordset. addressCard feeds personCard, while cityLine and
 * nameLine feed the address block. The last four functions act on a button press and take what
 * they need as arguments, so no state is kept here between calls.
 */
#include "teamproperties/ContactCards.h"

#include "core/Datafiles.h"
#include "core/globals.h"
#include "core/Format.h"
#include "core/SoundEvents.h"
#include "output/OutsidePrograms.h"
#include "output/SafeLinks.h"
#include "output/WebLinks.h"
#include "platform/db/Database.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/ToolBar.h"

#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>

namespace vtx::teamproperties {

namespace c = core;
namespace db = platform::db;

QString datafileKey(const char *name)
{
    QString value;
    // A failed read skips the assignment, so the value stays empty.
    skipFailedRead([&] { value = c::Read_Datafile_Registry(QLatin1String(name)); });
    return value;
}

// Errors from the query pass to the caller. No row gives an empty FieldRow, whose fields then all
// read as empty.
FieldRow FieldRow::read(const QString &query, const QString &parameter, int teamId)
{
    db::QueryDef q = c::g_WeeklyDatafile.queryDef(query);
    q.setParameter(parameter, teamId);
    db::Recordset rs = q.openRecordset(db::RecordsetType::ForwardOnly);
    FieldRow row;
    if (rs.eof())
        return row;
    for (int i = 0; i < rs.fieldCount(); ++i) {
        // Names are lowered here and again in value(), so "ZIP" and "Zip" find the same entry. Of
        // two columns with one name, the first that is not null wins.
        const QString name = rs.fieldName(i).toLower();
        // A joined table's empty field must not hide the same field of the first table.
        if (!row.m_values.contains(name) || row.m_values.value(name).isNull())
            row.m_values.insert(name, rs.value(i));
    }
    return row;
}

FieldRow FieldRow::part(const QString &prefix) const
{
    // The prefix must include its separating blank: "Admissions " turns "admissions city" into
    // "city", while "Admissions" would leave " city", which value("City") does not find.
    const QString start = prefix.toLower();
    FieldRow row;
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        if (it.key().startsWith(start))
            row.m_values.insert(it.key().mid(start.size()), it.value());
    return row;
}

QVariant FieldRow::value(const char *field) const
{
    return m_values.value(QString::fromLatin1(field).toLower());
}

QString FieldRow::text(const char *field) const
{
    const QVariant v = value(field);
    return v.isNull() ? QString() : v.toString();
}

bool FieldRow::has(const char *field) const
{
    return !text(field).trimmed().isEmpty();
}

QString phoneText(const QString &raw)
{
    return raw.trimmed().isEmpty() ? QString() : output::telephoneLayout(raw);
}

QString nameSuffix(const QString &stored)
{
    // The first character is dropped as the separator, then blanks are trimmed: ", Jr." becomes "
    // Jr." and then "Jr.".
    return stored.mid(1).trimmed();
}

QString nameLine(const QString &title, const QString &first, const QString &middle, const QString &last,
                 const QString &suffix)
{
    QString line;
    if (!title.isEmpty())
        line = title + QLatin1Char(' ');
    line += first;
    // One blank must part first and last name even without a middle name: "John" and "Public" give
    // "John Public", and with "Q." they give "John Q. Public".
    line += middle.isEmpty() ? QStringLiteral(" ") : QLatin1Char(' ') + middle + QLatin1Char(' ');
    return line + last + suffix;
}

QString cityLine(const QString &city, const QString &state, const QString &zip)
{
    return city + QStringLiteral(", ") + state + QStringLiteral("  ") + c::Format_ZIP(zip);
}

QString schoolDisplayName(const QString &officialName)
{
    return QString(officialName).remove(QStringLiteral(" (New Brunswick)"));
}

QString singleMailAddress(const QString &stored)
{
    // One mailbox: a local part and a domain, nothing that separates recipients or starts headers.
    static const QRegularExpression one(QStringLiteral("^[A-Za-z0-9._%+'-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,}$"));
    const QString address = stored.trimmed();
    // The whole trimmed text must match, so two addresses joined by a comma yield an empty string,
    // not the first of them.
    return one.match(address).hasMatch() ? address : QString();
}

QString mailLink(const QString &address, const QString &body)
{
    return output::mailtoAddress(address, QString(), body);
}

bool isTollFreeText(const QString &shown)
{
    // Expects text already laid out by phoneText: "(800) 555-0100" matches, the bare digits
    // "8005550100" do not.
    return shown.startsWith(QLatin1String("(800")) || shown.startsWith(QLatin1String("(888")) ||
           shown.startsWith(QLatin1String("(877"));
}

output::ContactCard addressCard(const FieldRow &r)
{
    output::ContactCard card;
    card.Street1 = r.text("Address 1");
    card.Street2 = r.text("Address 2");
    card.City = r.text("City");
    card.State = r.text("State");
    card.PostalCode = c::Format_ZIP(r.text("ZIP"));
    card.WorkPhone = phoneText(r.text("Telephone"));
    return card;
}

output::ContactCard personCard(const FieldRow &r)
{
    output::ContactCard card = addressCard(r);
    card.LastName = r.text("Last");
    card.FirstName = r.text("First");
    card.MiddleName = r.text("middle");
    card.NamePrefix = r.text("Title");
    // A card keeps the suffix as a field of its own, so the separator goes; personName keeps it
    // because there the suffix follows the last name directly.
    card.NameSuffix = nameSuffix(r.text("suffix"));
    card.Title = r.text("position");
    card.Fax = phoneText(r.text("Facsimile"));
    return card;
}

QString personName(const FieldRow &r)
{
    return nameLine(r.text("Title"), r.text("First"), r.text("middle"), r.text("Last"), r.text("suffix"));
}

QStringList addressLines(const FieldRow &r)
{
    QStringList lines;
    if (r.has("Address 1"))
        lines << r.text("Address 1");
    if (r.has("Address 2"))
        lines << r.text("Address 2");
    // Added without a check, so the list has at least this line even for an empty row.
    lines << cityLine(r.text("City"), r.text("State"), r.text("ZIP"));
    return lines;
}

QString personBlock(const FieldRow &r, const QString &school)
{
    return (QStringList{personName(r), r.text("position"), school} + addressLines(r)).join(QStringLiteral("\r\n"));
}

void exportCard(const QString &fileTitle, const output::ContactCard &card)
{
    c::Play_Sound(kSoundButtonPush);
    output::ContactCard copy = card; // the writer fills the country
    output::Export_VCard(fileTitle, copy, -1);
}

void copyText(const QString &text, bool ready)
{
    if (ready)
        platform::setMousePointer(platform::MousePointer::Hourglass);
    QClipboard *clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
    if (ready)
        platform::setMousePointer(platform::MousePointer::Default);
}

void dialNumber(const QString &raw, bool lettersToDigits)
{
    // Only digits and a leading "+" reach the telephone service.
    const QString number = output::Dial_Digits(lettersToDigits ? c::Phone_Letters_To_Digits(raw) : raw);
    // A stored text without a number leaves nothing to dial, so no call is started.
    if (!number.isEmpty())
        output::Dial_Phone(number);
}

void openMail(const platform::ToolBar *toolbar, const platform::ToolButton &button)
{
    c::Play_Sound(kSoundButtonPush);
    // The toolbar's own tag wins over the button's; setMail in the contacts pane stores its link
    // there.
    const QString address = toolbar->tag().isEmpty() ? button.tag() : toolbar->tag();
    if (!address.isEmpty())
        output::Launch_Browser(address);
}

} // namespace vtx::teamproperties
