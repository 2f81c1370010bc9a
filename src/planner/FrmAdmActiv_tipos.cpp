// The type box and the detail frames: leaving the type box learns the type,
// shows its picture, starts the description with it and opens the type's
// frame; the frames' lookup boxes learn what is typed into them, the
// channel box looks its channel's name up, and ">" writes the details into
// the description.
#include "planner/FrmAdmActiv.h"

#include "planner/activity_types.h"
#include "platform/db/recordset.h"
#include "platform/db/variant.h"
#include "platform/forms/focus.h"
#include "platform/widgets/imagelist.h"
#include "platform/widgets/picturebox.h"
#include "shared/ModFuncion.h"
#include "shared/ModProced.h"
#include "shared/globales.h"
#include "shared/learned_names.h"
#include "shared/number_text.h"
#include "shared/skip_on_error.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>

namespace {

const QString kCRLF = QStringLiteral("\r\n");

} // namespace

void FrmAdmActivForm::conectarMarcosTipo()
{
    platform::onGotFocus(CmbTipoAct, [this] { CmbTipoAct_GotFocus(); });
    platform::onLostFocus(CmbTipoAct, [this] { CmbTipoAct_LostFocus(); });
    for (int i = 0; i < 4; ++i) {
        platform::onGotFocus(CmbEmpresa[i], [this, i] { CmbEmpresa_GotFocus(i); });
        platform::onLostFocus(CmbEmpresa[i], [this, i] {
            aprenderValor(CmbEmpresa[i], GL_RsTEntrevistas, QStringLiteral("TENT_ENTREV"));
        });
    }
    struct Aprende {
        QComboBox* combo;
        db::Recordset* rs;
        const char* campo;
    };
    const Aprende lookups[] = {
        {CmbGenero, &GL_RsTGenero, "TGEN_GENERO"},       {CmbEvento, &GL_RsTEventos, "TEVE_EVENTO"},
        {CmbProyecto, &GL_RsTProyectos, "TPRY_PROYECTO"}, {CmbCurso, &GL_RsTCursos, "TCUR_CURSO"},
        {CmbDocente, &GL_RsTDocentes, "TDOC_DOCENTE"},
    };
    for (const Aprende& a : lookups)
        platform::onLostFocus(a.combo, [this, a] { aprenderValor(a.combo, *a.rs, QLatin1String(a.campo)); });
    connect(CmbCanal, &QComboBox::editTextChanged, this, [this] { CmbCanal_Change(); });
    connect(CmbCanal, &QComboBox::activated, this, [this] { CmbCanal_Change(); });
    for (int i = 0; i < 7; ++i)
        connect(CmdMasDatos[i], &QPushButton::clicked, this, [this, i] { CmdMasDatos_Click(i); });
}

// Esc inside the type box belongs to the box, not to the edit.
void FrmAdmActivForm::CmbTipoAct_GotFocus() { setCancelButton(nullptr); }

void FrmAdmActivForm::CmbTipoAct_LostFocus()
{
    // The activation disables and hides the box; a box taken away while it
    // had the focus was not left by the user, and the description shown
    // then is a stored row's.
    if (!CmbTipoAct->isVisible() || !CmbTipoAct->isEnabled()) {
        setCancelButton(CmdCancel);
        return;
    }
    QString tipo;
    skipOnError([&] {
        CmbTipoAct->setEditText(CmbTipoAct->currentText().toUpper());
        tipo = learnableName(CmbTipoAct);
    });
    skipOnError([&] {
        // A name typed here is a type of the user's, which the type editor
        // lets rename and delete.
        if (!tipo.isEmpty())
            learnName(GL_RsTTipoAct, {{QStringLiteral("TTACT_NOMBRE"), db::Variant(tipo)},
                                      {QStringLiteral("TTACT_CAMBIAR"), db::Variant(true)}});
    });
    skipOnError([&] {
        for (QGroupBox* marco : FrameTAct)
            marco->hide();
        CmdOK->setEnabled(true);
    });
    skipOnError([&] {
        const int marco = activityTypeFrame(tipo);
        if (marco >= 0) {
            CmdOK->setEnabled(false);
            FrameTAct[marco]->show();
            FrameTAct[marco]->raise();
            const std::pair<QComboBox*, db::Recordset*> listas[] = {
                {CmbEmpresa[0], &GL_RsTEntrevistas}, {CmbEmpresa[1], &GL_RsTEntrevistas},
                {CmbGenero, &GL_RsTGenero},          {CmbCanal, &GL_RsTCanales},
                {CmbEvento, &GL_RsTEventos},         {CmbProyecto, &GL_RsTProyectos},
                {CmbEmpresa[2], &GL_RsTEntrevistas}, {CmbEmpresa[3], &GL_RsTEntrevistas},
                {CmbCurso, &GL_RsTCursos},           {CmbDocente, &GL_RsTDocentes},
            };
            for (const auto& [combo, rs] : listas)
                if (FrameTAct[marco]->isAncestorOf(combo))
                    skipOnError([&] {
                        // Refilling a box must not wipe what the user typed
                        // into it, nor run the channel look-up.
                        const QSignalBlocker bloqueo(combo);
                        const QString texto = combo->currentText();
                        LlenarLista(combo, *rs, 0, true);
                        combo->setEditText(texto);
                    });
        }
        ImgTAct->setPicture(ImgListTablas->picture(activityTypePicture(tipo)));
    });
    skipOnError([&] {
        // The text an add was begun with counts for the whole add, also
        // when the add used up the handed-over text at its start.
        const QString entregado = LK_Actividad.size() > 1 ? LK_Actividad : m_textoAlAgregar;
        TxtActiv->setPlainText(entregado.size() > 1 ? tipo + QStringLiteral(":  ") + entregado
                                                    : tipo + QStringLiteral(": "));
    });
    setCancelButton(CmdCancel);
}

