// How the user works the contacts list: the quick search over eleven
// fields and its box, the sort by any column (keeping the search), the
// grid's keys and menu, the linked-records box and its openers, and the
// entry fields' own rules (typed localities and countries learned, the
// first name's capital).
#include "contacts/FrmAdmCnt.h"

#include "contacts/FrmLocalidades.h"
#include "contacts/ModPrc.h"
#include "frame/ModForms.h"
#include "frame/ModTBarVinculados.h"
#include "platform/forms/control_keys.h"
#include "platform/forms/controls.h"
#include "platform/forms/focus.h"
#include "platform/forms/keys.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/monthview.h"
#include "platform/widgets/toolbar.h"
#include "shared/ModFuncion.h"
#include "shared/ModProced.h"
#include "shared/globales.h"
#include "shared/learned_names.h"
#include "shared/quick_search.h"
#include "shared/skip_on_error.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

constexpr int kCtrl = 2;

// The records of DContactos in which the text occurs in any of the eleven
// fields searched. The text is quoted, so a quote is only a letter of it;
// the Like wildcards in it keep their meaning.
QString consultaBusqueda(const QString& texto)
{
    static const char* const campos[] = {
        "AGE_APELLIDO", "AGE_NOMBRE",  "AGE_TELEF_PART", "AGE_CELU_PART", "AGE_CALLE", "AGE_LOCALI",
        "AGE_EMAIL_PART", "AGE_EMPRESA", "AGE_TELEF_EMPR", "AGE_VINCULO",   "AGE_NOTAS",
    };
    const QString patron = TextoSQL(QLatin1Char('*') + texto + QLatin1Char('*'));
    QStringList condiciones;
    for (const char* campo : campos)
        condiciones << QLatin1Char('[') + QLatin1String(campo) + QStringLiteral("] Like ") + patron;
    return QStringLiteral("Select * From DContactos Where ") + condiciones.join(QStringLiteral(" OR "));
}

} // namespace

// ---- the quick search -----------------------------------------------------------------

void FrmAdmCntForm::IniciarBusquedaRapida()
{
    MostrarEstado(QStringLiteral("Buscando Contactos en ") + categoria());
    CmbBusca->setEnabled(true);
    CmbBusca->setFocus();
    skipOnError([&] { TBar->setButtonValue(10, true); });
}

void FrmAdmCntForm::CmbBusca_GotFocus()
{
    skipOnError([&] { platform::setEnabled(menuEdicion(8), false); });
    if (QLineEdit* linea = CmbBusca->lineEdit())
        linea->selectAll();
}

// Enter searches, Esc and Ctrl+R bring the whole list back; these keys are
// the box's own, so the form's OK and Cancel never see them.
void FrmAdmCntForm::CmbBusca_KeyDown(int& keyCode, int shift)
{
    if (!CmbBusca->isEnabled())
        return;
    if ((keyCode == 'R' && shift == kCtrl) || keyCode == platform::vbKeyEscape) {
        keyCode = 0;
        RestaurarContactos();
    } else if (keyCode == platform::vbKeyReturn) {
        keyCode = 0;
        CmbBusca->addItem(CmbBusca->currentText());
        if (!BuscarTextoContacto())
            return;
        DBGrid0->view()->setFocus();
        mostrarPosicion();
    }
}

// Each search runs over the whole table, the result in surname order.
bool FrmAdmCntForm::BuscarTextoContacto()
{
    if (!runQuickSearch(*DtAgenda,
                        consultaBusqueda(CmbBusca->currentText()) + QStringLiteral(" ORDER BY AGE_APELLIDO, AGE_NOMBRE ;"),
                        QStringLiteral("DContactos"), Caption()))
        return false;
    skipOnError([&] { DtAgenda->Recordset().MoveFirst(); });
    return true;
}

// ---- the contacts grid ------------------------------------------------------------------

