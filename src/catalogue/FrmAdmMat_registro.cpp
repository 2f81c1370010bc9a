// Adding, changing, copying, saving, cancelling and deleting materials, and
// the four lookup tables that learn every type, author, editor and genre
// typed into their boxes.
#include "catalogue/FrmAdmMat.h"

#include "frame/ModBarras.h"
#include "platform/db/dberror.h"
#include "platform/db/variant.h"
#include "platform/services/clock.h"
#include "platform/services/messagebox.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/giving_up.h"
#include "platform/widgets/dbgrid.h"
#include "shared/ModMensajes.h"
#include "shared/ModProced.h"
#include "shared/globales.h"
#include "shared/learned_names.h"
#include "shared/number_text.h"
#include "shared/skip_on_error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

// The classic number of an error, for the message chosen by number; any
// other failure gets the general text.
qint16 numeroError(const std::exception& e)
{
    if (auto* c = dynamic_cast<const platform::ClassicError*>(&e))
        return qint16(c->number());
    return -1;
}

QString textoDe(QWidget* caja)
{
    if (auto* c = qobject_cast<QComboBox*>(caja))
        return c->currentText();
    if (auto* e = qobject_cast<QTextEdit*>(caja))
        return e->toPlainText();
    if (auto* l = qobject_cast<QLineEdit*>(caja))
        return l->text();
    return QString();
}

void ponerTextoEn(QWidget* caja, const QString& texto)
{
    if (auto* c = qobject_cast<QComboBox*>(caja))
        c->setEditText(texto);
    else if (auto* e = qobject_cast<QTextEdit*>(caja))
        e->setPlainText(texto);
    else if (auto* l = qobject_cast<QLineEdit*>(caja))
        l->setText(texto);
}

// A date as a hidden text box bound to a date field shows it, so the
// engine reads it back as that date.
QString textoFecha(const QDate& fecha) { return db::Variant(fecha).toString(); }

void ponerTexto(QComboBox* caja, const QString& texto)
{
    if (caja)
        caja->setEditText(texto);
}

} // namespace

// The steps shared by adding, copying and changing: the program-wide mode,
// the main window's menu titles and the four bars locked, the record frame
// open for typing.
void FrmAdmMatForm::entrarEdicion(const QString& estado)
{
    skipOnError([&] {
        if (platform::Form* mdi = ventanaPrincipal())
            DeshabilitarMenus(*mdi);
    });
    skipOnError([&] { InhibirTBar(*this); });
    skipOnError([&] { InhibirTBarCons(*this); });
    skipOnError([&] { InhibirTBarMod(*this); });
    skipOnError([&] { InhibirTBarTablas(*this); });
    skipOnError([&] { fijarEstado(estado); });
    skipOnError([&] { FijarModoEdicion(*this); });
}

void FrmAdmMatForm::botonesEdicion()
{
    CmdOK->setEnabled(true);
    setDefaultButton(CmdOK);
    CmdCancel->setEnabled(true);
    CmdSalir->setEnabled(false);
}

void FrmAdmMatForm::Agregar()
{
    AbrirEdicion(ModoAgregar);
    entrarEdicion(QStringLiteral("Agregando de Materiales al Catalogo...."));
    skipOnError([&] {
        platform::setLocked(CmbTipMat, false);
        platform::setLocked(TxtCodMat, false);
        DBGrid0->setEnabled(false);
        CmdSelImg->setEnabled(true);
    });
    // The new row takes the first type of the list as it stands now (none
    // before the lists were ever filled), and the editor and genre of the
    // material shown when the add began. The type is kept aside rather than
    // typed into the box, which still shows the current material: the box
    // would count as changed and the refresh below would write it into
    // that material.
    QString tipo;
    skipOnError([&] { tipo = CmbTipMat->count() > 0 ? CmbTipMat->itemText(0) : QString(); });
    skipOnError([&] { botonesEdicion(); });
    skipOnError([&] { CmdOK->setFocus(); });
    skipOnError([&] { LlenarCombos(); });
    skipOnError([&] { platform::setTag(CmbTipMat, tipo); });
    skipOnError([&] { iniciarRegistroNuevo(); });
    skipOnError([&] {
        platform::setLocked(TxtCodMat, false);
        TxtCodMat->setText(platform::Tag(CmbTipMat).left(3));
    });
    skipOnError([&] { CmbFecEdi->setValue(platform::today()); });
    skipOnError([&] {
        for (QComboBox* c : {CmbTipMat.data(), CmbEditor.data(), CmbGenero.data()})
            ponerTexto(c, platform::Tag(c));
    });
    skipOnError([&] {
        ChkSelImp->setChecked(true);
        TxtCantDisp->setText(QStringLiteral("1"));
        TxtFecAlta->setText(textoFecha(platform::today()));
    });
    mostrarPosicion();
    skipOnError([&] { CmbTipMat->setFocus(); });
}

