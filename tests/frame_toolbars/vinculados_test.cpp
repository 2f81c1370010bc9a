#include "test_forms.h"

#include "frame/ModTBarVinculados.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/db/dialect.h"
#include "shared/ModFuncion.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "support/program_folder_fixture.h"

#include <QPushButton>
#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

namespace {

class Vinculados : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        contactos.Load();
        base = db::Database::open(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases());
        ASSERT_TRUE(base.isSet());
        // Contact ID00001 of GENERAL: activities and materials linked to it;
        // an anniversary linked to the same identifier of another category;
        // a movement linked to another contact.
        for (const char* sql : {
                 "INSERT INTO DActividad (ACT_IDAPLICA, ACT_VINCULO) VALUES ('GENERAL', 'ID00001')",
                 "INSERT INTO DActividad (ACT_IDAPLICA, ACT_VINCULO) VALUES ('GENERAL', 'ID00001')",
                 "INSERT INTO DMaterial (DMAT_IDAPLICA, DMAT_VINCULO) VALUES ('GENERAL', 'ID00001')",
                 "INSERT INTO DAniversario (ANI_IDAPLICA, ANI_VINCULO) VALUES ('FAMILIA', 'ID00001')",
                 "INSERT INTO DAdmin (DADM_IDAPLICA, DADM_VINCULO) VALUES ('GENERAL', 'ID00002')",
                 "INSERT INTO DAniversario (ANI_IDAPLICA, ANI_VINCULO) VALUES ('GENERAL', 'ID00003')",
                 "INSERT INTO DAdmin (DADM_IDAPLICA, DADM_VINCULO) VALUES ('GENERAL', 'ID00003')",
             })
            base.execute(QString::fromLatin1(sql));
    }
    void TearDown() override
    {
        base.close();
        contactos.Unload();
        ProgramFolderFixture::TearDown();
    }
    // Which of the four buttons are enabled, in order.
    QString botones()
    {
        QString s;
        for (const char* n : {"CmdVincActiv", "CmdVincAniv", "CmdVincAdm", "CmdVincMat"})
            s += platform::control<QPushButton>(contactos, QString::fromLatin1(n))->isEnabled() ? '1' : '0';
        return s;
    }

    ModuloPrueba contactos{QStringLiteral("FrmAdmCnt")};
    db::Database base;
};

TEST_F(Vinculados, ButtonsFollowTheLinksOfTheContactAndCategory)
{
    struct Caso {
        const char* categoria;
        const char* ident;
        const char* esperado;
    } casos[] = {
        {"GENERAL", "ID00001", "1001"}, // activities and materials only
        {"FAMILIA", "ID00001", "0100"}, // the other category's anniversary only
        {"GENERAL", "ID00002", "0010"},
        {"GENERAL", "ID00003", "0110"},
        {"GENERAL", "ID00099", "0000"}, // a new contact without links
        {"GENERAL", "", "0000"},
        {"GENERAL", "ID0000", "0000"},  // equality, not a prefix
    };
    for (const Caso& c : casos) {
        // Start from all enabled, so a button left alone would show.
        for (const char* n : {"CmdVincActiv", "CmdVincAniv", "CmdVincAdm", "CmdVincMat"})
            platform::control<QPushButton>(contactos, QString::fromLatin1(n))->setEnabled(true);
        db::Database handle;
        HabilitarVinculados(handle, QStringLiteral("DBTalven15"), QString::fromLatin1(c.categoria),
                            QString::fromLatin1(c.ident), contactos);
        EXPECT_EQ(botones(), QString::fromLatin1(c.esperado)) << c.categoria << " " << c.ident;
        EXPECT_FALSE(handle.isSet());
    }
}

