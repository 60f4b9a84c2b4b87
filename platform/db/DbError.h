#pragma once
// The engine's one exception: a number (Jet's where one fits, else SQLite's result code) and a description.

#include <QString>
#include <stdexcept>

namespace vtx::platform::db {

class DbError : public std::runtime_error {
public:
    DbError(int number, const QString &description);
    int number() const { return m_number; }
    QString description() const { return m_description; }

private:
    int m_number;
    QString m_description;
};

namespace err {
constexpr int ItemNotFound = 3265;
constexpr int NoCurrentRecord = 3021;
constexpr int UpdateWithoutEdit = 3020;
constexpr int ReadOnly = 3027;
constexpr int FileNotFound = 3024;
constexpr int FileInUse = 3045;
constexpr int CannotOpen = 3051;
constexpr int NotADatabase = 3049;
constexpr int BadPassword = 3031;
constexpr int NotSupported = 3251;
constexpr int TooFewParameters = 3061;
constexpr int UnknownField = 3070;
constexpr int TableNotFound = 3078;
constexpr int TableExists = 3010;
constexpr int DatabaseExists = 3204;
constexpr int NoTransaction = 3034;
constexpr int Corrupt = 3343;
} // namespace err

} // namespace vtx::platform::db
