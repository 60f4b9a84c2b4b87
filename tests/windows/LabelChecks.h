#pragma once
// The ampersand rule over every label of a window: a label with an access key (a button, a check box, a
// frame's title, a label with a buddy) shows "&&" as one ampersand, so its texts from data are escaped;
// any other label shows its text as typed, so nothing is escaped for it. A text escaped for a label
// without access keys, or escaped twice, shows "&&" to the user; a data text not escaped for a label with
// access keys loses its ampersand ("Payout &  TV" reads "Payout  TV"). The check reads each label's text
// as the user sees it.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QTextDocumentFragment>
#include <QWidget>

#include <gtest/gtest.h>

namespace vtx::test {

// The text a label with access keys shows: "&&" as one ampersand, a lone "&" marks the key and is not shown.
inline QString shownWithAccessKey(const QString &text, int *accessKeys = nullptr, bool *lostAmpersand = nullptr)
{
    QString shown;
    int keys = 0;
    bool lost = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&')) {
            shown += text.at(i);
            continue;
        }
        if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
            shown += QLatin1Char('&');
            ++i;
            continue;
        }
        // A lone ampersand before a blank or at the end marks no key: it is an unescaped "&" of a text.
        if (i + 1 >= text.size() || text.at(i + 1).isSpace())
            lost = true;
        else
            ++keys;
    }
    if (accessKeys)
        *accessKeys = keys;
    if (lostAmpersand)
        *lostAmpersand = lost;
    return shown;
}

// One line per label whose shown text breaks the rule: "QLabel lblPayout: "Payout && TV/Radio:"".
inline QStringList ampersandFaults(const QWidget *window)
{
    QStringList faults;
    const auto report = [&](const QWidget *w, const QString &text, const char *why) {
        faults << QStringLiteral("%1 %2: \"%3\" %4")
                      .arg(QLatin1String(w->metaObject()->className()), w->objectName(), text, QLatin1String(why));
    };
    const auto checkKeyed = [&](const QWidget *w, const QString &text) {
        int keys = 0;
        bool lost = false;
        const QString shown = shownWithAccessKey(text, &keys, &lost);
        if (shown.contains(QLatin1String("&&")))
            report(w, text, "shows \"&&\": escaped twice");
        else if (lost || keys > 1)
            report(w, text, "loses an ampersand: a text not escaped for a label with access keys");
    };
    QList<const QWidget *> widgets{window};
    for (const QWidget *w : window->findChildren<QWidget *>())
        widgets << w;
    for (const QWidget *w : widgets) {
        if (const auto *label = qobject_cast<const QLabel *>(w)) {
            const QString text = label->text();
            if (text.isEmpty())
                continue;
            const bool rich = label->textFormat() == Qt::RichText ||
                              (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
            if (rich) {
                if (QTextDocumentFragment::fromHtml(text).toPlainText().contains(QLatin1String("&&")))
                    report(w, text, "shows \"&&\"");
            } else if (label->buddy()) {
                checkKeyed(w, text);
            } else if (text.contains(QLatin1String("&&"))) {
                report(w, text, "shows \"&&\": escaped for a label without an access key");
            }
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
            if (!button->text().isEmpty())
                checkKeyed(w, button->text());
        } else if (const auto *box = qobject_cast<const QGroupBox *>(w)) {
            if (!box->title().isEmpty())
                checkKeyed(w, box->title());
        }
    }
    return faults;
}

// The check as a test step for one window of a walk.
inline void expectLabelsShowTheirAmpersands(const QWidget *window, const char *name, const char *what = "")
{
    const QStringList faults = ampersandFaults(window);
    EXPECT_TRUE(faults.isEmpty()) << name << " for " << what << ":\n" << qPrintable(faults.join(QLatin1Char('\n')));
}

} // namespace vtx::test
