// A contact deleted leaves its links in the other modules as they were: an
// activity, a movement, a call or another contact still names its category
// and its identifier. A new contact, and a contact copied into a category,
// must never take an identifier such a link names, or the deleted person's
// activities, movements and birthdays would lead to the newcomer.
#include "desktop_fixture.h"

#include "contacts/FrmCntId.h"
#include "platform/widgets/data_control.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/toolbar.h"
#include "shared/conexion.h"
#include "shared/globales.h"

#include <QTableView>
#include <QToolButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <sqlcipher/sqlite3.h>

namespace {

QString identificador(int numero) { return QStringLiteral("ID%1").arg(numero, 5, 10, QLatin1Char('0')); }

class IdentificadorNuevo : public DesktopFixture {
protected:
    db::Database abrir(const QString& archivo)
    {
        db::Database base = db::Database::open(carpeta() + archivo, PasswordBases());
        EXPECT_TRUE(base.isSet()) << archivo.toStdString();
        return base;
    }
    // The highest identifier of a category's contacts.
    QString ultimo(const QString& categoria)
    {
        return valorCategoria(QStringLiteral("Select * From DContactos Order by AGE_IDENT DESC"),
                              QStringLiteral("AGE_IDENT"), categoria);
    }
    // Every record of every module that names `ident` as a link into
    // `categoria`, as "table" entries.
    QStringList quienesNombran(const QString& categoria, const QString& ident)
    {
        QStringList quienes;
        const auto buscar = [&](db::Database base, const QString& tabla, const QString& prefijo) {
            db::Recordset rs = base.openRecordset(QStringLiteral("Select * From %1 Where %2_IDAPLICA = '%3' And %2_VINCULO = '%4'")
                                                      .arg(tabla, prefijo, categoria, ident));
            if (rs.RecordCount() > 0)
                quienes << tabla;
        };
        db::Database principal = abrir(QStringLiteral("Dbase/DBTalven15.mdb"));
        buscar(principal, QStringLiteral("DActividad"), QStringLiteral("ACT"));
        buscar(principal, QStringLiteral("DAniversario"), QStringLiteral("ANI"));
        buscar(principal, QStringLiteral("DAdmin"), QStringLiteral("DADM"));
        buscar(principal, QStringLiteral("DMaterial"), QStringLiteral("DMAT"));
        for (const char* archivo : {"Ids/General.mdb", "Ids/Trabajo.mdb"}) {
            db::Database base = abrir(QString::fromLatin1(archivo));
            buscar(base, QStringLiteral("DContactos"), QStringLiteral("AGE"));
            buscar(base, QStringLiteral("TLLamados"), QStringLiteral("MRC"));
        }
        return quienes;
    }
    // Links into GENERAL from every kind of record that can hold one: the
    // identifiers from `desde` on, one each, the category written as each
    // record happens to store it. A link into another category with the
    // next identifier names another person, and does not count.
    void vincular(int desde)
    {
        db::Database principal = abrir(QStringLiteral("Dbase/DBTalven15.mdb"));
        principal.execute(QStringLiteral("INSERT INTO DActividad (ACT_FECHA, ACT_HORAD, ACT_TIPOACT, ACT_ACTIVIDAD, ACT_PRIOR, "
                                         "ACT_NOAVISAR, ACT_IDAPLICA, ACT_VINCULO, ACT_FECDES, ACT_FECHAS) VALUES (#7-1-2031#, "
                                         "#09:00:00#, 'REUNION', 'Reunión de equipo', '0-Normal', False, 'GENERAL', '%1', "
                                         "#7-1-2031#, #7-1-2031#)")
                              .arg(identificador(desde)));
        principal.execute(QStringLiteral("INSERT INTO DAdmin (DADM_EMPRESA, DADM_IDAPLICA, DADM_VINCULO) VALUES ('LUZ', "
                                         "'General', '%1')")
                              .arg(identificador(desde + 1)));
        principal.execute(QStringLiteral("INSERT INTO DAniversario (ANI_MOTIVO, ANI_IDAPLICA, ANI_VINCULO) VALUES "
                                         "('Cumpleaños de otra', 'TRABAJO', '%1')")
                              .arg(identificador(desde + 4)));
        db::Database trabajo = abrir(QStringLiteral("Ids/Trabajo.mdb"));
        trabajo.execute(QStringLiteral("INSERT INTO TLLamados (MRC_NOMBRE, MRC_IDAPLICA, MRC_VINCULO) VALUES ('Llamada', "
                                       "'general', '%1')")
                            .arg(identificador(desde + 2)));
        ASSERT_EQ(trabajo.execute(QStringLiteral("UPDATE DContactos SET AGE_IDAPLICA = 'GENERAL', AGE_VINCULO = '%1' "
                                                 "WHERE AGE_IDENT = 'ID00001'")
                                      .arg(identificador(desde + 3))),
                  1);
    }
};

} // namespace