// The list again from its query (the first row current), then a new row;
// the loan dates of the hidden pickers stay empty in it.
void FrmAdmMatForm::iniciarRegistroNuevo()
{
    DtMaterial->Refresh();
    DtMaterial->Recordset().AddNew();
    CmbFPresta->setValue(QVariant());
    CmbFDevol->setValue(QVariant());
}

void FrmAdmMatForm::Cambiar()
{
    try {
        AbrirEdicion(ModoCambiar);
        entrarEdicion(QStringLiteral("Modificando datos de Materiales del Catalogo...."));
        platform::setLocked(TxtCodMat, true);
        DBGrid0->setEnabled(false);
        CmdSelImg->setEnabled(true);
        CmdElimImg->setEnabled(true);
        botonesEdicion();
        LlenarCombos();
        DtMaterial->Recordset().Edit();
        TxtTitulo->setFocus();
    } catch (const std::exception& e) {
        MostrarErrorBase(numeroError(e), TxtTitulo->text());
        Activar();
    }
}

void FrmAdmMatForm::Copiar()
{
    AbrirEdicion(ModoAgregar);
    entrarEdicion(QStringLiteral("Copiando Materiales del Catalogo...."));
    skipOnError([&] {
        platform::setLocked(CmbTipMat, false);
        platform::setLocked(TxtCodMat, false);
        DBGrid0->setEnabled(false);
        CmdSelImg->setEnabled(true);
    });
    skipOnError([&] { botonesEdicion(); });
    skipOnError([&] { CmdOK->setFocus(); });

    // What the copy takes from the material shown: everything but the code,
    // the picture, the loan and the contact link.
    const QList<QWidget*> textos = {CmbTipMat, TxtTitulo, TxtISBN, CmbAutor, CmbEditor, CmbGenero,
                                    TxtDurac,  TxtCantDisp, TxtCuerpo, TxtNotas};
    for (QWidget* t : textos)
        platform::setTag(t, textoDe(t));
    const QVariant edicion = CmbFecEdi->Value();

    skipOnError([&] { LlenarCombos(); });
    skipOnError([&] { iniciarRegistroNuevo(); });
    skipOnError([&] {
        platform::setLocked(TxtCodMat, false);
        TxtCodMat->setText(platform::Tag(CmbTipMat).left(3));
    });
    for (QWidget* t : textos)
        ponerTextoEn(t, platform::Tag(t));
    skipOnError([&] { CmbFecEdi->setValue(edicion); });
    skipOnError([&] {
        ChkSelImp->setChecked(true);
        TxtFecAlta->setText(textoFecha(platform::today()));
    });
    mostrarPosicion();
    skipOnError([&] { CmbTipMat->setFocus(); });
}

void FrmAdmMatForm::CmdOK_Click()
{
    if (!platform::judgeBoxesOf(windowIfLoaded()))
        return;
    try {
        ponerTexto(CmbTipMat, CmbTipMat->currentText().toUpper());
        TxtCodMat->setText(TxtCodMat->text().toUpper());
        ponerTexto(CmbEditor, CmbEditor->currentText().left(30).toUpper());
        ponerTexto(CmbGenero, CmbGenero->currentText().left(30));
        for (QComboBox* c : {CmbTipMat.data(), CmbAutor.data(), CmbEditor.data(), CmbGenero.data()})
            AprenderValor(c);
        if (!ValidarDatos())
            return;
        // Saving asks nothing.
        GL_Respuesta = 6;
        TxtFecMod->setText(textoFecha(platform::today()));
        db::Recordset& rs = DtMaterial->Recordset();
        // A linked material keeps the category of its link; any other is
        // stamped with the current one.
        rs.Fields(QStringLiteral("DMAT_IDAPLICA"))
            .setValue(LblIdCnt->text().isEmpty() ? LblAplica->text() : LblIDAplicaVin->text());
        rs.Update();
        if (GL_ModoEdicion == ModoAgregar)
            rs.MoveLast();
        GL_TablaVacia = 0;
        Activar();
    } catch (const std::exception& e) {
        MostrarErrorBase(numeroError(e), TxtTitulo->text());
    }
}

