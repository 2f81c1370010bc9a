#pragma once
// A small read-only text window under a title, placed where its opener
// says: the planner shows the activities of an agenda cell in it. One
// instance for the whole run; the opener sets the LK_ members and shows it
// again to refresh it, and every activation applies them again (so the
// window returns to the opener's place even if the user moved it).
#include "platform/forms/default_instance.h"
#include "platform/forms/form.h"

#include <QString>
#include <QtGlobal>

class QPlainTextEdit;

class FrmLibMsgForm : public platform::Form {
    Q_OBJECT
public:
    FrmLibMsgForm();

    QString LK_Mensaje;
    QString LK_Titulo;
    qint32 LK_Top = 0;  // twips, on the screen
    qint32 LK_Left = 0; // twips, on the screen

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;

private:
    void recordarTamano();

    qint32 m_ancho = 0; // twips at the last layout
    qint32 m_alto = 0;
    bool m_ajustando = false;
};

TALVEN_DEFAULT_FORM(FrmLibMsg, FrmLibMsgForm)
