#pragma once
// What a fan knows of college football, as rules over the built sample datafiles. Each rule's query
// returns the rows that break it; the build's sample step fails on any such row.

#include <QString>
#include <QStringList>
#include <vector>

namespace vtx::tools::sample {

struct SampleRule {
    const char *name;     // short, named in the failure message
    const char *datafile; // "weekly" or "historic"
    const char *sql;      // the rows that break the rule
    const char *breach;   // what such a row means to a fan
};

// Every rule, listed once.
const std::vector<SampleRule> &sampleRules();
// The rules of figures that two windows show of one thing (a coach's record, a footnote and its rows).
const std::vector<SampleRule> &agreementRules();
// The rules of champions, the BCS standings and the bowls (a part of every rule).
const std::vector<SampleRule> &championAndBowlRules();

struct RuleBreach {
    QString rule, breach;
    int count = 0;    // offending rows
    QStringList rows; // the first few, "field=value, ..."
};

// Runs every rule on the datafiles of `folder` (vtxmain.sdf and zezidudu.sdf). False with `error` set when
// a file or a query cannot be read; otherwise the breaches found (none: the sample holds).
bool checkSample(const QString &folder, const QString &password, std::vector<RuleBreach> *breaches, QString *error);
// The failure message: each broken rule with its meaning and a few of its rows.
QString describeBreaches(const std::vector<RuleBreach> &breaches);

} // namespace vtx::tools::sample
