#pragma once
// What the desktop would have opened, caught instead: the addresses of the given schemes, as text; and a
// calendar or vCard file read back by a real parser (vobject).

#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace vtx::test {

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    explicit UrlCatcher(const QStringList &schemes = {QStringLiteral("file")},
                        QUrl::FormattingOptions format = QUrl::PrettyDecoded);
    ~UrlCatcher() override;
    Q_INVOKABLE void open(const QUrl &url) { opened << url.toString(format); }

    QStringList opened;

private:
    QStringList schemes;
    QUrl::FormattingOptions format;
};

// The file's objects as the parser reads them; a failure of the parser fails the test.
QJsonObject parseWithVobject(const QString &path);
// The same by the rules of vCard 2.1 and vCalendar 1.0 alone, which escape nothing but ";".
QJsonObject parseAsVersion21(const QString &path);

} // namespace vtx::test
