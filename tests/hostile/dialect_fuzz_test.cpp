// Queries of the program's own forms, damaged at random, handed to the
// engine over a real program folder: each one runs or is refused with an
// engine error, and none crashes, hangs or throws anything else.
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"
#include "shared/conexion.h"
#include "support/mutation.h"
#include "support/program_folder_fixture.h"

namespace {

// The shapes the forms send: record sources with Like, date and time
// literals, yes/no tests, sums and groups, and the action queries.
const char* const kQueries[] = {
    "Select * From DActividad Order by ACT_FECHA DESC, ACT_HORAD",
    "Select * From DActividad WHERE [ACT_FECHA]=#3-15-04# Order by ACT_FECHA, ACT_HORAD",
    "Select * From DActividad WHERE(ACT_FECHA=#12-31-26# OR ([ACT_FECHA]=#1-1-27# AND ACT_HORAD < #01:00:00# ))"
    " AND NOT ACT_NOAVISAR AND ACT_HORAD=#10:00:00# Order by ACT_FECHA,ACT_HORAD",
    "Select * From DActividad WHERE [ACT_DIA]=5AND [ACT_MES]=3AND [ACT_AÑO] =2026",
    "Select * From DActividad Where [ACT_IDAPLICA] Like '*FAM*' AND [ACT_VINCULO] Like '*ID00012*' "
    "Order by ACT_FECHA",
    "Select * From DAdmin WHERE [DADM_FECVTO]>=#3-14-04# AND [DADM_FECVTO]<=#3-16-04# AND ([DADM_MARCA] = 'CP'OR "
    "[DADM_MARCA] ='NC' ) ORDER BY DADM_FECVTO;",
    "Select * From DAdmin Where [DADM_EMPRESA] Like '*Luz*' OR [DADM_DOCUM] Like '*[0-9]?#*' OR "
    "[DADM_NOTAS] Like '*[!a]*' Order by DADM_FECVTO,DADM_EMPRESA",
    "Select DADM_EMPRESA, Sum(DADM_IMPAPAG) As Total, Count(*) From DAdmin Where DADM_TIPOMOV = 'E' "
    "Group By DADM_EMPRESA Order By DADM_EMPRESA",
    "Select * From DMaterial Where [DMAT_TITULO] Like '*ñandú*' & '' ORDER BY [DMAT_AUTOR]",
    "Select * From DMaterial Where False",
    "Select * From DAniversario Where ANI_MES = 2 And ANI_DIA >= 28 And Not ANI_NOAVISAR",
    "DELETE FROM TAutores WHERE TAUT_AUTOR = 'Borges'",
    "UPDATE DAdmin SET DADM_IMPPAGADO = DADM_IMPAPAG * 2, DADM_MARCA = 'CP' WHERE DADM_CUOTAS > 1",
    "INSERT INTO TEditores (TEDI_EDITOR) VALUES ('Sudamericana')",
};

const QList<QByteArray> kPieces = {"[",  "]",    "#",     "'",   "\"",     "*",   "(",      ")",   ";",
                                   ",",  " AND ", " OR ", " NOT ", " Like ", "#1-1-27#", "#25:99:00#", "&",
                                   "?",  "%",    "_",     "--",   "\\",     " Order by ", " Where ", "Ñ"};

} // namespace

class DialectFuzzTest : public ProgramFolderFixture {};

TEST_F(DialectFuzzTest, DamagedQueriesRunOrAreRefusedWithAnEngineError)
{
    db::Database base = db::Database::open(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases());
    ASSERT_TRUE(base);
    QList<QByteArray> seeds;
    for (const char* q : kQueries)
        seeds << QByteArray(q);
    int refused = 0;
    const int runs = testing_support::runMutations(seeds, kPieces, 20261212, 4000, 4000, [&](const QByteArray& q) {
        const QString query = QString::fromUtf8(q);
        try {
            if (query.startsWith(QStringLiteral("Select"), Qt::CaseInsensitive)) {
                db::Recordset rs = base.openRecordset(query);
                for (int i = 0; i < 3 && !rs.Eof(); ++i)
                    rs.MoveNext();
            } else {
                base.execute(query);
            }
        } catch (const db::DbError& e) {
            ++refused;
            EXPECT_NE(e.number(), 0) << query.toStdString();
        }
    });
    EXPECT_GE(runs, 300) << "the translator is far slower than it should be";
    EXPECT_GT(refused, 0); // the damage does reach the parser
    // The connection is still usable after every refusal.
    EXPECT_NO_THROW(base.openRecordset(QStringLiteral("Select * From DActividad")));
}
