/*
 * Builds the recipient list of the mail form and sends the message. Candidates fill FlxGrd0 from
 * three sources: the whole table LK_Tabla through DtTabla, the FlxGrd0 grid of the form held in
 * LK_Form, or a single address looked up by LK_Codigo. Each candidate picked is copied into
 * FlxGrd1 and appended to the address box, and the counts in LblDest0 and LblDest1 decide whether
 * buttons 7 and 8 are enabled. The globals GL_Indice and GL_FilasCorreo carry the current row
 * between methods, so SeleccionarDestinatario and MarcarEnvio read whatever row the caller left in
 * GL_Indice.
 */
#include "communications/FrmSysMail.h"

#include "communications/ModMail.h"
#include "platform/forms/controls.h"
#include "platform/forms/keys.h"
#include "platform/services/messagebox.h"
#include "platform/widgets/classickeys.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/listview.h"
#include "platform/widgets/richtextbox.h"
#include "shared/ModFuncion.h"
#include "shared/ModGrilla.h"
#include "shared/ModMensajes.h"
#include "shared/ModProced_grilla.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString kPorFavor = QStringLiteral("Por Favor Espere.....");

} // namespace

// Shows or hides the candidate grid and its labels; turning it on also hides the address list
// view, but turning it off does not show that view.
void FrmSysMailForm::mostrarListaCandidatos(bool on)
{
    FlxGrd0->setVisible(on);
    Label1->setVisible(on);
    LblDest0->setVisible(on);
    if (on)
        LstVwMail->hide();
}

void FrmSysMailForm::LimpiarGrillasCorreo()
{
    // Each grid is cleared in its own skipOnError block, and setRows(1) keeps only the heading
    // row.
    for (platform::FlexGrid* g : {FlxGrd0.data(), FlxGrd1.data()})
        skipOnError([&] {
            g->Clear();
            g->setRows(1);
        });
    GL_FilasCorreo = 0;
    skipOnError([&] { ArmarGrilla(*this, 0); });
}

void FrmSysMailForm::CargarDestinatariosTabla()
{
    skipOnError([&] {
        DtTabla->setRecordSource(QStringLiteral("Select * From ") + LK_Tabla);
        DtTabla->Refresh();
    });
    LblMsg->setText(QStringLiteral("Cargando datos de los destinatarios desde la base de Datos...") + kPorFavor);
    FlxGrd0->hide();
    LstVwMail->hide();
    GL_Indice = 0;
    skipOnError([&] {
        db::Recordset& rs = DtTabla->Recordset();
        rs.MoveLast();
        rs.MoveFirst();
        for (; !rs.Eof(); rs.MoveNext()) {
            skipOnError([&] {
                const QString clave = rs.Fields(LK_CpoClave).Value().toString();
                const QString direccion = BuscarValorMarcado(clave, LK_RS, qint16(LK_CpoClave), qint16(LK_CpoMail),
                                                             qint16(LK_CpoCMai));
                // Only keys whose looked-up address has at least three characters become rows, so
                // an empty or one-space result is left out.
                if (direccion.size() >= 3)
                    AgregarFilaGrilla(*this, qint16(LK_NTabla));
            });
        }
    });
    LblMsg->clear();
    mostrarListaCandidatos(true);
    // Row 0 is the heading: a grid of 6 rows shows 5 candidates.
    LblDest0->setText(QString::number(FlxGrd0->Rows() - 1));
    skipOnError([&] {
        if (FlxGrd0->Rows() > 1) {
            FlxGrd0->setRow(1);
            FlxGrd0->setCol(0);
        }
        FlxGrd0->setFocus();
    });
    // Button 8 follows the picked-recipient count in LblDest1, which this method does not change.
    habilitarBoton(8, LblDest1->text() != QLatin1String("0"));
}

void FrmSysMailForm::CargarDestinatarioUnico()
{
    LblDest1->setText(QStringLiteral("0"));
    QString direccion = BuscarValor(LK_Codigo, LK_RS, qint16(LK_CpoClave), qint16(LK_CpoMail));
    // BuscarValor gives a single space when no record matches; the count is still set to 1 in that
    // case.
    if (direccion == QLatin1String(" "))
        direccion.clear(); // no such record
    TxtDesti->setPlainText(direccion);
    LblDest1->setText(QStringLiteral("1"));
    TxtSubject->setFocus();
    habilitarBoton(7, true);
    habilitarBoton(8, true);
}