// The steps: the last contact of GENERAL, with links, deleted by
// the toolbar's button; F2, a surname and a name, OK.
TEST_F(IdentificadorNuevo, ANewContactTakesNoIdentifierALinkNames)
{
    const QString borrado = ultimo(QStringLiteral("General"));
    const int numero = borrado.mid(2).toInt();
    ASSERT_GT(numero, 1) << borrado.toStdString();
    vincular(numero);
    const QString apellido = valorCategoria(QStringLiteral("Select * From DContactos Where AGE_IDENT = '%1'").arg(borrado),
                                            QStringLiteral("AGE_APELLIDO"));

    platform::Form& f = abrirModulo(QStringLiteral("Contactos"));
    auto* grilla = ctl<platform::DBGrid>(f, QStringLiteral("DBGrid0"));
    QAbstractItemView* lista = grilla->view();
    int fila = -1;
    for (int r = 0; r < lista->model()->rowCount() && fila < 0; ++r)
        if (lista->model()->index(r, 0).data().toString() == apellido)
            fila = r;
    ASSERT_GE(fila, 0) << "the list does not show " << apellido.toStdString();
    lista->scrollTo(lista->model()->index(fila, 0));
    clicEn(lista->viewport()->mapToGlobal(lista->visualRect(lista->model()->index(fila, 0)).center()));
    ASSERT_TRUE(esperar([&] { return ctl<QLabel>(f, QStringLiteral("LblIdent"))->text() == borrado; }));
    auto* tbar = ctl<platform::Toolbar>(f, QStringLiteral("TBar"));
    ASSERT_EQ(tbar->ButtonToolTip(5).toStdString(), "Eliminar Contacto.");
    responder({QStringLiteral("{s}")});
    clic(tbar->buttonWidget(5));
    ASSERT_TRUE(esperar([&] {
        return valorCategoria(QStringLiteral("Select * From DContactos Where AGE_IDENT = '%1'").arg(borrado),
                              QStringLiteral("AGE_IDENT"))
            == QStringLiteral("<none>");
    })) << "the contact was not deleted: " << cajas().join(QLatin1Char('\n')).toStdString();
    calma();

    teclas(QStringLiteral("{F2}"));
    ASSERT_TRUE(esperar([] { return GL_ModoEdicion == 1; }));
    teclas(QStringLiteral("ZETAPRUEBA{Tab}Nueva"));
    clic(ctl(f, QStringLiteral("CmdOK")));
    ASSERT_TRUE(esperar([] { return GL_ModoEdicion == 0; })) << cajas().join(QLatin1Char('\n')).toStdString();
    const QString nuevo = valorCategoria(QStringLiteral("Select * From DContactos Where AGE_APELLIDO = 'ZETAPRUEBA'"),
                                         QStringLiteral("AGE_IDENT"));
    EXPECT_EQ(quienesNombran(QStringLiteral("GENERAL"), nuevo).join(QLatin1Char(',')).toStdString(), "")
        << nuevo.toStdString() << " is named by the deleted contact's links";
    // The first identifier past the links; the one linked into another
    // category is free here.
    EXPECT_EQ(nuevo.toStdString(), identificador(numero + 4).toStdString());
    EXPECT_EQ(cajas().size(), 1) << cajas().join(QLatin1Char('\n')).toStdString(); // the deletion's question
}

