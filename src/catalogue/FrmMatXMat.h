#pragma once
// The summary of the catalogue: the materials in a read-only grid, narrowed
// by a part of the title or of the contents and by exact type, author,
// editor and genre, with their count, the contents of a chosen material and
// the grid sent to a workbook. Opened from the catalogue form; it closes as
// soon as another window becomes active.
#include "platform/forms/default_instance.h"
#include "platform/forms/form.h"

#include <QPointer>
#include <QString>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace platform {
class DataControl;
class FlexGrid;
class ProgressBar;
}

class FrmMatXMatForm : public platform::Form {
    Q_OBJECT
    Q_PROPERTY(QString LK_Codigo MEMBER LK_Codigo)

public:
    FrmMatXMatForm();
    ~FrmMatXMatForm() override;

    // The title filter the window starts with.
    QString LK_Codigo;

    // What the user's clicks run.
    void CmdOK_Click();
    void CmdExcel_Click();
    void CmdSalir_Click();
    void FlxGrd0_Click();
    void FlxGrd0_DblClick();
    void TxtContenido_DblClick();

    platform::FlexGrid* grilla() const;

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void crearFiltros(QWidget* w);
    void crearPie(QWidget* w);
    void ConsultarMateriales();
    void CargarGrilla();
    // Puts a query under the data control; a refused one leaves no rows.
    void mostrarLista(const QString& consulta);
    bool pasaFiltros();

    QPointer<QFrame> Frame1;
    QPointer<QComboBox> CmbTitulo;
    QPointer<QComboBox> CmbTipMat;
    QPointer<QFrame> Frame5;
    QPointer<QTextEdit> TxtCuerpo;
    QPointer<QComboBox> CmbAutor;
    QPointer<QComboBox> CmbEditor;
    QPointer<QComboBox> CmbGenero;
    QPointer<platform::FlexGrid> FlxGrd0;
    // The contents box's viewport, kept only to recognise its events, which
    // may still come while the box is being destroyed.
    QPointer<QObject> vistaContenido_;
    QPointer<QTextEdit> TxtContenido;
    QPointer<QFrame> Frame2;
    QPointer<QLabel> LblTotMov;
    QPointer<QLineEdit> TxtTotMov;
    QPointer<QFrame> FrameBase;
    QPointer<QPushButton> CmdExcel;
    QPointer<QLabel> LblInforeg;
    QPointer<platform::ProgressBar> PBInfoReg;
    QPointer<QPushButton> CmdOK;
    QPointer<QPushButton> CmdCancel;
    QPointer<QPushButton> CmdSalir;
    QPointer<platform::DataControl> DtMaterial;
};

TALVEN_DEFAULT_FORM(FrmMatXMat, FrmMatXMatForm)
