/*
 * Supports the administration tests with a movement record, a scope that swaps the default QLocale
 * and restores it, and the AdminTest fixture. SetUp registers the frame and administration
 * procedures, fixes the fake clock at 15 March 2024 10:00 and sets the user and category; TearDown
 * unloads every form, clears the administration form's LK_ fields and the main window's form, then
 * flushes pending deferred deletions. The data helpers each open the main database, run one
 * statement through the engine or straight through SQLite, and close it again. The control helpers
 * reach the administration form's widgets by name and move focus as a user pressing Tab would.
 */
#pragma once
// The administration form in the main window, over a fresh program folder,
// with the fake seams and the frame's procedures; movements are written
// straight into the main database, and read back from there.
#include "administration/FrmAdmAdm.h"
#include "administration/administration_wiring.h"
#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "frame/frame_wiring.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/forms/controls.h"
#include "platform/forms/forms_collection.h"
#include "platform/services/messagebox.h"
#include "platform/twips.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/toolbar.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "support/fake_services.h"
#include "support/program_folder_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

// One movement as the tests write it; amounts in whole hundredths.
struct Mov {
    QDate vto;
    QString empresa;
    // The default of 10000 hundredths is 100,00.
    qint64 aPagar = 10000; // 100,00
    qint64 pagado = 0;
    QString tipoMov = QStringLiteral("S");
    QString fopa;
    // An empty mark is written as "NC" by insertar.
    QString marca;
    QString vinculo;
    // Matches the GL_Categoria set in SetUp, so default movements belong to the user's category.
    QString idAplica = QStringLiteral("GENERAL");
    QString docum;
    // The summaries also judge these; the document date defaults to the
    // due date.
    QDate doc;
    QString tipo = QStringLiteral("F");
    QString tipDoc = QStringLiteral("FAC");
    QString cheque;
    QString banco;
    QString notas;
};

// The locale a test runs under, put back afterwards.
class LocaleScope {
public:
    // The current default is captured before it is replaced, and the destructor puts it back even
    // when the test fails.
    explicit LocaleScope(const QLocale& locale) : previous_(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(previous_); }

private:
    QLocale previous_;
};

// Spanish in Spain writes decimals with a comma, as in "100,00$"; puntoDecimal uses a point.
inline QLocale comaDecimal() { return QLocale(QLocale::Spanish, QLocale::Spain); }
inline QLocale puntoDecimal() { return QLocale(QLocale::English, QLocale::UnitedStates); }