// A contact copied into a category whose last contact was deleted, links
// left behind, takes none of the identifiers they name.
TEST_F(IdentificadorNuevo, AContactCopiedIntoACategoryTakesNoIdentifierALinkNames)
{
    const QString borrado = ultimo(QStringLiteral("Trabajo"));
    const int numero = borrado.mid(2).toInt();
    ASSERT_GT(numero, 1) << borrado.toStdString();
    {
        db::Database trabajo = abrir(QStringLiteral("Ids/Trabajo.mdb"));
        ASSERT_EQ(trabajo.execute(QStringLiteral("DELETE FROM DContactos WHERE AGE_IDENT = '%1'").arg(borrado)), 1);
        db::Database principal = abrir(QStringLiteral("Dbase/DBTalven15.mdb"));
        principal.execute(QStringLiteral("INSERT INTO DMaterial (DMAT_CODMAT, DMAT_TITULO, DMAT_IDAPLICA, DMAT_VINCULO) "
                                         "VALUES ('LIB9999', 'Prestado', 'TRABAJO', '%1')")
                              .arg(borrado));
    }
    platform::Form& f = abrirModulo(QStringLiteral("Contactos"));
    const QString copiado = ctl<QLabel>(f, QStringLiteral("LblIdent"))->text();
    const QString apellido = valorCategoria(QStringLiteral("Select * From DContactos Where AGE_IDENT = '%1'").arg(copiado),
                                            QStringLiteral("AGE_APELLIDO"));
    FrmCntIdForm& d = FrmCntId();
    ASSERT_TRUE(enVentana(d, [] { teclas(QStringLiteral("{F11}")); }, [&] {
        elegirCategoria(d, QStringLiteral("Trabajo.mdb"));
        // The window's copy command, as the program calls it by name.
        d.Copiar();
        calma();
        clic(ctl(d, QStringLiteral("CmdActivar")));
        EXPECT_TRUE(esperar([&] { return !d.IsLoaded(); }));
    }));
    const QString copia = valorCategoria(QStringLiteral("Select * From DContactos Where AGE_APELLIDO = '%1'").arg(apellido),
                                         QStringLiteral("AGE_IDENT"), QStringLiteral("Trabajo"));
    ASSERT_NE(copia, QStringLiteral("<none>")) << "nothing was copied: " << cajas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(quienesNombran(QStringLiteral("TRABAJO"), copia).join(QLatin1Char(',')).toStdString(), "")
        << copia.toStdString() << " is named by the deleted contact's links";
    EXPECT_EQ(copia.toStdString(), identificador(numero + 1).toStdString());
}

// Two programs on one folder. This one proposes a number at F2; meanwhile
// the other adds DELTA under that number with her birthday and deletes
// her, leaving the birthday linked to the number. OK gives the new contact
// the next free number: DELTA's birthday never becomes hers.
TEST_F(IdentificadorNuevo, ANumberLinkedBetweenF2AndOkIsNotTaken)
{
    platform::Form& f = abrirModulo(QStringLiteral("Contactos"));
    teclas(QStringLiteral("{F2}"));
    ASSERT_TRUE(esperar([] { return GL_ModoEdicion == 1; }));
    const QString propuesto = ctl<QLineEdit>(f, QStringLiteral("TxtIdent"))->text();
    const int numero = propuesto.mid(2).toInt();
    ASSERT_GT(numero, 0) << propuesto.toStdString();
    {
        db::Database general = abrir(QStringLiteral("Ids/General.mdb"));
        db::Database principal = abrir(QStringLiteral("Dbase/DBTalven15.mdb"));
        general.execute(QStringLiteral("INSERT INTO DContactos (AGE_IDENT, AGE_APELLIDO, AGE_NOMBRE, AGE_CUMPLE) VALUES "
                                       "('%1', 'DELTA', 'Eva', #5-2-1990#)")
                            .arg(propuesto));
        principal.execute(QStringLiteral("INSERT INTO DAniversario (ANI_MES, ANI_DIA, [ANI_AÑO], ANI_NOMMES, ANI_MOTIVO, "
                                         "ANI_PRIOR, ANI_IDAPLICA, ANI_VINCULO) VALUES (5, 2, 1990, 'Mayo', "
                                         "'Cumpleaños de DELTA; Eva', '0-Normal', 'GENERAL', '%1')")
                              .arg(propuesto));
        ASSERT_EQ(general.execute(QStringLiteral("DELETE FROM DContactos WHERE AGE_IDENT = '%1'").arg(propuesto)), 1);
    }
    teclas(QStringLiteral("OMEGA{Tab}Ana"));
    clic(ctl(f, QStringLiteral("CmdOK")));
    ASSERT_TRUE(esperar([] { return GL_ModoEdicion == 0; })) << cajas().join(QLatin1Char('\n')).toStdString();
    calma();
    const QString nuevo = valorCategoria(QStringLiteral("Select * From DContactos Where AGE_APELLIDO = 'OMEGA'"),
                                         QStringLiteral("AGE_IDENT"));
    EXPECT_EQ(nuevo.toStdString(), identificador(numero + 1).toStdString());
    EXPECT_EQ(ctl<QLabel>(f, QStringLiteral("LblIdent"))->text().toStdString(), nuevo.toStdString());
    EXPECT_EQ(quienesNombran(QStringLiteral("GENERAL"), nuevo).join(QLatin1Char(',')).toStdString(), "");
    EXPECT_EQ(valoresPrincipal(QStringLiteral("Select * From DAniversario Where ANI_VINCULO = '%1'").arg(propuesto),
                               QStringLiteral("ANI_MOTIVO")),
              QStringList{QStringLiteral("Cumpleaños de DELTA; Eva")});
    EXPECT_TRUE(cajas().isEmpty()) << cajas().join(QLatin1Char('\n')).toStdString();
}

