#pragma once
// The on-screen manual: Manual.rtf of the program folder in a rich text box,
// with find and find next, printing (the selection, or the whole manual) and
// a link that writes a mail asking the maker for more. One window; opening it
// again while it is open brings it forward.
#include "accessories/busqueda_texto.h"
#include "platform/forms/default_instance.h"
#include "platform/forms/form.h"
#include "platform/widgets/richtextbox.h"

#include <QPointer>

class QLabel;
class QPushButton;
class QToolButton;

class FrmHelpForm : public platform::Form {
    Q_OBJECT
public:
    FrmHelpForm();

    platform::RichTextBox* texto() const { return RTFHelp; }
    // Whether a search is under way (the find-next look).
    bool buscando() const;

    void CmdBuscarStr_Click();
    void CmdFinBuscar_Click();
    void LblConsulta_Click();
    void CmdPrint_Click();
    void CmdSalir_Click();

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TerminarBusqueda();
    void mostrarBotonBuscar(bool siguiente);

    QPointer<platform::RichTextBox> RTFHelp;
    QPointer<QToolButton> CmdBuscarStr;
    QPointer<QToolButton> CmdFinBuscar;
    QPointer<QLabel> LblConsulta;
    QPointer<QPushButton> CmdPrint;
    QPointer<QPushButton> CmdSalir;
    BusquedaTexto busqueda_;
};

TALVEN_DEFAULT_FORM(FrmHelp, FrmHelpForm)
