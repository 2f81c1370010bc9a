#pragma once
// The quick reminder "Avisos de Actividades para hoy": a note of something
// to do today at a given hour, stored by "Activar" as an activity of type
// "HACER HOY" that the alarm then announces. It stores nothing otherwise,
// and closes as soon as another window of the program becomes active.
//
// Openers (every module form's AvisosHoy) set the LK_ members by name and
// show it modeless.
#include "platform/db/database.h"
#include "platform/forms/default_instance.h"
#include "platform/forms/form.h"

#include <QPointer>
#include <QString>
#include <QVariant>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class DataControl;
}

class FrmAvisarHoyForm : public platform::Form {
    Q_OBJECT
    Q_PROPERTY(QVariant LK_DB READ propiedadDB WRITE fijarPropiedadDB)
    Q_PROPERTY(QString LK_DataBase MEMBER LK_DataBase)
    Q_PROPERTY(QString LK_IdAplica MEMBER LK_IdAplica)

public:
    FrmAvisarHoyForm();

    // The opener's main-database handle; opened by name when unset.
    db::Database LK_DB;
    QString LK_DataBase;
    // The category stamped on the stored activity.
    QString LK_IdAplica;

    // ---- controls
    QPointer<QLabel> LblFechaHoy;
    QPointer<QLabel> Label1;
    QPointer<QComboBox> CmbHora;
    QPointer<QPlainTextEdit> TxtMensaje;
    QPointer<QPushButton> CmdSalir;
    QPointer<platform::DataControl> DtActividad;

    // ---- events (public for the tests, as the user triggers them)
    void CmdSalir_Click();
    void CmbHora_LostFocus();

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    QVariant propiedadDB() const { return QVariant::fromValue(LK_DB); }
    void fijarPropiedadDB(const QVariant& valor) { LK_DB = valor.value<db::Database>(); }

    bool grabar(const QTime& hora);
    void recordarTamano();

    qint32 m_anchoPrevio = 0; // twips at the last layout
    qint32 m_altoPrevio = 0;
    bool m_ajustando = false;
};

TALVEN_DEFAULT_FORM(FrmAvisarHoy, FrmAvisarHoyForm)