void FrmSysMailForm::CargarDestinatariosConsulta()
{
    FlxGrd0->hide();
    LstVwMail->hide();
    LblMsg->setText(QStringLiteral("Cargando datos de los destinatarios desde la Consulta efectuada...") + kPorFavor);
    LblDest0->setText(QStringLiteral("0"));
    GL_FilasCorreo = 0;
    auto* origen = qobject_cast<platform::Form*>(LK_Form.data());
    // With no form in LK_Form, or no FlxGrd0 on it, filas is 0 and the loop below adds nothing.
    platform::FlexGrid* grilla = origen ? platform::control<platform::FlexGrid>(*origen, QStringLiteral("FlxGrd0")) : nullptr;
    const int filas = grilla ? grilla->Rows() : 0;
    for (GL_Indice = 1; GL_Indice < filas; ++GL_Indice) {
        skipOnError([&] {
            const QString clave = grilla->TextMatrix(GL_Indice, 0);
            // This uses the same threshold as the table load: addresses of two characters or fewer
            // are skipped.
            if (BuscarValorMarcado(clave, LK_RS, qint16(LK_CpoClave), qint16(LK_CpoMail), qint16(LK_CpoCMai)).size() <= 2)
                return;
            // GL_FilasCorreo counts the added rows while AgregarFilaDestinatario runs, and is
            // reset to 0 after the loop.
            ++GL_FilasCorreo;
            AgregarFilaDestinatario(*this, *origen);
            LblDest0->setText(QString::number(LblDest0->text().toInt() + 1));
        });
    }
    GL_FilasCorreo = 0;
    LblMsg->clear();
    mostrarListaCandidatos(true);
    TxtSubject->setFocus();
    // Both buttons follow LblDest1, which the query load does not set itself.
    const bool hay = LblDest1->text() != QLatin1String("0");
    habilitarBoton(7, hay);
    habilitarBoton(8, hay);
}

void FrmSysMailForm::SeleccionarDestinatario()
{
    // Needs GL_Indice set to a FlxGrd0 data row. Addresses join with ";": "a@x" then "b@y" gives
    // "a@x;b@y". The three columns go into a new, shaded last row of FlxGrd1. If anything throws,
    // LblDest1 keeps the 0 set first and a message is shown.
    try {
        LblDest1->setText(QStringLiteral("0"));
        const QString direccion = FlxGrd0->TextMatrix(GL_Indice, 1);
        const QString antes = TxtDesti->toPlainText();
        TxtDesti->setPlainText(antes.isEmpty() ? direccion : antes + QLatin1Char(';') + direccion);
        ++GL_FilasCorreo;
        FlxGrd1->setRows(FlxGrd1->Rows() + 1);
        const int fila = FlxGrd1->Rows() - 1;
        for (int c = 0; c < 3; ++c)
            FlxGrd1->setTextMatrix(fila, c, FlxGrd0->TextMatrix(GL_Indice, c));
        SombrearFila(this, *FlxGrd1, fila, 1, true);
        LblDest1->setText(QString::number(FlxGrd1->Rows() - 1));
        habilitarBoton(7, true);
        habilitarBoton(8, true);
    } catch (...) {
        platform::MsgBox(QStringLiteral("ERROR: No es posible agregar mas items a la lista.\r\n"
                                        "Hubo un error en la seleccion desde el origen de la Lista."),
                         0 + 16, QStringLiteral("Error al Crear la Lista..."));
    }
}

void FrmSysMailForm::FlxGrd0_DblClick()
{
    // Row 0 is the heading, so a double click there picks nothing.
    if (FlxGrd0->Row() < 1)
        return;
    GL_Indice = FlxGrd0->Row();
    SeleccionarDestinatario();
}

void FrmSysMailForm::FlxGrd0_KeyDown(int keyCode)
{
    if (keyCode == platform::vbKeyReturn) {
        FlxGrd0_DblClick();
    } else if (keyCode == platform::vbKeyF1 + 2) {
        BuscarCandidato();
    } else {
        return;
    }
    FlxGrd0->setFocus();
}

void FrmSysMailForm::FlxGrd0_MouseDown(int button)
{
    if (button != platform::MouseRight)
        return;
    // A right click adds every row between Row and RowSel in either order, from row 1 up: Row 5
    // with RowSel 2 adds rows 2 to 5, and Row 0 with RowSel 3 adds rows 1 to 3.
    const int desde = std::max(1, std::min(FlxGrd0->Row(), FlxGrd0->RowSel()));
    const int hasta = std::max(FlxGrd0->Row(), FlxGrd0->RowSel());
    for (GL_Indice = desde; GL_Indice <= hasta && GL_Indice < FlxGrd0->Rows(); ++GL_Indice)
        SeleccionarDestinatario();
}

void FrmSysMailForm::FlxGrd0_Click()
{
    // A click on a heading selects its column from the first data row: the
    // list is sorted on it.
    skipOnError([&] {
        if (FlxGrd0->Row() == 1)
            FlxGrd0->Sort(1);
    });
}

void FrmSysMailForm::BuscarCandidato()
{
    // The argument is upper-cased and compared case-sensitively with the start of column 0, so
    // keys held in lower case never match, and an empty argument matches the first data row. The
    // first match is scrolled to the top and selected.
    GL_TextoCelda = platform::InputBox(QStringLiteral("Ingrese el Argumento de Busqueda: "),
                                       QStringLiteral("Busqueda rapida."), QString())
                        .toUpper();
    FlxGrd0_Click();
    for (int fila = 1; fila < FlxGrd0->Rows(); ++fila)
        if (FlxGrd0->TextMatrix(fila, 0).startsWith(GL_TextoCelda, Qt::CaseSensitive)) {
            FlxGrd0->setTopRow(fila);
            FlxGrd0->setRow(fila);
            FlxGrd0->setCol(0);
            return;
        }
}