// A link's category counts as the linked views list it: whole, letter case
// and blanks at the ends aside, a tab or a no-break space as well as a
// space; a category stored otherwise only in its middle is another one.
TEST_F(Vinculados, ACategoryStoredWithBlanksOrOtherCaseCountsAsTheViewsListIt)
{
    struct Caso {
        QString guardada;
        QString delContacto;
        const char* esperado;
    } casos[] = {
        {QStringLiteral(" GENERAL"), QStringLiteral("GENERAL"), "1000"},
        {QStringLiteral("general\t"), QStringLiteral("GENERAL"), "1000"},
        {QStringLiteral("\u00A0General\u00A0"), QStringLiteral("GENERAL"), "1000"},
        {QStringLiteral("GENERAL\r\n"), QStringLiteral("GENERAL"), "1000"},
        {QStringLiteral("GENERAL"), QStringLiteral("GENERAL "), "1000"}, // a file named with a blank at its end
        {QStringLiteral("GENERALES"), QStringLiteral("GENERAL"), "0000"},
        {QStringLiteral("GEN ERAL"), QStringLiteral("GENERAL"), "0000"},
        {QStringLiteral(" GEN "), QStringLiteral("GENERAL"), "0000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.guardada.toUtf8().toPercentEncoding(" ").constData());
        base.execute(QStringLiteral("DELETE FROM DActividad WHERE ACT_VINCULO = 'ID00005'"));
        base.execute(QStringLiteral("INSERT INTO DActividad (ACT_IDAPLICA, ACT_VINCULO) VALUES (%1, 'ID00005')")
                         .arg(TextoSQL(c.guardada)));
        db::Database handle;
        HabilitarVinculados(handle, QStringLiteral("DBTalven15"), c.delContacto, QStringLiteral("ID00005"), contactos);
        EXPECT_EQ(botones(), QString::fromLatin1(c.esperado));
    }
}

TEST_F(Vinculados, TheCallersHandleIsReplacedNotClosed)
{
    db::Database handle = db::Database::open(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases());
    db::Database otroTitular = handle;
    HabilitarVinculados(handle, QStringLiteral("DBTalven15"), QStringLiteral("GENERAL"), QStringLiteral("ID00001"),
                        contactos);
    EXPECT_FALSE(handle.isSet());
    ASSERT_TRUE(otroTitular.isOpen());
    EXPECT_EQ(otroTitular.openRecordset(QStringLiteral("DActividad")).RecordCount(), 2);
}

TEST_F(Vinculados, QuotesAndAMissingDatabaseLeaveTheButtonsOffWithoutStopping)
{
    base.execute(QStringLiteral("INSERT INTO DActividad (ACT_IDAPLICA, ACT_VINCULO) VALUES ('O''BRIEN', 'ID00001')"));
    db::Database handle;
    HabilitarVinculados(handle, QStringLiteral("DBTalven15"), QStringLiteral("O'BRIEN"), QStringLiteral("ID00001"),
                        contactos);
    EXPECT_EQ(botones(), "1000");

    HabilitarVinculados(handle, QStringLiteral("NoExiste"), QStringLiteral("GENERAL"), QStringLiteral("ID00001"),
                        contactos);
    EXPECT_EQ(botones(), "0000");
    EXPECT_FALSE(handle.isSet());

    // A form without the buttons is passed over.
    ModuloPrueba sinBotones(QStringLiteral("FrmOtra"));
    HabilitarVinculados(handle, QStringLiteral("DBTalven15"), QStringLiteral("GENERAL"), QStringLiteral("ID00001"),
                        sinBotones);
}

// The counts run at every record move: each must be an index search.
TEST_F(Vinculados, EachCountUsesTheLinkIndex)
{
    for (const QString& consulta : ConsultasVinculados(QStringLiteral("GENERAL"), QStringLiteral("ID00001"))) {
        const QString sql = db::dialect::translate(consulta).sql;
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(base.connection()->handle(), ("EXPLAIN QUERY PLAN " + sql).toUtf8().constData(),
                                     -1, &stmt, nullptr),
                  SQLITE_OK)
            << sql.toStdString();
        QString plan;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            plan += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3))) + "; ";
        sqlite3_finalize(stmt);
        EXPECT_TRUE(plan.contains(QStringLiteral("USING COVERING INDEX IX_")) || plan.contains(QStringLiteral("USING INDEX IX_")))
            << sql.toStdString() << " -> " << plan.toStdString();
        EXPECT_FALSE(plan.contains(QStringLiteral("SCAN"))) << plan.toStdString();
    }
}

} // namespace
