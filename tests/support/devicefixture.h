#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// A small device database with known families, so the settings tests do not depend on the
// shipped device tables (which are ordered for the compiled records, not for tests):
//   0 "Alpha": words D..5000, T..255; bits M..999, S..99, X..77
//   1 "Beta":  words DM..2000; bits CIO (word.bit, bits 0..15) only
//   2 "Empty": no devices at all (a damaged database)
inline bool writeDeviceFixture(const QString &path)
{
    bool ok = true;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("device-fixture"));
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery q(db);
        const char *statements[] = {
            "CREATE TABLE sort (Name TEXT)",
            "INSERT INTO sort VALUES ('Alpha')",
            "INSERT INTO sort VALUES ('Beta')",
            "INSERT INTO sort VALUES ('Empty')",
            "CREATE TABLE No1 (Name TEXT, Type INTEGER, MaxNumber TEXT, DataBit INTEGER)",
            "INSERT INTO No1 VALUES ('D', 0, '5000', 0)",
            "INSERT INTO No1 VALUES ('T', 0, '255', 0)",
            "INSERT INTO No1 VALUES ('M', 1, '999', 0)",
            "INSERT INTO No1 VALUES ('S', 1, '99', 0)",
            "INSERT INTO No1 VALUES ('X', 1, '77', 0)",
            "CREATE TABLE No2 (Name TEXT, Type INTEGER, MaxNumber TEXT, DataBit INTEGER)",
            "INSERT INTO No2 VALUES ('DM', 0, '2000', 0)",
            "INSERT INTO No2 VALUES ('CIO', 1, '99', 15)",
            "CREATE TABLE No3 (Name TEXT, Type INTEGER, MaxNumber TEXT, DataBit INTEGER)",
        };
        for (const char *s : statements)
            ok = ok && q.exec(QString::fromLatin1(s));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("device-fixture"));
    return ok;
}