void FrmAdmActivForm::CmbEmpresa_GotFocus(int indice)
{
    if (LK_Actividad.size() >= 2)
        CmbEmpresa[indice]->setEditText(LK_Actividad);
}

void FrmAdmActivForm::aprenderValor(QComboBox* combo, db::Recordset& rs, const QString& campo)
{
    QString texto;
    skipOnError([&] {
        combo->setEditText(combo->currentText().toUpper());
        texto = learnableName(combo);
    });
    if (!texto.isEmpty())
        learnName(rs, {{campo, db::Variant(texto)}});
}

// The box keeps only the number a text begins with, and the name of that
// channel shows beside it.
void FrmAdmActivForm::CmbCanal_Change()
{
    skipOnError([&] {
        const QString numero = QString::number(number_text::leadingNumber(CmbCanal->currentText()));
        if (CmbCanal->currentText() != numero) {
            const QSignalBlocker bloqueo(CmbCanal);
            CmbCanal->setEditText(numero);
        }
        TxtNCanal->setText(BuscarValor(numero, GL_RsTCanales, 0, 1));
    });
}

void FrmAdmActivForm::CmdMasDatos_Click(int indice)
{
    const QString d = TxtActiv->toPlainText();
    auto t = [](QWidget* w) {
        if (auto* c = qobject_cast<QComboBox*>(w))
            return c->currentText();
        return static_cast<QLineEdit*>(w)->text();
    };
    QString texto;
    switch (indice) {
    case 0:
        texto = d + QStringLiteral(" en ") + t(CmbEmpresa[0]) + kCRLF + QStringLiteral("Con: ") + t(TxtConvoca[0]) + kCRLF
                + QStringLiteral("Tema: ") + t(TxtTema[0]) + kCRLF + QStringLiteral("Participan: ") + t(TxtParticipan)
                + kCRLF + QStringLiteral("Duracion: ") + t(TxtDurac[0]);
        break;
    case 1:
        texto = d + QStringLiteral(" en ") + t(CmbEmpresa[1]) + kCRLF + QStringLiteral("Con: ") + t(TxtConvoca[1]) + kCRLF
                + QStringLiteral("Tema: ") + t(TxtTema[1]) + kCRLF + QStringLiteral("Duracion: ") + t(TxtDurac[1]);
        break;
    case 2:
        texto = d + t(TxtPrograma) + QStringLiteral(" (") + t(CmbGenero) + QStringLiteral(") ") + kCRLF
                + QStringLiteral("Por ") + t(TxtNCanal) + QStringLiteral(" (") + t(CmbCanal) + QStringLiteral(")") + kCRLF
                + QStringLiteral("Genero: ") + t(CmbGenero);
        break;
    case 3:
        texto = d + QStringLiteral(": ") + t(CmbEvento) + kCRLF + QStringLiteral("En ") + t(TxtLugar) + kCRLF
                + QStringLiteral("Tema: ") + t(TxtTema[2]) + kCRLF + QStringLiteral("Duracion: ") + t(TxtDurac[2]);
        break;
    case 4:
        texto = d + t(TxtTema[3]) + kCRLF + QStringLiteral("Proyecto: ") + t(CmbProyecto) + kCRLF
                + QStringLiteral("Duracion: ") + t(TxtDurac[3]);
        break;
    case 5:
        texto = d + QStringLiteral(" de ") + t(TxtConvoca[2]) + kCRLF + QStringLiteral("En ") + t(CmbEmpresa[2]) + kCRLF
                + QStringLiteral("Inv.Destacados: ") + t(TxtTema[4]) + kCRLF + QStringLiteral("Duracion: ")
                + t(TxtDurac[4]);
        break;
    case 6:
        texto = d + QStringLiteral(" de ") + t(CmbCurso) + kCRLF + QStringLiteral("En ") + t(CmbEmpresa[3]) + kCRLF
                + QStringLiteral("Tema: ") + t(TxtTema[5]) + kCRLF + QStringLiteral("Docente: ") + t(CmbDocente) + kCRLF
                + QStringLiteral("Duracion: ") + t(TxtDurac[5]);
        break;
    default: return;
    }
    TxtActiv->setPlainText(texto);
    // What the person types next follows the details just written.
    TxtActiv->moveCursor(QTextCursor::End);
    CmdOK->setEnabled(true);
    FrameTAct[indice]->hide();
    TxtActiv->setFocus();
}

// While a frame is open the description is written by its ">" button: the
// focus goes on to the frame's first field. False when no frame is open.
bool FrmAdmActivForm::enfocarMarcoTipo()
{
    QWidget* const primeros[] = {CmbEmpresa[0], CmbEmpresa[1], TxtPrograma, CmbEvento,
                                 CmbProyecto,   TxtConvoca[2], CmbCurso};
    for (int i = 0; i < 7; ++i)
        if (FrameTAct[i] && FrameTAct[i]->isVisible()) {
            primeros[i]->setFocus();
            return true;
        }
    return false;
}