bool FrmAdmMatForm::ValidarDatos()
{
    GL_Respuesta = -1;
    if (number_text::leadingNumber(TxtCantDisp->text()) <= 0) {
        MostrarErrorDatos(10, QStringLiteral("La Cantidad disponible"));
        GL_Respuesta = 0;
    } else if (!cantidadValida()) {
        // A number followed by anything else (5abc) is named with its box,
        // where it can be mended, rather than failing the write with a
        // general error.
        GL_Respuesta = 0;
    }
    return GL_Respuesta == -1;
}

bool FrmAdmMatForm::cantidadValida()
{
    const QString texto = TxtCantDisp->text();
    if (texto.trimmed().isEmpty() || number_text::wholeNumber(texto))
        return true;
    platform::MsgBox(QStringLiteral("ERROR: La Cantidad disponible no es un número: ") + texto
                         + QStringLiteral("\r\nEscriba la cantidad de ejemplares con cifras, por ejemplo 3."),
                     16, QStringLiteral("Error de Datos.."));
    skipOnError([&] {
        TxtCantDisp->setFocus(Qt::OtherFocusReason);
        TxtCantDisp->selectAll();
    });
    return false;
}

void FrmAdmMatForm::CmdCancel_Click()
{
    skipOnError([&] { DtMaterial->Recordset().CancelUpdate(); });
    Activar();
}

void FrmAdmMatForm::Eliminar()
{
    try {
        editMode().set(ModoEliminar);
        fijarEstado(QStringLiteral("Eliminando Materiales del Catalogo...."));
        GL_Respuesta = ConfirmarEliminacion(TxtTitulo->text());
        if (GL_Respuesta == 6) {
            DtMaterial->Recordset().Delete();
            DtMaterial->Refresh();
        }
        DtMaterial->Refresh();
        Activar();
    } catch (const std::exception& e) {
        MostrarErrorBase(numeroError(e), TxtTitulo->text());
        Activar();
    }
}

// ---- learned lookups ------------------------------------------------------------

// The lookup table behind a box learns its text: types, editors and genres
// in capitals, authors as typed.
void FrmAdmMatForm::AprenderValor(QComboBox* caja)
{
    if (!caja)
        return;
    db::Recordset* rs = nullptr;
    QString columna;
    if (caja == CmbTipMat) {
        rs = &GL_RsTTipoMat;
        columna = QStringLiteral("TTIPM_TIPMAT");
    } else if (caja == CmbAutor) {
        rs = &GL_RsTAutores;
        columna = QStringLiteral("TAUT_AUTOR");
    } else if (caja == CmbEditor) {
        rs = &GL_RsTEditores;
        columna = QStringLiteral("TEDI_EDITOR");
    } else if (caja == CmbGenero) {
        rs = &GL_RsTGenero;
        columna = QStringLiteral("TGEN_GENERO");
    } else {
        return;
    }
    if (caja != CmbAutor)
        ponerTexto(caja, caja->currentText().toUpper());
    const QString texto = learnableName(caja);
    if (!texto.isEmpty())
        learnName(*rs, {{columna, db::Variant(texto)}});
}

void FrmAdmMatForm::LlenarCombos()
{
    const QList<QComboBox*> cajas = {CmbGenero, CmbAutor, CmbEditor, CmbTipMat};
    for (QComboBox* c : cajas)
        platform::setTag(c, c->currentText());
    LlenarLista(CmbGenero, GL_RsTGenero, 0, true);
    LlenarLista(CmbAutor, GL_RsTAutores, 0, true);
    LlenarLista(CmbEditor, GL_RsTEditores, 0, true);
    LlenarLista(CmbTipMat, GL_RsTTipoMat, 0, true);
    for (QComboBox* c : cajas)
        ponerTexto(c, platform::Tag(c));
}