// Sorted by the clicked column, then by surname; a text in the search box
// keeps the list filtered by it.
void FrmAdmCntForm::DBGrid0_HeadClick(int columna)
{
    skipOnError([&] {
        const QString orden = QStringLiteral(" Order by ") + DBGrid0->Columns(columna).DataField + QLatin1Char(',')
            + DBGrid0->Columns(0).DataField;
        const QString texto = CmbBusca->currentText();
        DtAgenda->setRecordSource(texto.size() < 2 ? QStringLiteral("Select * From DContactos") + orden
                                                   : consultaBusqueda(texto) + orden);
        DtAgenda->Refresh();
        DtAgenda->Recordset().MoveFirst();
        DBGrid0->setFirstRow(0);
        DBGrid0->setCol(columna);
    });
}

void FrmAdmCntForm::DBGrid0_KeyDown(int keyCode, int shift)
{
    if (keyCode == platform::vbKeyEnd)
        CmdUlti->click();
    else if (keyCode == platform::vbKeyHome)
        CmdPri->click();
    else if (keyCode == 'B' && shift == kCtrl)
        IniciarBusquedaRapida();
    else if (keyCode == 'R' && shift == kCtrl)
        RestaurarContactos();
}

// ---- the linked-records box -----------------------------------------------------------

void FrmAdmCntForm::LblIdent_Click()
{
    const bool visible = PicVinculaciones->isVisible();
    skipOnError([&] {
        platform::Form* mdi = ventanaPrincipal();
        if (QObject* item = mdi ? platform::findControl(*mdi, QStringLiteral("MnuUtilidades"), 8) : nullptr)
            item->setProperty("text", visible ? QStringLiteral("Ver Cuadro de Vinculaciones.")
                                              : QStringLiteral("Cerrar Cuadro de Vinculaciones."));
    });
    PicVinculaciones->setVisible(!visible);
    skipOnError([&] {
        HabilitarVinculados(GL_DBPrincipal, QStringLiteral("DBTalven15"), categoria(), LblIdent->text(), *this);
    });
}

// The module opened on the records linked to the contact shown; each
// starts afresh.
void FrmAdmCntForm::CmdVinculados_Click(const QString& boton)
{
    const QString categoriaActual = categoria();
    const QString identificador = LblIdent->text();
    // Each linked view is a plain opening of its module that asks for this
    // contact's links besides.
    const SolicitudModulo vinculo{{QStringLiteral("LK_IdAplica"), categoriaActual},
                                  {QStringLiteral("LK_Vinculo"), identificador}};
    const auto con = [&](const QString& modulo) {
        SolicitudModulo solicitud = SolicitudPorDefecto(modulo, this);
        solicitud.insert(vinculo);
        return solicitud;
    };
    try {
        QString formulario;
        SolicitudModulo solicitud;
        if (boton == QLatin1String("CmdVincActiv")) {
            formulario = QStringLiteral("FrmAdmActiv");
            solicitud = con(QStringLiteral("Planificador"));
        } else if (boton == QLatin1String("CmdVincAniv")) {
            // Without a birth date there is no day to open the anniversaries on.
            const QDate cumple = fechaCumple();
            if (!cumple.isValid())
                return;
            formulario = QStringLiteral("FrmAdmAniv");
            solicitud = con(QStringLiteral("Aniversarios"));
            solicitud.insert(QStringLiteral("LK_Fecha"), cumple);
        } else if (boton == QLatin1String("CmdVincAdm")) {
            formulario = QStringLiteral("FrmAdmAdm");
            solicitud = con(QStringLiteral("Administracion"));
        } else if (boton == QLatin1String("CmdVincMat")) {
            formulario = QStringLiteral("FrmAdmMat");
            solicitud = con(QStringLiteral("Catalogador"));
        } else {
            PicVinculaciones->hide();
            return;
        }
        platform::Form* destino = formByName(formulario);
        if (!destino || !CerrarParaReabrir(destino))
            return;
        MostrarConSolicitud(destino, solicitud, this);
    } catch (...) {
        // The command ends without a message.
    }
}