// The other program stores a contact under the proposed number at the very
// moment this one writes: the save goes on with the next number, asks the
// birthday question once, and No writes no birthday.
TEST_F(IdentificadorNuevo, TheBirthdayAnswerHoldsAfterAClash)
{
    platform::Form& f = abrirModulo(QStringLiteral("Contactos"));
    teclas(QStringLiteral("{F2}"));
    ASSERT_TRUE(esperar([] { return GL_ModoEdicion == 1; }));
    const QString propuesto = ctl<QLineEdit>(f, QStringLiteral("TxtIdent"))->text();
    // The other program's row goes in just before this one's, and goes
    // again with the write it made fail.
    const auto disparador = [&](const QString& sql) {
        db::Database general = abrir(QStringLiteral("Ids/General.mdb"));
        const QByteArray texto = sql.toUtf8();
        ASSERT_EQ(sqlite3_exec(general.connection()->handle(), texto.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    };
    ASSERT_NO_FATAL_FAILURE(disparador(QStringLiteral("CREATE TRIGGER Choque BEFORE INSERT ON DContactos WHEN "
                                                      "NEW.AGE_IDENT = '%1' BEGIN INSERT INTO DContactos (AGE_IDENT, "
                                                      "AGE_APELLIDO) VALUES (NEW.AGE_IDENT, 'OTRO'); END")
                                           .arg(propuesto)));
    teclas(QStringLiteral("CHOQUE{Tab}Nadia"));
    auto* cumple = ctl<platform::DatePicker>(f, QStringLiteral("CmbCumple"));
    ASSERT_NE(cumple, nullptr);
    clic(cumple->checkWidget());
    ASSERT_TRUE(esperar([&] { return !cumple->isNull(); })) << "the birth date was not ticked";
    responder({QStringLiteral("{n}")});
    clic(ctl(f, QStringLiteral("CmdOK")));
    ASSERT_TRUE(esperar([] { return GL_ModoEdicion == 0; })) << cajas().join(QLatin1Char('\n')).toStdString();
    calma();
    ASSERT_NO_FATAL_FAILURE(disparador(QStringLiteral("DROP TRIGGER Choque")));

    const QString nuevo = valorCategoria(QStringLiteral("Select * From DContactos Where AGE_APELLIDO = 'CHOQUE'"),
                                         QStringLiteral("AGE_IDENT"));
    EXPECT_EQ(nuevo.toStdString(), identificador(propuesto.mid(2).toInt() + 1).toStdString()) << "no clash was met";
    EXPECT_EQ(cajas().size(), 1) << cajas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(cajasCon(QStringLiteral("¿Confirma la ACTUALIZACION de Aniversario de:CHOQUE; Nadia?")), 1)
        << cajas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(valoresPrincipal(QStringLiteral("Select * From DAniversario Where ANI_MOTIVO Like 'Cumpleaños de CHOQUE*'"),
                               QStringLiteral("ANI_MOTIVO")),
              QStringList{});
}
