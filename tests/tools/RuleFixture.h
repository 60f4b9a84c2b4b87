#pragma once
// A few tables written over the sample's own, built into datafiles and held to the sample's rules: each
// broken rule must name the wrong rows and leave the right rows beside them unnamed.

#include "support/TestSupport.h"
#include "tools/sample/Checks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace vtx::test {

// A table of the weekly or historic datafile (`kind`) in the sample source folder `root`.
inline void writeRuleTable(const QString &root, const char *kind, const char *table, const char *csv)
{
    const QString dir = root + QLatin1String("/tables/") + QLatin1String(kind);
    ASSERT_TRUE(QDir().mkpath(dir));
    QFile f(dir + QLatin1Char('/') + QLatin1String(table) + QLatin1String(".csv"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(csv);
}

// The breaches of the datafiles built from the sample with the tables under `root` over it.
inline std::vector<tools::sample::RuleBreach> breachesOver(const QString &root)
{
    std::vector<tools::sample::RuleBreach> breaches;
    QTemporaryDir out;
    EXPECT_TRUE(out.isValid());
    buildDatafiles(out.path(), {dataSourceDir(), root});
    QString error;
    EXPECT_TRUE(tools::sample::checkSample(out.path(), testPassword(), &breaches, &error)) << error.toStdString();
    return breaches;
}

// Names sorted, " | " between them, as a failed comparison reads well.
inline std::string sortedNames(QStringList names)
{
    names.sort();
    return names.join(QStringLiteral(" | ")).toStdString();
}

inline std::string brokenRules(const std::vector<tools::sample::RuleBreach> &breaches)
{
    QStringList names;
    for (const auto &b : breaches)
        names << b.rule;
    return sortedNames(names);
}

// By rule: the rows it must name, and the rows beside them it must not.
using NamedRows = std::map<QString, std::pair<QStringList, QStringList>>;

inline void expectNamedRows(const std::vector<tools::sample::RuleBreach> &breaches, const NamedRows &rows)
{
    for (const auto &b : breaches) {
        const auto it = rows.find(b.rule);
        if (it == rows.end())
            continue;
        const QString text = b.rows.join(QLatin1Char('\n'));
        for (const QString &named : it->second.first)
            EXPECT_TRUE(text.contains(named)) << b.rule.toStdString() << ": " << named.toStdString() << "\n"
                                              << text.toStdString();
        for (const QString &right : it->second.second)
            EXPECT_FALSE(text.contains(right)) << b.rule.toStdString() << ": " << right.toStdString() << "\n"
                                               << text.toStdString();
    }
}

} // namespace vtx::test