// ---- entry fields -----------------------------------------------------------------------

// A name typed into a locality or country list joins its table when the
// list is left, marked as one the user may change or delete.
void FrmAdmCntForm::AprenderLugar(QComboBox* combo, bool pais)
{
    if (!combo)
        return;
    if (pais)
        combo->setEditText(combo->currentText().toUpper());
    const QString nombre = learnableName(combo);
    if (nombre.isEmpty())
        return;
    const QString prefijo = pais ? QStringLiteral("TPAI_") : QStringLiteral("TLOC_");
    learnName(pais ? GL_RsTPaises : GL_RsTLocalidades, {{prefijo + QStringLiteral("NOMBRE"), db::Variant(nombre)},
                                                      {prefijo + QStringLiteral("MAPA"), db::Variant(false)},
                                                      {prefijo + QStringLiteral("CAMBIAR"), db::Variant(true)}});
}

// The first name takes the form it is stored in as the box is left, so
// that the capital goes to its first letter and not to a blank before it.
void FrmAdmCntForm::TxtNombre_LostFocus()
{
    const QString nombre = NombreNormalizado(TxtNombre->text());
    if (nombre != TxtNombre->text())
        TxtNombre->setText(nombre);
}

// ---- wiring -----------------------------------------------------------------------------

void FrmAdmCntForm::conectarBusqueda()
{
    platform::onGotFocus(CmbBusca, [this] { CmbBusca_GotFocus(); });
    platform::onKeyDown(CmbBusca, [this](int& keyCode, int shift) { CmbBusca_KeyDown(keyCode, shift); });

    // The list's own rows can be deleted with the Delete key, at once.
    DBGrid0->setAllowDelete(true);
    connect(DBGrid0, &platform::DBGrid::HeadClick, this, [this](int c) { DBGrid0_HeadClick(c); });
    connect(DBGrid0, &platform::DBGrid::KeyDown, this, [this](int k, int s) { DBGrid0_KeyDown(k, s); });
    connect(DBGrid0, &platform::DBGrid::MouseUp, this, [this](int boton, int, int, int) {
        if (boton == 2)
            MostrarMenuEdicion();
    });
    for (platform::DBGrid* g : {DBGrid1.data(), DBGrid2.data()})
        g->setToolTip(QStringLiteral("<Btn.Der.> Pegar Recordatorio."));
    connect(DBGrid1, &platform::DBGrid::DblClick, this, [this] { AbrirPlanificadorHoy(); });
    connect(DBGrid2, &platform::DBGrid::DblClick, this, [this] { AbrirAdministracionHoy(); });
    connect(DBGrid1, &platform::DBGrid::MouseUp, this, [this](int boton, int, int, int) {
        if (boton == 2)
            Recordatorio_Act();
    });
    connect(DBGrid2, &platform::DBGrid::MouseUp, this, [this](int boton, int, int, int) {
        if (boton == 2)
            Recordatorio_Adm();
    });
    connect(Calendar1, &platform::MonthView::DateClick, this, [this](const QDate& d) { Calendar1_DateClick(d); });
    Calendar1->setToolTip(QStringLiteral("<Click> Ver Resumen del dia"));

    for (QPushButton* b : PicVinculaciones->findChildren<QPushButton*>()) {
        const QString nombre = b->objectName();
        connect(b, &QPushButton::clicked, this, [this, nombre] { CmdVinculados_Click(nombre); });
    }
    for (int i = 0; i < 2; ++i) {
        QComboBox* localidad = CmbPartido[i];
        QComboBox* pais = CmbPais[i];
        platform::onLostFocus(localidad, [this, localidad] { AprenderLugar(localidad, false); });
        platform::onLostFocus(pais, [this, pais] { AprenderLugar(pais, true); });
    }
    platform::onLostFocus(TxtNombre, [this] { TxtNombre_LostFocus(); });
}