// Option 0 stores 1 and any other option stores 3; the value is passed to EnviarMail as the send
// type.
void FrmSysMailForm::OptEnvio_Click(int index) { WS_TipoEnvio = index == 0 ? 1 : 3; }

void FrmSysMailForm::VerListaDirecciones()
{
    LstVwMail->hide();
    mostrarListaCandidatos(true);
}

void FrmSysMailForm::ValidarAsunto()
{
    // GL_Respuesta stays -1 when the subject is filled; an empty subject shows error 41 and sets
    // it to 0.
    GL_Respuesta = -1;
    if (TxtSubject->text().isEmpty()) {
        MostrarErrorDatos(41, QStringLiteral(" "));
        GL_Respuesta = 0;
    }
}

void FrmSysMailForm::EnviarCorreo()
{
    estado(QStringLiteral("Enviando Correo. Espere....."));
    TxtNumMai->clear();
    // Catalog mode would number the mailing here; this system has no
    // numbering, so the number stays empty.
    ValidarAsunto();
    // Any value other than -1 stops the send before a mail session is opened.
    if (GL_Respuesta != -1)
        return;
    // The number box was cleared above and nothing in between fills it, so this prefix is skipped.
    if (!TxtNumMai->text().isEmpty())
        RTFMail->setText(QStringLiteral("# Envio: ") + TxtNumMai->text() + QStringLiteral("; Subject: ")
                         + TxtSubject->text() + QStringLiteral("\r\n\r\n") + RTFMail->Text());
    skipOnError([&] { IniciarSesionMail(this, false); });
    skipOnError([&] {
        EnviarMail(this, TxtSubject->text(), TxtDesti->toPlainText(), qint16(WS_TipoEnvio), true, RTFMail->Text(),
                   QString());
    });
    skipOnError([&] { CerrarSesionMail(this); });
    if (LK_Catalog)
        MarcarEnvios();
    setDefaultButton(CmdSalir.data());
    Activar();
}

void FrmSysMailForm::MarcarEnvios()
{
    const int filas = FlxGrd1->Rows();
    // Each FlxGrd1 data row, from 1 on, is marked in turn through GL_Indice.
    for (GL_Indice = 1; GL_Indice < filas; ++GL_Indice)
        MarcarEnvio();
}

void FrmSysMailForm::MarcarEnvio()
{
    skipOnError([&] {
        // The table is reloaded in key order for each row, then searched for the key held in
        // column 2 of that FlxGrd1 row; a key that is not found leaves the table unchanged.
        const QString campo = DtTabla->Recordset().Fields(LK_CpoClave).Name();
        DtTabla->setRecordSource(QStringLiteral("Select * From ") + LK_Tabla + QStringLiteral(" ORDER BY ") + campo);
        DtTabla->Refresh();
        db::Recordset& rs = DtTabla->Recordset();
        rs.FindFirst(QLatin1Char('[') + campo + QStringLiteral("]=") + TextoSQL(FlxGrd1->TextMatrix(GL_Indice, 2)));
        if (rs.NoMatch())
            return;
        rs.Edit();
        db::Field& marca = rs.Fields(LK_CpoNMai);
        // The number is appended after a space: a field holding "12" with number "7" becomes "12
        // 7".
        marca.setValue(marca.Value().toString() + QLatin1Char(' ') + TxtNumMai->text());
        rs.Update();
    });
}

void FrmSysMailForm::AgregarAdjuntos()
{
    modo_.set(ModoCambiar);
    estado(QStringLiteral("Agregando Archivos como Adjuntos....."));
    ImgAttach->show();
    TxtAttach->show();
    GL_Filtro = QStringLiteral(
        "Archivos de Imagenes (jpg) (*.jpg)|*.jpg|Archivos de Imagenes (bmp) (*.bmp)|*.bmp|Archivos de Imagenes (gif) "
        "(*.gif)|*.gif|Archivos con formato (rtf) (*.rtf)|*.rtf|Archivos de texto (txt) (*.txt)|*.txt|Archivos de "
        "word (doc) (*.doc)|*.doc|Archivos de excel (xls) (*.xls)|*.xls|Archivos de Powerpoint (pps) "
        "(*.pps)|*.pps|Archivos de Powerpoint (ppt) (*.ppt)|*.ppt|Todos los Archivos (*.*)|*.*");
    comDial_.DialogTitle = QStringLiteral("Agregar Documento");
    comDial_.Filter = GL_Filtro;
    comDial_.FilterIndex = 1;
    comDial_.FileName.clear();
    comDial_.Flags = 0;
    // A cancelled dialog leaves the list as it was; chosen files are joined with ";".
    if (!comDial_.ShowOpen())
        return;
    const QString antes = TxtAttach->text();
    TxtAttach->setText(antes.isEmpty() ? comDial_.FileName : antes + QLatin1Char(';') + comDial_.FileName);
}
