#pragma once
// The data set the engine benchmarks read: a program folder made from the
// shipped schema files, filled past the engine (bare SQLCipher, one
// transaction per table) so that building it takes seconds, not minutes:
//   Ids/General.mdb   10,000 contacts
//   Ids/Grande.mdb   100,000 contacts (for searches over a big table)
//   Dbase/DBTalven15.mdb  100,000 activities (twenty a day, about 600 a
//                     month), 100,000 movements, 20,000 materials.
#include <QDate>
#include <QString>
#include <QTemporaryDir>

struct sqlite3;

namespace benchdata {

struct DataSet {
    QTemporaryDir dir;
    QString carpeta;     // ends in "/"
    QString principal;   // the main database
    QString general;     // 10,000 contacts
    QString grande;      // 100,000 contacts
    QDate firstActivity; // the day of the first activity
};

// Made on the first call, removed when the process ends.
const DataSet& dataSet();

// A bare keyed connection with the program's collation and functions, as
// the baselines use; closed by the caller with sqlite3_close.
sqlite3* bareOpen(const QString& path);

} // namespace benchdata