class AdminTest : public ProgramFolderFixture {
protected:
    // The same day the fake clock is set to, so tests can count their month windows from it.
    static QDate hoy() { return QDate(2024, 3, 15); }

    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        // Cleared before registering, so procedures left by an earlier test do not stay behind.
        clearFrameProcedures();
        registerFrameProcedures();
        registerAdministrationProcedures();
        fakes.clock.set(hoy(), QTime(10, 0));
        GL_Usuario = QStringLiteral("Pepe");
        GL_Categoria = QStringLiteral("GENERAL");
    }

    void TearDown() override
    {
        // Every open form is unloaded, the most recent first.
        for (platform::Form* f : platform::Forms.lastToFirst())
            f->Unload();
        FrmAdmAdmForm& a = FrmAdmAdm();
        // These fields are cleared so the next test does not inherit the previous one's values.
        a.LK_Empresa.clear();
        a.LK_Contacto.clear();
        a.LK_Vinculo.clear();
        a.LK_IdAplica.clear();
        MDITalven().setLK_Form(nullptr);
        clearFrameProcedures();
        registerFormFactory(QStringLiteral("FrmAdmAdm"), {});
        // Objects scheduled for deferred deletion are destroyed now, before the base fixture's
        // teardown runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProgramFolderFixture::TearDown();
    }

    db::Database base()
    {
        return db::Database::open(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases());
    }

    // A statement run past the engine, as another program writes the file.
    void escribirCrudo(const QString& sql)
    {
        db::Database db = base();
        // Runs the statement on the raw SQLite handle, outside db::Database, and prints the SQL
        // when it does not return SQLITE_OK.
        ASSERT_EQ(sqlite3_exec(db.connection()->handle(), sql.toUtf8().constData(), nullptr, nullptr, nullptr),
                  SQLITE_OK)
            << sql.toStdString();
        db.close();
    }

    static QString fecha(const QDate& d)
    {
        // Month-day-year between hashes: 15 March 2024 becomes #3-15-2024#.
        return QStringLiteral("#%1-%2-%3#").arg(d.month()).arg(d.day()).arg(d.year());
    }
    static QString texto(const QString& s)
    {
        QString t = s;
        // Doubles each single quote so the value stays one literal: O'Neil becomes 'O''Neil'.
        t.replace(QLatin1Char('\''), QStringLiteral("''"));
        return QLatin1Char('\'') + t + QLatin1Char('\'');
    }
    static QString importe(qint64 centesimos)
    {
        // Whole part, a point, and two padded digits: 10050 gives "100.50" and 7 gives "0.07".
        return QString::number(centesimos / 100) + QLatin1Char('.')
            + QStringLiteral("%1").arg(centesimos % 100, 2, 10, QLatin1Char('0'));
    }

    void insertar(const QList<Mov>& movimientos)
    {
        db::Database db = base();
        for (const Mov& m : movimientos) {
            const QString marca = m.marca.isEmpty() ? QStringLiteral("NC") : m.marca;
            const QDate doc = m.doc.isValid() ? m.doc : m.vto;
            // QString::arg with several values fills the lowest-numbered placeholders first, so
            // the nine, seven and one values land on %1–%9, %10–%16 and %17; the payment date is
            // written as the day after the due date, the entry date is fixed, and empty notes
            // become Null.
            db.execute(QStringLiteral("INSERT INTO DAdmin (DADM_FECVTO, DADM_FECDOC, DADM_FECPAG, DADM_EMPRESA, "
                                      "DADM_TIPOMOV, DADM_TIPO, DADM_TIPDOC, DADM_DOCUM, DADM_IMPAPAG, DADM_IMPPAGADO, "
                                      "DADM_FOPA, DADM_MARCA, DADM_IDAPLICA, DADM_VINCULO, DADM_FECALT, DADM_CHEQUE, "
                                      "DADM_BANCO, DADM_NOTAS) VALUES "
                                      "(%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, #1-2-2024#, %15, %16, "
                                      "%17)")
                           .arg(fecha(m.vto), fecha(doc), fecha(m.vto.addDays(1)), texto(m.empresa), texto(m.tipoMov),
                                texto(m.tipo), texto(m.tipDoc), texto(m.docum), importe(m.aPagar))
                           .arg(importe(m.pagado), texto(m.fopa), texto(marca), texto(m.idAplica), texto(m.vinculo),
                                texto(m.cheque), texto(m.banco))
                           .arg(m.notas.isEmpty() ? QStringLiteral("Null") : texto(m.notas)));
        }
        db.close();
    }

    // The value of one field of every movement, in stored order.
    QStringList columna(const QString& campo, const QString& donde = QString())
    {
        db::Database db = base();
        db::Recordset rs = db.openRecordset(QStringLiteral("Select * From DAdmin") +
                                            (donde.isEmpty() ? QString() : QStringLiteral(" Where ") + donde));
        QStringList valores;
        for (; !rs.Eof(); rs.MoveNext()) {
            const db::Variant v = rs.Fields(campo).Value();
            valores << (v.isNull() ? QStringLiteral("<null>") : v.toString());
        }
        rs.Close();
        db.close();
        return valores;
    }
    qint64 currency(const QString& campo, const QString& donde)
    {
        db::Database db = base();
        db::Recordset rs = db.openRecordset(QStringLiteral("Select * From DAdmin Where ") + donde);
        // Reads the field from the current row of the recordset just opened, the first row that
        // matches.
        const qint64 v = rs.Fields(campo).Value().toCurrency();
        rs.Close();
        db.close();
        return v;
    }
    int contar(const QString& tabla, const QString& donde = QString())
    {
        db::Database db = base();
        db::Recordset rs = db.openRecordset(QStringLiteral("Select * From ") + tabla +
                                            (donde.isEmpty() ? QString() : QStringLiteral(" Where ") + donde));
        // The number of rows in the table, or of those that match the condition when one is given.
        const int n = rs.RecordCount();
        rs.Close();
        db.close();
        return n;
    }

    // The main window and the form on it, active.
    FrmAdmAdmForm& abrir()
    {
        MDITalvenForm& mdi = MDITalven();
        mdi.Show();
        FrmAdmAdmForm& f = FrmAdmAdm();
        f.Show();
        // The main window must become active within two seconds before focus is given to the form;
        // processing events afterwards lets the focus handlers run.
        EXPECT_TRUE(QTest::qWaitForWindowActive(mdi.windowIfLoaded(), 2000));
        f.SetFocus();
        QCoreApplication::processEvents();
        return f;
    }

    template <class T>
    T* ctl(const char* nombre)
    {
        // Looks the control up by name on the administration form.
        return platform::control<T>(FrmAdmAdm(), QLatin1String(nombre));
    }
    QLineEdit* caja(const char* nombre) { return ctl<QLineEdit>(nombre); }
    QComboBox* combo(const char* nombre) { return ctl<QComboBox>(nombre); }
    QString etiqueta(const char* nombre) { return ctl<QLabel>(nombre)->text(); }
    platform::DataControl* datos() { return ctl<platform::DataControl>("DTAdmin"); }
    // A field of the data control's current record, as text.
    QString actual(const char* campo) { return datos()->Recordset().Fields(QLatin1String(campo)).Value().toString(); }

    // Types into a box and leaves it, as the user does with Tab.
    void escribir(QWidget* w, const QString& valor)
    {
        w->setFocus(Qt::TabFocusReason);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(valor);
        else if (auto* c = qobject_cast<QComboBox*>(w))
            c->setEditText(valor);
        // Leaving the box is what makes the form react to the new value.
        salir(w);
    }
    void salir(QWidget* w)
    {
        // Focus goes to TxtNroDoc, or to TxtCheque when leaving TxtNroDoc; if that target is
        // disabled, to TxtNotas instead.
        QWidget* otro = ctl<QWidget>(w == ctl<QWidget>("TxtNroDoc") ? "TxtCheque" : "TxtNroDoc");
        if (!otro->isEnabled())
            otro = ctl<QWidget>("TxtNotas");
        otro->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }

    QAction* itemEdicion(int i)
    {
        // The i-th member of the main window's MnuEdicion array, taken as an action.
        return qobject_cast<QAction*>(platform::findControl(MDITalven(), QStringLiteral("MnuEdicion"), i));
    }

    // The fake clock and dialogs the tests set and read.
    testing_support::FakeServices fakes;
};
