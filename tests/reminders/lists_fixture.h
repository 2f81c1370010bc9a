#pragma once
// The list windows of activities, anniversaries and due dates over the
// reminders' program folder: helpers to put anniversaries and movements
// into the main database and to read a window's grid.
#include "platform/twips.h"
#include "platform/widgets/classickeys.h"
#include "platform/widgets/picturebox.h"
#include "reminders/FrmVerActvs.h"
#include "reminders/FrmVerAniv.h"
#include "reminders/FrmVerVtos.h"
#include "reminders/ModPrc.h"
#include "reminders_fixture.h"

#include <QApplication>
#include <QStyle>
#include <algorithm>

struct Aniversario {
    int mes;
    int dia;
    int anio;
    QString motivo;
    bool noAvisar = false;
    QString telefono;
    QString email;
};

struct Movimiento {
    QString empresa;
    QString tipo; // "E" or "S"
    QDate vence;
    qint64 importe; // ten-thousandths
    qint64 pagado;
    QString marca;
    bool noAvisar = false;
};

class ListsTest : public RemindersTest {
protected:
    void aniversario(const Aniversario& a)
    {
        db::Recordset rs = base.openRecordset(QStringLiteral("DAniversario"));
        rs.AddNew();
        rs.Fields(QStringLiteral("ANI_MES")).setValue(db::Variant(a.mes));
        rs.Fields(QStringLiteral("ANI_DIA")).setValue(db::Variant(a.dia));
        rs.Fields(QStringLiteral("ANI_AÑO")).setValue(db::Variant(a.anio));
        rs.Fields(QStringLiteral("ANI_NOMMES")).setValue(db::Variant(ObtenerNombreMes(qint16(a.mes))));
        rs.Fields(QStringLiteral("ANI_MOTIVO")).setValue(db::Variant(a.motivo));
        rs.Fields(QStringLiteral("ANI_NOAVISAR")).setValue(db::Variant(a.noAvisar));
        if (!a.telefono.isEmpty())
            rs.Fields(QStringLiteral("ANI_TELEFONO")).setValue(db::Variant(a.telefono));
        if (!a.email.isEmpty())
            rs.Fields(QStringLiteral("ANI_EMAIL")).setValue(db::Variant(a.email));
        rs.Update();
    }

    void movimiento(const Movimiento& m)
    {
        db::Recordset rs = base.openRecordset(QStringLiteral("DAdmin"));
        rs.AddNew();
        rs.Fields(QStringLiteral("DADM_EMPRESA")).setValue(db::Variant(m.empresa));
        rs.Fields(QStringLiteral("DADM_TIPOMOV")).setValue(db::Variant(m.tipo));
        rs.Fields(QStringLiteral("DADM_TIPDOC")).setValue(db::Variant("FAC"));
        rs.Fields(QStringLiteral("DADM_DOCUM")).setValue(db::Variant(QStringLiteral("A-") + m.empresa.left(3)));
        rs.Fields(QStringLiteral("DADM_FECVTO")).setValue(db::Variant(m.vence));
        rs.Fields(QStringLiteral("DADM_IMPAPAG")).setValue(db::Variant::currency(m.importe));
        rs.Fields(QStringLiteral("DADM_IMPPAGADO")).setValue(db::Variant::currency(m.pagado));
        rs.Fields(QStringLiteral("DADM_MARCA")).setValue(db::Variant(m.marca));
        rs.Fields(QStringLiteral("DADM_NOAVISAR")).setValue(db::Variant(m.noAvisar));
        rs.Update();
    }

    // The texts of one column from row 1 to the last record row (the empty
    // row below it left out).
    static QStringList columna(const platform::FlexGrid& g, int col)
    {
        QStringList out;
        for (int r = 1; r < g.Rows() - 1; ++r)
            out << g.TextMatrix(r, col);
        return out;
    }

    static QPixmap picture(platform::FlexGrid& g, int row, int col)
    {
        g.setRow(row);
        g.setCol(col);
        return g.CellPicture();
    }
    static bool same(const QPixmap& a, const QPixmap& b) { return !a.isNull() && a.cacheKey() == b.cacheKey(); }

    static void rightClick(ReminderListForm& f) { f.FlxGrd0_MouseUp(platform::MouseRight); }

    // Where today's window in the given place (0 activities, 1 anniversaries,
    // 2 due dates) stands: 300 twips below the one before, or a title bar
    // and a little where the style's title bars are taller, so each title shows.
    static int arribaDeHoy(int orden)
    {
        const int titulo = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
        return 800 + orden * std::max(300, platform::toTwips(titulo + 6));
    }

    template <class Ventana>
    Ventana& abrir(Ventana& f, const QDate& fecha = QDate(), int arriba = 800)
    {
        f.LK_DB = db::Database();
        f.LK_DataBase = QStringLiteral("DBTALVEN15");
        f.LK_Fecha = fecha;
        f.LK_MDIForm = &MDITalven();
        f.LK_Top = arriba;
        f.Show();
        QCoreApplication::processEvents();
        return f;
    }

    QStringList notas() const
    {
        QStringList out;
        for (const Llamada& l : llamadasA(QStringLiteral("CrearRecordatorio")))
            out << l.args.value(0).toString();
        return out;
    }

    static qint64 pesos(double v) { return qint64(v * 10000 + (v < 0 ? -0.5 : 0.5)); }
};
